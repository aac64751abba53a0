#pragma once

#include <functional>

#include "engine/render/image.h"

namespace engine {

/// What Engine::Draw has just drawn. To be called before the host presents it.
Image ReadScreen();

/// Hands the next frame that is drawn, UI included, to `receiver`.
void CaptureNextFrame(std::function<void(Image)> receiver);

}  // namespace engine
