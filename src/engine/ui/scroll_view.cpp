/*
 * Scrolls the content by changing its anchored position, which is the one place the offset is
 * kept. Press and Drag move it with the finger, and Advance measures the finger's speed from the
 * units dragged since its last call. After release, Advance lets the content glide on at that
 * speed until friction brings it to rest.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"

namespace engine::ui {
namespace {

constexpr float kUnitsPerNotch = 65;
constexpr float kFrictionPerSec = 2.5f;
constexpr float kRestUnitsPerSec = 8;
constexpr float kSpeedMemorySec = 0.05f;
constexpr float kBarWidth = 5;
constexpr float kBarInset = 3;
constexpr float kShortestBar = 28;

}  // namespace

void ScrollView::Load(const Properties& settings) {
    Control::Load(settings);
    _barColor = settings.Get("barColor", _barColor);
}

void ScrollView::Paint(Painter& painter) const {
    const float range = MaxOffset();
    if (range <= 0) return;

    const float height = _viewport->Size().y;
    // The bar is to the viewport as the viewport is to the content: a height of 200 with a range
    // of 600 gives 50. The minimum keeps it visible beside very long content.
    const float length = std::max(height * height / (height + range), kShortestBar);
    const Box viewport = Affine::FromPose(_viewport->Owner().LocalPose()).Bounds(_viewport->Area());
    const float top = viewport.max.y - (height - length) * Offset() / range;
    const float left = viewport.max.x + kBarInset;
    painter.DrawShape({{left, top - length}, {left + kBarWidth, top}}, {.radius = kBarWidth}, _barColor);
}

float ScrollView::Offset() const { return _content ? _content->AnchoredPosition().y : 0; }

void ScrollView::SetOffset(float offset) {
    Stop();
    MoveTo(offset);
}

float ScrollView::MaxOffset() const { return _content ? std::max(_content->Size().y - _viewport->Size().y, 0.0f) : 0; }

void ScrollView::TurnWheel(float notches) { SetOffset(Offset() - notches * kUnitsPerNotch); }

void ScrollView::OnCreate() {
    Control::OnCreate();
    _viewport = Owner().FindChild("Viewport")->GetOrAddComponent<Rect>();
    _content = Owner().FindChild("Viewport/Content")->GetOrAddComponent<Rect>();
}

void ScrollView::Press(Vec2 point) {
    _held = true;
    _fingerY = ToLocal(point).y;
    Stop();
}

void ScrollView::Drag(Vec2 point) {
    // Measured in the view's own space, so the content keeps up with the finger at any scale.
    const float moved = ToLocal(point).y - _fingerY;
    _fingerY += moved;
    _draggedUnits += moved;
    MoveTo(Offset() + moved);
}

void ScrollView::Release(bool /*isTap*/) { _held = false; }

void ScrollView::Advance(float deltaSec) {
    if (deltaSec <= 0) return;
    // Units dragged just before release still count towards the speed, even if the finger is
    // already up.
    if (_held || _draggedUnits != 0) {
        // Older speed fades with time whatever the frame rate: after 0.05 seconds about 37 percent
        // of it remains in the mix.
        _unitsPerSec = glm::mix(_draggedUnits / deltaSec, _unitsPerSec, std::exp(-deltaSec / kSpeedMemorySec));
        _draggedUnits = 0;
        return;
    }

    _unitsPerSec *= std::exp(-kFrictionPerSec * deltaSec);
    if (std::abs(_unitsPerSec) < kRestUnitsPerSec) Stop();
    MoveTo(Offset() + _unitsPerSec * deltaSec);
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, 0.0f, MaxOffset());
    // Without content both offsets are 0, so the null handle is not followed.
    if (offset != Offset()) _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

}  // namespace engine::ui
