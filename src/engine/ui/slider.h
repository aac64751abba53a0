#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A value along its width. Below it, "Fill" is stretched up to the value and "Handle" is put on it; both are optional.
/// One that is not interactable is a gauge, and lets taps through.
class Slider final : public Control {
public:
    /// For a change by code as well as by a finger.
    Handlers<float> onChange;

    void Load(const Properties& settings) override;
    bool BlocksTaps() const override { return IsInteractable(); }

    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnCreate() override;
    void Press(Vec2 point) override { Drag(point); }
    void Drag(Vec2 point) override;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Handle<Rect> _fill;
    Handle<Rect> _handle;
};

}  // namespace engine::ui
