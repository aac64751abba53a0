/*
 * Turns finger positions into a speed once per frame, by comparing the latest position with that
 * of the previous Advance.
 */
#include "engine/ui/drag_area.h"

#include "engine/engine.h"
#include "engine/scene/properties.h"

namespace engine::ui {

void DragArea::Load(const Properties& settings) {
    Control::Load(settings);
    _gain = settings.Get("gain", _gain);
}

void DragArea::Press(Vec2 point) {
    _pressed = _isFingerDown = true;
    // Both start at the same point, so landing counts as no movement.
    _finger = _previousFinger = point;
}

void DragArea::Advance(float deltaSec) {
    if (deltaSec <= 0) return;
    _pressed = _isFingerDown || _finger != _previousFinger;
    // With a gain of 33.75, 80 pixels of a 1600 pixel window in 0.02 s give 0.05 / 0.02 * 33.75,
    // about 84.
    _dragged = (_finger - _previousFinger) * _gain / (static_cast<float>(ScreenSize().x) * deltaSec);
    _previousFinger = _finger;
}

}  // namespace engine::ui
