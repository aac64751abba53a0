/*
 * Finds out by physics queries whether a character can walk a given way or stand at a spot.
 * IsWayClear sweeps a sphere ahead of a body, and FirstClearWay tries it for several directions.
 * ClearSpotNear searches rings around a point for a spot that is free and, by IsOnSameFloor, in
 * view and on a floor. Directions are yaws in degrees, with 0 along +z and 90 along +x.
 */
#include "npc/footing.h"

#include <cmath>
#include <span>

#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"

namespace Footing {
namespace {

constexpr float kLookAhead = 0.7f;
constexpr float kLargestProbeRadius = 0.4f;

/// The upward part of the normal of the steepest ground that can be walked on.
constexpr float kGroundNormalY = 0.7f;

constexpr float kSpotRadius = 0.32f;
constexpr float kRingRadii[] = {0.5f, 0.8f, 1.2f, 1.7f};
constexpr int kSpotsPerRing = 8;

engine::QueryFilter AllBut(ObjectHandle who) {
    // Leaves out the character's own colliders, which would otherwise always be in its way.
    // Without a `who` everything counts.
    return {.accept = [who](const engine::Collider& collider) { return !who || !collider.Owner().IsWithin(*who); }};
}

bool IsFree(Vec3 spot, ObjectHandle who) {
    // The sphere's lowest point is 0.12 above the spot, so that floors, rugs and low steps do not
    // make it taken.
    const Vec3 knees = spot + engine::kUp * (kSpotRadius + 2 * kStepHeight);
    return engine::OverlapSphere(knees, kSpotRadius, AllBut(who)).empty();
}

}  // namespace

Vec3 Along(float yawDeg) { return {std::sin(glm::radians(yawDeg)), 0, std::cos(glm::radians(yawDeg))}; }

bool IsOnSameFloor(Vec3 from, Vec3 spot) {
    const engine::QueryFilter scenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};
    const Vec3 eye = engine::kUp * kSightHeight;
    if (engine::Raycast(from + eye, spot - from, glm::distance(from, spot), scenery)) return false;

    const auto floor = engine::Raycast(spot + eye, -engine::kUp, 2 * kSightHeight, scenery);
    // A hit higher than this is the top of something standing on the spot, such as a table.
    return floor && floor->point.y < spot.y + 2 * kStepHeight;
}

bool IsWayClear(const engine::Collider& body, float yawDeg) {
    const Vec3 half = body.LocalBounds().Size() * body.Owner().LocalScale() / 2.0f;
    const float radius = std::min(half.x, kLargestProbeRadius) * 0.9f;
    const Vec3 from = body.Owner().Position() + engine::kUp * (radius + kStepHeight);
    // The sphere starts inside the body and its front ends `kLookAhead` beyond the body's front,
    // whatever the radius.
    const auto hit =
        engine::SphereCast(from, radius, Along(yawDeg), half.z - radius + kLookAhead, AllBut(body.Owner()));
    return !hit || hit->normal.y > kGroundNormalY;
}

std::optional<float> FirstClearWay(const engine::Collider& body, float yawDeg, std::span<const float> swervesDeg) {
    for (const float swerveDeg : swervesDeg) {
        // The order of the swerves is the order of preference.
        if (IsWayClear(body, yawDeg + swerveDeg)) return yawDeg + swerveDeg;
    }
    return std::nullopt;
}

Vec3 ClearSpotNear(Vec3 pos, ObjectHandle who) {
    if (IsFree(pos, who) && IsOnSameFloor(pos, pos)) return pos;
    for (const float radius : kRingRadii) {
        for (int i = 0; i < kSpotsPerRing; ++i) {
            // Steps of 45 degrees, starting at +x; the inner rings come first.
            const Vec3 spot = pos + Along(90 + 360.0f * static_cast<float>(i) / kSpotsPerRing) * radius;
            if (IsFree(spot, who) && IsOnSameFloor(pos, spot)) return spot;
        }
    }
    // With all 32 spots ruled out, the character stays where it was asked to be.
    return pos;
}

float YawOf(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

}  // namespace Footing
