#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// An invisible area that measures how fast a finger moves over it.
class DragArea final : public Control {
public:
    void Load(const Properties& settings) override;

    bool IsPressed() const { return _pressed; }

    /// This frame's speed in screen widths a second, times the gain; x is right and y is down. Being a speed, it adds
    /// up to the same turn at any frame rate.
    Vec2 Vector() const { return _pressed ? _dragged : _resting; }

    /// What Vector gives while no finger is down, until it is set again. For keys.
    void SetVector(Vec2 vector) { _resting = vector; }

private:
    void Press(Vec2 point) override;
    void Drag(Vec2 point) override { _finger = point; }
    void Release(bool /*isTap*/) override { _isFingerDown = false; }
    void Advance(float deltaSec) override;

    /// At 8 degrees a second for each unit of the vector, a drag across the screen turns 270 degrees.
    float _gain = 270.0f / 8;
    bool _isFingerDown = false;
    bool _pressed = false;  ///< Outlasts the finger until its last movement has been reported.
    Vec2 _finger{0};
    Vec2 _previousFinger{0};
    Vec2 _dragged{0};
    Vec2 _resting{0};
};

}  // namespace engine::ui
