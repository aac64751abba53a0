#pragma once

#include "engine/scene/properties.h"

namespace engine::ui {

/// A place in an area, as a fraction from its bottom left: [x, y], or a name such as "top-left", "right" or "center".
Vec2 ReadPlace(const Properties& value, Vec2 fallback);

}  // namespace engine::ui
