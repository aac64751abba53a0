#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Sinks and darkens, with all below it, while it is held, and greys out while it is not interactable.
class Button final : public Control {
public:
    Handlers<> onTap;
    Handlers<> onPress;
    Handlers<> onRelease;  ///< Also when the finger slides off or the button is hidden. Before onTap.

    void Load(const Properties& settings) override;
    void Affect(Context& context) const override;

    bool IsPressed() const { return _pressed; }

    /// Multiplies the image on the button's own object.
    void SetNormalColor(Color color) { _normalColor = color; }

private:
    void OnEnable() override;
    void Press(Vec2 point) override;
    void Release(bool isTap) override;
    bool KeepsDrag() const override { return false; }
    void Advance(float deltaSec) override;

    Color _normalColor = kWhite;
    bool _sinks = true;
    bool _pressed = false;
    float _depth = 0;  ///< Eases between 0, at rest, and 1, held.
};

}  // namespace engine::ui
