/*
 * Walks the running canvases and their objects, and lists widgets with the context they are
 * painted and tapped in. Each object hands its children a copy of its context, so changes reach
 * down a branch but not across to siblings. Parents are listed before their children, which makes
 * the list run from back to front; FindBlocker reads it backwards.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <ranges>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

void PlaceOwnWidgets(const Rect& rect, Context& context, std::vector<Placement>& placements) {
    const auto isRunning = [](const Handle<Widget>& widget) { return widget && widget->IsRunning(); };
    auto running = rect.Widgets() | std::views::filter(isRunning);
    // Each widget changes the context before the first is placed, so they share the final one.
    // This also precedes the early return below, since children may be visible where their parent
    // is not.
    for (const Handle<Widget>& widget : running) widget->Affect(context);

    if (context.toScreen.Bounds(rect.Area()).Intersection(context.clip).IsEmpty()) return;
    for (const Handle<Widget>& widget : running) placements.push_back({widget.Get(), context, rect.Area()});
}

void PlaceChildren(const SceneObject& parent, const Context& around, std::vector<Placement>& placements) {
    for (const SceneObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        const Rect* rect = child->GetComponent<Rect>().Get();
        // A nested canvas gets its own turn in PlaceWidgets, at its own sort order.
        if (rect && rect->IsCanvas()) continue;

        Context context = around;
        context.toScreen = around.toScreen * Affine::FromPose(child->LocalPose());
        // Unlike the rest of the context, this tint is not passed down to children.
        context.ownTint = kWhite;
        if (rect) PlaceOwnWidgets(*rect, context, placements);
        PlaceChildren(*child, context, placements);
    }
}

void InheritGroups(const Canvas& canvas, Context& context) {
    for (ObjectHandle above = canvas.Owner().Parent(); above; above = above->Parent()) {
        const Handle<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsRunning()) group->Affect(context);
    }
}

}  // namespace

bool Placement::Contains(Vec2 point) const {
    // The bounds of a turned area are larger than the area: a square of 100 turned by 45 degrees
    // has bounds about 141 wide. So the point is also tested in the widget's own space.
    return VisibleBounds().Contains(point) && area.Contains(context.toScreen.InversePoint(point));
}

std::vector<Placement> PlaceWidgets() {
    std::vector<const Canvas*> canvases;
    std::ranges::copy_if(Screens().Canvases(), std::back_inserter(canvases), &Canvas::IsRunning);
    // Canvases of equal order keep the order in which they were listed.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);

    std::vector<Placement> placements;
    for (const Canvas* canvas : canvases) {
        const std::optional<Affine> toScreen = canvas->ToScreen();
        if (!toScreen) continue;

        Context context{.toScreen = *toScreen, .clip = {Vec2(0), ScreenSize()}};
        if (canvas->IsNested()) InheritGroups(*canvas, context);
        PlaceOwnWidgets(canvas->Layout(), context, placements);
        PlaceChildren(canvas->Owner(), context, placements);
    }
    return placements;
}

Widget* FindBlocker(const std::vector<Placement>& placements, Vec2 point) {
    for (const Placement& placed : placements | std::views::reverse) {
        if (placed.context.takesTaps && placed.widget->BlocksTaps() && placed.Contains(point)) return placed.widget;
    }
    return nullptr;
}

}  // namespace engine::ui
