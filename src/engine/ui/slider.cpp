/*
 * Keeps a value within its range and mirrors it in the anchors of two optional rectangles. Fingers
 * and code both go through SetValue, which leaves clamping and moving to SetValueSilently and then
 * tells the listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

void Slider::Load(const Properties& settings) {
    Control::Load(settings);
    _min = settings.Get("min", _min);
    _max = settings.Get("max", _max);
    _value = settings.Get("value", _value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compares after clamping: with a range of 0 to 1 and a value of 1, SetValue(3) raises
    // nothing.
    if (_value != before) onChange.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    _value = std::max(_min, std::min(value, _max));
    // An empty range would divide by zero, so it shows as 0.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetAnchors({0, 0}, {fraction, 1});
    if (_handle) _handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnCreate() {
    Control::OnCreate();
    if (const ObjectHandle fill = Owner().FindDescendant("Fill")) _fill = fill->GetOrAddComponent<Rect>();
    if (const ObjectHandle handle = Owner().FindDescendant("Handle")) _handle = handle->GetOrAddComponent<Rect>();
    SetValueSilently(_value);
}

void Slider::Drag(Vec2 point) {
    // The handle travels over its parent, which may be narrower than the area that takes the finger.
    const Rect& track = _handle ? *_handle->Owner().Parent()->GetComponentInParent<Rect>() : Layout();
    const Box area = track.Area();
    if (area.IsEmpty()) return;
    // Past the track's ends this overshoots the range, and SetValue clamps it.
    SetValue(glm::mix(_min, _max, (track.ToScreen().InversePoint(point).x - area.min.x) / area.Size().x));
}

}  // namespace engine::ui
