/*
 * Builds tweens that move one property of a UI component from its current value to a target. The
 * public functions choose a getter, a setter and a property name, and TweenProperty turns them
 * into a callback that the tween runs with its fraction.
 */
#include "engine/ui/tweens.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

template <class Target, class Value>
Tween TweenProperty(Handle<Target> target, std::string_view property, Value (Target::*get)() const,
                    void (Target::*set)(Value), Value to, float durationSec) {
    // Has to come before target->Owner(), which needs a live target.
    if (!target) return {};
    return TweenValue(target->Owner(), property, durationSec,
                      [=, from = std::optional<Value>()](float fraction) mutable {
                          // The callback holds a handle, as the component may be destroyed while
                          // the tween is still running.
                          if (!target) return;
                          // Read once and kept between updates: from 1 to 0, a fraction of 0.25
                          // sets 0.75.
                          if (!from) from = (*target.*get)();
                          (*target.*set)(glm::mix(*from, to, fraction));
                      });
}

template <class Target>
Tween Fade(Handle<Target> target, float to, float durationSec, float delaySec) {
    const std::string_view property = delaySec > 0 ? "delayed fade" : "fade";
    return TweenProperty(target, property, &Target::Alpha, &Target::SetAlpha, to, durationSec).SetDelay(delaySec);
}

}  // namespace

Tween TweenAlpha(Handle<Graphic> graphic, float to, float durationSec, float delaySec) {
    return Fade(graphic, to, durationSec, delaySec);
}

Tween TweenAlpha(Handle<CanvasGroup> group, float to, float durationSec, float delaySec) {
    return Fade(group, to, durationSec, delaySec);
}

Tween TweenAnchoredPosition(Handle<Rect> rect, Vec2 to, float durationSec) {
    return TweenProperty(rect, "position", &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, durationSec);
}

}  // namespace engine::ui
