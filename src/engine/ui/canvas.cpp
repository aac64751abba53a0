/*
 * Maps a screen's units to window pixels and lets widgets change the context handed to them.
 * PixelsPerUnit is the one scale: Fit divides the window by it and ToScreen multiplies by it, so
 * the layout covers the window exactly. A canvas is listed in Screens() from OnCreate to
 * OnDestroy.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::Load(const Properties& settings) {
    // A missing entry leaves the optional unset, which SortOrder tells apart from an explicit 0.
    if (const Properties& order = settings["order"]) _sortOrder = order.As<int>();
    if (const Properties& match = settings["match"]) _match = match.As<float>();
    if (const Properties& offset = settings["follow"]) Follow(Owner(), offset.As<Vec3>());
}

int Canvas::SortOrder() const {
    if (_sortOrder) return *_sortOrder;
    return _outer ? _outer->SortOrder() : 0;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = Vec2(ScreenSize()) / kReferenceSize;
    // Blends the two ratios by powers: with ratios 2 and 4, a match of 0.5 gives 2 * sqrt(2),
    // about 2.83, and no match gives 2.
    return _match ? ratio.x * std::pow(ratio.y / ratio.x, *_match) : std::min(ratio.x, ratio.y);
}

void Canvas::Follow(ObjectHandle target, Vec3 offset, std::optional<float> headroom, float sideroom) {
    _headroom = headroom;
    _sideroom = sideroom;
    _followed = target;
    _followOffset = offset;
}

std::optional<Affine> Canvas::ToScreen() const {
    Vec2 origin = Vec2(ScreenSize()) * 0.5f;
    if (_followOffset) {
        const Handle<Camera> camera = MainCamera();
        if (!camera) return {};
        const Vec3 seen = camera->WorldToScreen(*_followOffset + (_followed ? _followed->Position() : Vec3(0)));
        if (seen.z <= 0) return {};
        // The camera's y is turned over, since pixels count down from the top. Headroom is
        // therefore a lower limit on y.
        origin = {seen.x, static_cast<float>(ScreenSize().y) - seen.y};
        if (_headroom) origin.y = std::max(origin.y, *_headroom * PixelsPerUnit());
        const float width = static_cast<float>(ScreenSize().x);
        // Capped at half the width, because std::clamp needs its lower bound not to exceed its
        // upper one.
        const float side = std::min(_sideroom * PixelsPerUnit(), width / 2);
        // A point outside the window keeps its x, so the canvas leaves with it instead of sticking
        // to the side.
        if (origin.x >= 0 && origin.x <= width) origin.x = std::clamp(origin.x, side, width - side);
    }
    const float scale = PixelsPerUnit();
    return Affine{{scale, 0}, {0, -scale}, origin};
}

void Canvas::Fit() { Layout().Resize(Vec2(ScreenSize()) / PixelsPerUnit()); }

void Canvas::OnCreate() {
    Widget::OnCreate();
    Layout()._canvas = this;
    Screens().Add(*this);
    OnParentChanged();
    Fit();
}

void Canvas::OnDestroy() { Screens().Remove(*this); }

void Canvas::OnParentChanged() {
    const ObjectHandle parent = Owner().Parent();
    // The search starts at the parent, so a canvas never finds itself.
    _outer = parent ? parent->GetComponentInParent<Canvas>() : Handle<Canvas>();
}

void CanvasGroup::Load(const Properties& settings) {
    _alpha = settings.Get("alpha", _alpha);
    _takesTaps = settings.Get("blocks", _takesTaps);
}

void CanvasGroup::Affect(Context& context) const {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. SetAlpha stores any value, so the
    // limits are applied here.
    context.tint.a *= std::clamp(_alpha, 0.0f, 1.0f);
    context.takesTaps &= _takesTaps;
}

void Clip::Affect(Context& context) const {
    // Clips can only shrink the region. A rotated area clips to its upright bounds.
    context.clip = context.clip.Intersection(context.toScreen.Bounds(Layout().Area()));
}

}  // namespace engine::ui
