#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine::ui {

inline constexpr Vec2 kReferenceSize{800, 450};

/// The root of a screen: it covers the window, with its origin in the middle. Wherever its object lies, inside another
/// canvas or under a figure, its own transform and those above it are ignored.
class Canvas final : public Widget {
public:
    void Load(const Properties& settings) override;

    /// Higher ones are drawn later and tapped first; among equals, the newer one is on top. A canvas that was given
    /// none has that of the canvas around it, or 0.
    int SortOrder() const;
    void SetSortOrder(int order) { _sortOrder = order; }

    float PixelsPerUnit() const;

    /// Keeps the origin over `target`'s position plus `offset`, as the main camera sees it. Nothing is shown while
    /// that point is behind the camera. With an empty target, `offset` is a fixed point of the world. With `headroom`,
    /// the origin stays at least that many units below the top of the window; with `sideroom`, while the point is in
    /// the window, that far from its sides.
    void Follow(ObjectHandle target, Vec3 offset, std::optional<float> headroom = {}, float sideroom = 0);

    /// From units to pixels. None while the followed point is behind the camera.
    std::optional<Affine> ToScreen() const;

    bool IsNested() const { return static_cast<bool>(_outer); }

    /// Takes the size of the window.
    void Fit();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    Handle<Canvas> _outer;
    std::optional<int> _sortOrder;
    /// 0 makes the window as wide as kReferenceSize, 1 as high. With none, the whole reference size fits inside.
    std::optional<float> _match;
    ObjectHandle _followed;
    std::optional<Vec3> _followOffset;
    std::optional<float> _headroom;
    float _sideroom = 0;
};

/// Fades its object and all below it as one, and can let taps pass through them.
class CanvasGroup final : public Widget {
public:
    void Load(const Properties& settings) override;
    void Affect(Context& context) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
    bool _takesTaps = true;
};

/// Nothing below this object is drawn or tapped outside its area.
class Clip final : public Widget {
public:
    void Affect(Context& context) const override;
};

}  // namespace engine::ui
