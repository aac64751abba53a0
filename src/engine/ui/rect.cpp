/*
 * Keeps an object's size and position in step with the area of the nearest rect around it. Arrange
 * turns the anchors, pivot and extra size into an anchor point and a size, and a changed size is
 * passed on to the rects below. The position itself lives in the object's transform, so an
 * arrangement moves it by as much as the anchor point moved.
 */
#include "engine/ui/rect.h"

#include <glm/vector_relational.hpp>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/settings.h"

namespace engine::ui {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Box> kStretches[] = {
    {"fill",          {{0, 0},    {1, 1}}},
    {"top-edge",      {{0, 1},    {1, 1}}},
    {"bottom-edge",   {{0, 0},    {1, 0}}},
    {"left-edge",     {{0, 0},    {0, 1}}},
    {"right-edge",    {{1, 0},    {1, 1}}},
    {"middle-row",    {{0, 0.5f}, {1, 0.5f}}},
    {"middle-column", {{0.5f, 0}, {0.5f, 1}}},
};
// clang-format on

Box ReadAnchors(const Properties& settings) {
    const Properties& anchor = settings["anchor"];
    // With a size but no anchor, the rect is placed at the middle instead.
    if (!anchor && !settings["size"]) return {Vec2(0), Vec2(1)};
    if (anchor.Items().size() == 4) {
        const Vec4 corners = anchor.As<Vec4>();
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    for (const auto& [name, anchors] : kStretches) {
        if (anchor.IsValue() && anchor.As<std::string>() == name) return anchors;
    }
    const Vec2 place = ReadPlace(anchor, Vec2(0.5f));
    return {place, place};
}

/// Left, top, right and bottom.
Vec4 ReadMargins(const Properties& margin) {
    if (margin.Items().size() == 4) return margin.As<Vec4>();
    // Two numbers stand for left and right, then top and bottom.
    const Vec2 each = margin ? margin.As<Vec2>() : Vec2(0);
    return {each, each};
}

/// From the space of `object` to pixels.
Affine SpaceToScreen(const SceneObject* object) {
    // The climb ends at the nearest canvas, whose own mapping to pixels replaces the poses above
    // it.
    if (!object) return {};
    if (const Handle<Canvas> canvas = object->GetComponent<Canvas>()) return canvas->ToScreen().value_or(Affine());
    return SpaceToScreen(object->Parent().Get()) * Affine::FromPose(object->LocalPose());
}

}  // namespace

void Rect::Load(const Properties& settings) {
    const Box anchors = ReadAnchors(settings);
    _anchorMin = anchors.min;
    _anchorMax = anchors.max;
    _pivot = ReadPlace(settings["pivot"], _pivot);

    const auto stretches = glm::notEqual(_anchorMin, _anchorMax);
    const Vec4 margins = ReadMargins(settings["margin"]);
    const Vec2 before(margins[0], margins[3]);
    const Vec2 both = before + Vec2(margins[2], margins[1]);
    // A stretched axis ignores the size and shrinks by its margins; a fixed axis ignores the
    // margins.
    _extraSize = glm::mix(settings.Get("size", Vec2(0)), -both, stretches);

    const Vec2 position = settings.Get("at", Vec2(Owner().LocalPosition()));
    // The margins also shift the pivot. In a parent 200 wide, with margins of 10 left and 30 right
    // and the pivot at 0.5, the size is 160 and the pivot moves by 10 - 20 = -10, from 100 to 90.
    // The area then runs from 10 to 170.
    SetAnchoredPosition(position + glm::mix(Vec2(0), before - _pivot * both, stretches));
}

void Rect::SetSize(Vec2 size) {
    // The reverse of the sum in Arrange. Filling a parent 300 wide, a size of 280 is kept as -20,
    // so a parent of 400 gives 380.
    _extraSize = size - ParentArea().Size() * (_anchorMax - _anchorMin);
    Arrange();
}

Vec2 Rect::AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }

void Rect::SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(Vec3(_anchorPoint + position, 0)); }

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Arrange();
}

void Rect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Arrange();
    // A new pivot shifts the area in the object's own space even if the size stays, and Arrange
    // alone reaches the children only when the size changes.
    ArrangeChildren(Owner());
}

Affine Rect::ToScreen() const { return SpaceToScreen(&Owner()); }

void Rect::SetScreenPosition(Vec2 pixel) {
    Owner().SetLocalPosition(Vec3(SpaceToScreen(Owner().Parent().Get()).InversePoint(pixel), 0));
}

void Rect::OnParentChanged() { Arrange(); }

Box Rect::ParentArea() const {
    const ObjectHandle parent = Owner().Parent();
    const Handle<Rect> around = parent ? parent->GetComponentInParent<Rect>() : Handle<Rect>();
    return around ? around->Area() : Box();
}

void Rect::Arrange() {
    if (_canvas) return;
    const Box parent = ParentArea();

    const Vec2 anchorPoint = parent.At(glm::mix(_anchorMin, _anchorMax, _pivot));
    if (anchorPoint != _anchorPoint) {
        // Must be read before the anchor point changes, as it is measured from it. If that point
        // goes from 100 to 150, a local position of 110 becomes 160.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    Resize(parent.Size() * (_anchorMax - _anchorMin) + _extraSize);
}

void Rect::Resize(Vec2 size) {
    size = glm::max(size, 0.0f);
    // An unchanged size ends the pass down the tree here.
    if (size == _size) return;
    _size = size;
    ArrangeChildren(Owner());
}

void Rect::ArrangeChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        const Handle<Rect> rect = child->GetComponent<Rect>();
        // An object without a rect is passed through, since its descendants take their area from a
        // rect further up.
        rect ? rect->Arrange() : ArrangeChildren(*child);
    }
}

}  // namespace engine::ui
