/*
 * Works out how large a body can be at a spot without reaching into what stands around it. The
 * constructor and AddBody turn colliders and standing bodies into boxes, each also kept as a
 * rectangle on the floor plan. SpotAt then finds the floor below a point and picks the boxes near
 * it, and the Spot it returns measures the room there, for a body that may turn or for one that
 * faces a given way. IsInSight works on the same boxes. Spots point into the list of boxes, so
 * bodies have to be added before spots are taken.
 */
#include "npc/floor_plan.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"
#include "npc/footing.h"

namespace Footing {
namespace {

// Seen from above: world z becomes the plan's y.
Vec2 Plan(Vec3 v) { return {v.x, v.z}; }

/// Above the desks and below the lintels, and above the doors and below the ceilings, even under a flight of stairs.
constexpr float kSightHeights[] = {kSightHeight, 2.3f};

/// Whether one of a box's axes stands upright, so that the other two lie level.
constexpr float kUpright = 0.9999f;

/// Along one axis: how far a body whose feet are at `at`, and which reaches from `lowest` to `highest` about them per
/// share of its size, may grow and still keep out of a solid from `from` to `to`, but for `slack`. 0 when its feet are
/// within the solid.
float LargestApart(float at, float lowest, float highest, float from, float to, float slack) {
    float largest = 0;
    // The solid lies ahead. With the feet at 0, a reach of 0.3 and a solid from 0.15 on, the share
    // is 0.5 without slack. A body that does not reach this way at all may grow without limit.
    if (at <= from + slack) largest = highest > 0 ? (from + slack - at) / highest : engine::kInfinity;
    // The same for a solid behind. Both cases hold for a solid thinner than twice the slack, and
    // then the roomier side counts.
    if (at >= to - slack) largest = std::max(largest, lowest < 0 ? (at - to + slack) / -lowest : engine::kInfinity);
    return largest;
}

}  // namespace

FloorPlan::FloorPlan(Vec3 center, float radius, const engine::QueryFilter& filter) {
    for (const Handle<engine::Collider>& collider : engine::OverlapSphere(center, radius, filter)) {
        // A collider without a rigid body counts as fixed. Only such solids block sight or make a
        // floor, but the others take up room as well.
        Solid solid{.bounds = collider->WorldBounds(), .isFixed = !collider->Body()};
        const auto box = collider.As<engine::BoxCollider>();
        if (box) {
            const engine::Mat4& toWorld = collider->Owner().WorldMatrix();
            solid.center = toWorld * engine::Vec4(box->Center(), 1);
            for (int i = 0; i < 3; ++i) {
                // A column of the world matrix is the box's axis stretched by its scale, so its
                // length turns the local size into a world size: a size of 2 at scale 1.5 gives a
                // half of 1.5.
                const Vec3 axis(toWorld[i]);
                solid.axes[i] = engine::Normalized(axis);
                solid.half[i] = glm::length(axis) * box->Size()[i] / 2;
            }
        } else {
            // Any other shape is replaced by its world bounds, which can be larger than the shape
            // itself.
            solid.center = solid.bounds.Center();
            solid.axes[0] = engine::kRight;
            solid.axes[1] = engine::kUp;
            solid.axes[2] = engine::kForward;
            solid.half = solid.bounds.Size() / 2.0f;
        }

        const auto upright = std::ranges::find_if(solid.axes, [](Vec3 axis) { return std::abs(axis.y) > kUpright; });
        solid.planCenter = Plan(solid.center);
        if (upright != std::end(solid.axes)) {
            const int up = static_cast<int>(upright - std::begin(solid.axes));
            // The two level axes, whichever one is upright: with `up` 1 they are 2 and 0.
            // `planHalf` has to follow the same order as `planAxes`.
            const int a = (up + 1) % 3, b = (up + 2) % 3;
            solid.planAxes[0] = glm::normalize(Plan(solid.axes[a]));
            solid.planAxes[1] = glm::normalize(Plan(solid.axes[b]));
            solid.planHalf = {solid.half[a], solid.half[b]};
        } else {
            // Only the plan falls back to the bounds. `axes` and `half` keep the tilt, so Hit
            // still meets the true box.
            solid.planCenter = Plan(solid.bounds.Center());
            solid.planAxes[0] = {1, 0};
            solid.planAxes[1] = {0, 1};
            solid.planHalf = Plan(solid.bounds.Size()) / 2.0f;
        }
        _solids.push_back(solid);
    }
}

void FloorPlan::AddBody(Vec3 feet, float yawDeg, const engine::Bounds& body) {
    const Quat turn = engine::AngleAxis(yawDeg, engine::kUp);
    Solid solid{.center = feet + turn * body.Center(),
                .axes = {turn * engine::kRight, engine::kUp, turn * engine::kForward},
                .half = body.Size() / 2.0f,
                .bounds = body.Transformed(engine::ComposeMatrix(feet, turn, Vec3(1))),
                .isFixed = false};
    solid.planCenter = Plan(solid.center);
    solid.planAxes[0] = Plan(solid.axes[0]);
    solid.planAxes[1] = Plan(solid.axes[2]);
    solid.planHalf = {solid.half.x, solid.half.z};
    _solids.push_back(solid);
}

// Narrows the stretch of the ray that lies between each pair of opposite faces; what is left after
// all three pairs is inside the box. `direction` must have unit length for the result to be a
// distance. For a box centred 5 ahead with a half of 1, the ray is inside from 4 to 6, and 4 is
// returned.
std::optional<float> FloorPlan::Solid::Hit(Vec3 origin, Vec3 direction, float length) const {
    float enter = 0, exit = length;
    for (int i = 0; i < 3; ++i) {
        const float from = glm::dot(origin - center, axes[i]), along = glm::dot(direction, axes[i]);
        // Running along these faces, the ray never crosses them, and dividing by `along` would
        // blow up. It either misses the box or is not limited by this axis.
        if (std::abs(along) < 1e-6f) {
            if (std::abs(from) > half[i]) return {};
            continue;
        }
        const float t0 = (-half[i] - from) / along, t1 = (half[i] - from) / along;
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
        if (enter > exit) return {};
    }
    return enter;
}

bool FloorPlan::IsInSight(Vec3 from, Vec3 spot, bool throughDoorways) const {
    // With doorways allowed only the lower height is tested. Otherwise the upper one must be clear
    // too, and there the wall over a door blocks the view.
    const std::span heights = std::span(kSightHeights).first(throughDoorways ? 1 : 2);
    return std::ranges::all_of(heights, [&](float height) {
        const Vec3 start = from + engine::kUp * height, end = spot + engine::kUp * height;
        const float apart = glm::distance(start, end);
        // Without this the direction below would be divided by zero.
        if (apart == 0) return true;
        const Vec3 lowest = glm::min(start, end), highest = glm::max(start, end);
        return std::ranges::none_of(_solids, [&](const Solid& solid) {
            // Comparing the bounds first spares most solids the costlier box test.
            return solid.isFixed && glm::all(glm::lessThanEqual(solid.bounds.min, highest)) &&
                   glm::all(glm::lessThanEqual(lowest, solid.bounds.max)) &&
                   solid.Hit(start, (end - start) / apart, apart);
        });
    });
}

std::optional<FloorPlan::Spot> FloorPlan::SpotAt(Vec3 above, float reach) const {
    const Vec3 eye = above + engine::kUp * kSightHeight;
    // From the eye down to as far below `above` as the eye is over it, 1.4 each way.
    float drop = 2 * kSightHeight;
    bool isFloor = false;
    Spot spot;
    for (const Solid& solid : _solids) {
        const engine::Bounds& bounds = solid.bounds;
        // The nearest point of the solid's bounds on the plan, which is `above` itself when that
        // lies over them.
        const Vec2 nearest = glm::clamp(Plan(above), Plan(bounds.min), Plan(bounds.max));
        const float apart = glm::distance(nearest, Plan(above));
        if (apart >= reach) continue;
        // This pointer is good only while `_solids` neither grows nor goes away: a Spot must not
        // be used after a later AddBody or beyond the life of its plan.
        spot._near.push_back(&solid);
        const bool isUnder = apart == 0 && solid.isFixed && bounds.max.y >= eye.y - drop && bounds.min.y <= eye.y;
        if (!isUnder) continue;
        if (const auto hit = solid.Hit(eye, -engine::kUp, drop)) {
            // Each hit shortens the drop, so the highest surface below the eye wins whatever the
            // order of the solids.
            drop = *hit;
            isFloor = true;
        }
    }
    // A surface 0.12 or more above the point is no floor: a table top 0.7 up is turned down here.
    if (!isFloor || eye.y - drop >= above.y + 2 * kStepHeight) return {};
    spot._feet = {above.x, eye.y - drop, above.z};
    return spot;
}

// Takes the tightest limit over all nearby solids, where `look` says how large the body may be to
// stay beside one on the plan. Fitting below a solid will do as well: under a shelf 1.2 above the
// feet, a body 1.6 high fits at a share of 0.75, even if `look` gives 0.
template <class Look>
float FloorPlan::Spot::Smallest(const Room& room, float slack, float atLeast, Look look) const {
    const float knees = 2 * kStepHeight;
    float largest = 1;
    for (const Solid* solid : _near) {
        const float bottom = solid->bounds.min.y - _feet.y, top = solid->bounds.max.y - _feet.y;
        // What ends below the knees, such as the floor itself, or starts above the head is never
        // in the way.
        if (top <= knees + slack || bottom >= room.height - slack) continue;
        // It stays clear below a solid that is above its shrunk head, or apart from it on the floor plan.
        largest = std::min(largest, std::max((bottom + slack) / room.height, look(*solid)));
        // The share can only fall from here on, so the remaining solids need no look.
        if (largest < atLeast) return 0;
    }
    return largest;
}

float FloorPlan::Spot::LargestTurning(const Room& room, float slack, float atLeast) const {
    return Smallest(room, slack, atLeast, [&](const Solid& solid) {
        const Vec2 from = Plan(_feet) - solid.planCenter;
        const Vec2 local(glm::dot(from, solid.planAxes[0]), glm::dot(from, solid.planAxes[1]));
        const Vec2 out = glm::max(glm::abs(local) - solid.planHalf, Vec2(0));
        // The feet are over or under the solid. Without this check the slack alone would give a
        // share above 0.
        if (out == Vec2(0)) return 0.0f;
        return (glm::length(out) + slack) / room.radius;
    });
}

// Two rectangles are apart if they are apart along one of their side directions, so four axes are
// enough. The axis that leaves the most room decides, and 0 remains when none separates them.
float FloorPlan::Spot::LargestFacing(const Room& room, float yawDeg, float slack, float atLeast) const {
    const float yaw = glm::radians(yawDeg);
    const Vec2 right(std::cos(yaw), -std::sin(yaw)), forward(std::sin(yaw), std::cos(yaw));
    // The feet lie within the body's plan, so that it shrinks towards them.
    const Vec2 across(std::min(room.body.min.x, 0.0f), std::max(room.body.max.x, 0.0f));
    const Vec2 along(std::min(room.body.min.z, 0.0f), std::max(room.body.max.z, 0.0f));
    const auto extent = [](Vec2 range, float share) {
        // A negative share swaps the ends: -0.2 to 0.3 times -1 becomes -0.3 to 0.2.
        return Vec2(std::min(range.x * share, range.y * share), std::max(range.x * share, range.y * share));
    };
    Room box = room;
    box.height = room.body.max.y;
    return Smallest(box, slack, atLeast, [&](const Solid& solid) {
        float largest = 0;
        for (const Vec2 axis : {right, forward, solid.planAxes[0], solid.planAxes[1]}) {
            const Vec2 body = extent(across, glm::dot(right, axis)) + extent(along, glm::dot(forward, axis));
            const float reach = solid.planHalf.x * std::abs(glm::dot(solid.planAxes[0], axis)) +
                                solid.planHalf.y * std::abs(glm::dot(solid.planAxes[1], axis));
            const float middle = glm::dot(solid.planCenter, axis);
            largest = std::max(largest, LargestApart(glm::dot(Plan(_feet), axis), body.x, body.y, middle - reach,
                                                     middle + reach, slack));
        }
        return largest;
    });
}

}  // namespace Footing
