#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

/// A widget as it lies on the screen at this moment.
struct Placement {
    Widget* widget;
    Context context;
    Box area;

    /// The pixels it may show on.
    Box VisibleBounds() const { return context.toScreen.Bounds(area).Intersection(context.clip); }
    bool Contains(Vec2 point) const;
};

/// The running widgets that reach into the window, from back to front. Hidden branches are never entered.
std::vector<Placement> PlaceWidgets();

/// The frontmost of `placements` that stops a finger at `point`, or null.
Widget* FindBlocker(const std::vector<Placement>& placements, Vec2 point);

/// The nearest running `T` on `object` or above it on the same canvas.
template <class T>
Handle<T> FindOnCanvas(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const Handle<T> found = above->GetComponent<T>(); found && found->IsRunning()) return found;
        if (above->GetComponent<Canvas>()) break;
    }
    return {};
}

}  // namespace engine::ui
