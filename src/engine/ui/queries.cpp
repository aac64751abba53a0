/*
 * Answers what is shown and what can be tapped by working on a fresh list of placements, the same
 * kind that drawing and touch routing use. A tap is tested as a finger would be: find the blocker
 * at a point, then the nearest running control at or above it. Queries that test several points or
 * objects share one list, so that the screen is laid out once.
 */
#include "engine/ui/queries.h"

#include <tuple>

#include "engine/ui/control.h"
#include "engine/ui/placement.h"

namespace engine::ui {
namespace {

using Placements = std::vector<Placement>;

/// Where a finger is tried, as fractions of a widget: a partly covered one can still be tapped.
constexpr Vec2 kTapSpots[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

ObjectHandle Receiver(const SceneObject& object) {
    const Handle<Control> control = FindOnCanvas<Control>(object);
    return control ? ObjectHandle(control->Owner()) : ObjectHandle();
}

ObjectHandle HitTest(const Placements& placements, Vec2 point) {
    const Widget* blocker = FindBlocker(placements, point);
    if (!blocker) return {};
    const ObjectHandle receiver = Receiver(blocker->Owner());
    return receiver ? receiver : blocker->Owner();
}

std::optional<Vec2> TapPoint(const Placements& placements, const SceneObject& object) {
    const ObjectHandle receiver = Receiver(object);
    // For an icon inside a button, the button is wanted: a hit on any part of it counts, though
    // the points tried lie on the icon.
    const SceneObject* wanted = receiver ? receiver.Get() : &object;
    for (const Placement& placed : placements) {
        if (!placed.widget->Owner().IsWithin(object)) continue;
        for (const Vec2 spot : kTapSpots) {
            // The spots are taken from what is left after clipping. If x runs from 100 to 300
            // there, the spots at 0.2 and 0.8 lie at 140 and 260.
            const Vec2 point = placed.VisibleBounds().At(spot);
            if (HitTest(placements, point).Get() == wanted) return point;
        }
    }
    return {};
}

std::string ShownText(const Placement& placed) {
    return placed.context.tint.a > 0 ? placed.widget->VisibleText() : std::string();
}

}  // namespace

ObjectHandle HitTest(Vec2 point) { return HitTest(PlaceWidgets(), point); }

std::optional<Vec2> ScreenPoint(const SceneObject& object) {
    for (const Placement& placed : PlaceWidgets()) {
        // Placements run from back to front, so the backmost widget of the object gives the point.
        if (placed.widget->Owner().IsWithin(object)) return placed.VisibleBounds().Center();
    }
    return {};
}

std::optional<Vec2> TapPoint(const SceneObject& object) { return TapPoint(PlaceWidgets(), object); }

std::optional<Vec2> FirstTapPoint(const std::vector<const SceneObject*>& objects) {
    if (objects.empty()) return {};
    const Placements placements = PlaceWidgets();
    for (const SceneObject* object : objects) {
        if (const auto point = TapPoint(placements, *object)) return point;
    }
    return {};
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Placement& placed : PlaceWidgets()) {
        if (std::string text = ShownText(placed); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

ObjectHandle FindLabel(std::string_view start) {
    const Placements placements = PlaceWidgets();
    ObjectHandle best;
    // Starts at false for both, the lowest rank, so the first match is accepted.
    std::tuple<bool, bool> bestRank;
    for (const Placement& placed : placements) {
        const std::string text = ShownText(placed);
        if (text.empty() || !text.starts_with(start)) continue;

        SceneObject& label = placed.widget->Owner();
        // Tuples compare from the left, so a tappable label that only begins with the text beats a
        // covered one that equals it.
        const std::tuple rank(TapPoint(placements, label).has_value(), text == start);
        // An equal rank replaces the earlier label, which leaves the frontmost.
        if (rank < bestRank) continue;
        best = label;
        bestRank = rank;
    }
    return best;
}

}  // namespace engine::ui
