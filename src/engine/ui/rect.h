#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Canvas;
class Widget;

/// Gives an object an area on a canvas. A widget adds one, filling the parent, to an object that has none.
///
/// The object's own transform places the area: its local position is where the pivot lies, seen from the parent's
/// pivot. So local position, scale, rotation and their tweens work as on any object, and the anchored position is only
/// another way to read and write the same place. When the parent's area changes, the object moves with its anchors.
class Rect final : public Component {
public:
    void Load(const Properties& settings) override;

    /// In the object's own space, whose origin is the pivot.
    Box Area() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }

    /// On an axis that stretches, a new size goes on changing with the parent's.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetHeight(float height) { SetSize({_size.x, height}); }

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Fractions of the parent's area, from its bottom left. Where the two differ, this stretches between them.
    void SetAnchors(Vec2 min, Vec2 max);

    /// A fraction of this area, from its bottom left.
    void SetPivot(Vec2 pivot);

    /// From the object's own space to pixels.
    Affine ToScreen() const;
    Box ScreenBounds() const { return ToScreen().Bounds(Area()); }

    /// Puts the pivot on a pixel.
    void SetScreenPosition(Vec2 pixel);

    const std::vector<Handle<Widget>>& Widgets() const { return _widgets; }
    bool IsCanvas() const { return static_cast<bool>(_canvas); }

private:
    friend class Canvas;
    friend class Widget;

    void OnCreate() override { Arrange(); }
    void OnParentChanged() override;

    Box ParentArea() const;
    void Arrange();
    void Resize(Vec2 size);
    static void ArrangeChildren(const SceneObject& parent);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _extraSize{0};  ///< Beyond the span between the anchors.
    Vec2 _size{0};
    Vec2 _anchorPoint{0};  ///< Where an anchored position of zero lay at the last arrangement, in the parent's space.
    Handle<Canvas> _canvas;
    std::vector<Handle<Widget>> _widgets;
};

}  // namespace engine::ui
