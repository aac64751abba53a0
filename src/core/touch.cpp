/*
 * Reads the first touch afresh from the engine on each call. Movement is measured from
 * `_prebTouchPos`, which none of these functions sets.
 */
#include "core/touch.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace Com {

bool IsTap() { return !engine::Input().Touches().empty(); }

TouchPhase GetTouch() {
    if (!IsTap()) return TouchPhase::None;
    switch (engine::Input().Touches().front().phase) {
        case engine::Touch::Phase::Began: break;
        case engine::Touch::Phase::Moved: return TouchPhase::Moved;
        case engine::Touch::Phase::Stationary: return TouchPhase::Stationary;
        case engine::Touch::Phase::Ended: return TouchPhase::Ended;
    }
    return TouchPhase::None;
}

Vec3 GetTouchPosition() {
    if (!IsTap()) return Vec3(0);
    const Vec2 pixel = engine::Input().Touches().front().position;
    // Flips y, which the engine counts from the top: in a window 1080 high, 80 becomes 1000.
    return {pixel.x, static_cast<float>(engine::ScreenSize().y) - pixel.y, 0};
}

Vec3 GetTouchPositionDiff() { return GetTouchPosition() - _prebTouchPos; }

}  // namespace Com
