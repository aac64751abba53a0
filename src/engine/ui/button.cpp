/*
 * Tracks a press as a depth that jumps to 1 and eases back to 0 after release, and turns it into
 * tint and scale when Affect fills in a context.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/properties.h"

namespace engine::ui {
namespace {

constexpr float kHeldScale = 0.93f;
constexpr Color kHeldTint{0.85f, 0.85f, 0.85f, 1};
constexpr Color kDisabledTint{0.68f, 0.68f, 0.72f, 1};
constexpr float kRiseSec = 0.12f;

}  // namespace

void Button::Load(const Properties& settings) {
    Control::Load(settings);
    _normalColor = settings.Get("color", _normalColor);
    _sinks = settings.Get("sinks", _sinks);
}

void Button::Affect(Context& context) const {
    context.ownTint *= _normalColor;
    if (!IsInteractable()) context.tint *= kDisabledTint;
    if (_depth == 0 || !_sinks || Layout().IsCanvas()) return;

    context.tint *= glm::mix(kWhite, kHeldTint, _depth);
    const float scale = glm::mix(1.0f, kHeldScale, _depth);
    const Vec2 center = context.toScreen.Point(Layout().Area().Center());
    // Scales about the centre: a centre at 100 with scale 0.93 gives 93 + 7, so it stays put.
    context.nudge = context.nudge * Affine{{scale, 0}, {0, scale}, center * (1 - scale)};
}

void Button::OnEnable() {
    Control::OnEnable();
    // A button hidden while rising must not reappear part sunk.
    _depth = 0;
}

void Button::Press(Vec2 /*point*/) {
    _pressed = true;
    _depth = 1;
    onPress.Raise();
}

void Button::Release(bool isTap) {
    _pressed = false;
    onRelease.Raise();
    // An onRelease handler may have destroyed the button.
    if (isTap && IsAlive()) onTap.Raise();
}

void Button::Advance(float deltaSec) {
    // The rise from full depth takes kRiseSec, so a frame of 0.03 s takes off 0.25.
    if (!_pressed) _depth = std::max(_depth - deltaSec / kRiseSec, 0.0f);
}

}  // namespace engine::ui
