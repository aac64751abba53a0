/*
 * Turns the avatar by the distance a finger has moved since it touched down, not by adding up
 * frame steps, so no error builds up.
 */
#include "home/rotate_manager.h"

#include "core/hub.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace {

// Dragging from 0.1 to 0.35 of the width gives 0.25 × -720 = -180 degrees.
constexpr float kDegreesPerScreenWidth = -720;

// Where the drag area ends, as a fraction of the screen's width.
constexpr float kAreaEnd = 0.5f;
constexpr float kAreaEndBesideColorPanel = 0.4f;

}  // namespace

void RotateManager::Update() {
    const std::vector<engine::Touch>& touches = engine::Input().Touches();
    // The grip is dropped only when no finger is left. A second finger merely pauses the turning.
    if (touches.empty()) _grip.reset();
    if (touches.size() != 1) return;

    const engine::Touch& touch = touches.front();
    const float x = touch.position.x / static_cast<float>(engine::ScreenSize().x);
    const bool isInArea = x <= (Com::_this->_isColorSetting ? kAreaEndBesideColorPanel : kAreaEnd);
    if (touch.phase == engine::Touch::Phase::Began) {
        _grip = isInArea ? std::optional(Grip{touch.finger, x, Owner().Rotation()}) : std::nullopt;
    } else if (_grip && _grip->finger == touch.finger && isInArea) {
        const float degrees = (x - _grip->startX) * kDegreesPerScreenWidth;
        Owner().SetRotation(engine::AngleAxis(degrees, engine::kUp) * _grip->startRotation);
    }
}
