#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace platform {

/// What `event` means to the engine, if anything.
std::optional<engine::InputEvent> TranslateEvent(const SDL_Event& event, engine::Vec2 pixelSize,
                                                 engine::Vec2 pixelsPerPoint);

}  // namespace platform
