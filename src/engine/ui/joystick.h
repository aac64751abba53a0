#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A stick that tilts towards the finger, and moves its child "Knob" to show it.
class Joystick final : public Control {
public:
    // For a finger, Hold and LetGo, but not for SetPressed.
    Handlers<> onPress;
    Handlers<> onRelease;

    void Load(const Properties& settings) override;

    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }

    /// x is right and y is up. A finger gives a length of at most 1.
    Vec2 Vector() const { return _vector; }
    void SetVector(Vec2 vector);

    /// What a finger does.
    void Hold(Vec2 vector);
    void LetGo();

private:
    void Press(Vec2 point) override { Drag(point); }
    void Drag(Vec2 point) override;
    void Release(bool /*isTap*/) override { LetGo(); }

    float _travelUnits = 42;
    bool _pressed = false;
    Vec2 _vector{0};
};

}  // namespace engine::ui
