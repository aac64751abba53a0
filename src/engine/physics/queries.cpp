/*
 * Answers ray, sweep and overlap queries against the simulated world, and measures how deeply two
 * point sets overlap without it. The world queries bring the world up to date, wrap the caller's
 * filter for its parts and convert the results. Overlap lists are sorted by collider.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

physics::World& UpToDateWorld() {
    physics::World& world = Physics().World();
    // Takes over pending changes first, so a query sees what a script has moved or switched just
    // before it.
    world.Sync();
    return world;
}

physics::PartFilter ToPartFilter(const QueryFilter& filter) {
    // The filter is held by reference, so the result must not outlive it; the queries here use it
    // only within their own call. The caller's accept function comes last and sees only colliders
    // that passed the layer and trigger tests.
    return [&filter](const physics::Actor&, const physics::Actor::Part& part) {
        const Collider& collider = *part.collider;
        return (filter.layers & LayerBit(collider.Owner().Layer())) && (filter.triggers || !collider.IsTrigger()) &&
               (!filter.accept || filter.accept(collider));
    };
}

/// Around the points' centre, so that a hull far out in the world keeps its precision.
btConvexHullShape HullOf(std::span<const Vec3> points, Vec3 center) {
    btConvexHullShape hull;
    // The false puts off the bounds update, which then runs once after the last point instead of
    // for each one.
    for (const Vec3 point : points) hull.addPoint(physics::ToBullet(point - center), false);
    hull.recalcLocalAabb();
    // Bullet's default margin would thicken the hull and report overlaps that the points do not
    // have.
    hull.setMargin(0);
    return hull;
}

// The middle of the bounding box, not the average: 0, 1 and 10 along an axis give 5.
Vec3 CenterOf(std::span<const Vec3> points) {
    Bounds bounds = Bounds::Empty();
    for (const Vec3 point : points) bounds.Include(point);
    return bounds.Center();
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    // Also catches a distance so small that it is lost in rounding when added to the origin.
    if (end == origin) return {};
    return UpToDateWorld().CastRay(origin, end, ToPartFilter(filter));
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 const QueryFilter& filter) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    // A sweep of no length finds nothing, even where the sphere already overlaps something;
    // OverlapSphere answers that.
    if (end == origin) return {};
    return UpToDateWorld().Sweep(btSphereShape(radius), origin, end, ToPartFilter(filter));
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    btSphereShape sphere(radius);
    std::vector<Handle<Collider>> colliders;
    for (const physics::Overlap& overlap :
         UpToDateWorld().FindOverlaps(sphere, physics::ToBullet(center, kNoRotation), ToPartFilter(filter))) {
        colliders.push_back(overlap.collider);
    }
    std::sort(colliders.begin(), colliders.end());
    return colliders;
}

std::vector<Intrusion> OverlapHull(std::span<const Vec3> points, const QueryFilter& filter) {
    // Without points there is no centre to build the hull around.
    if (points.empty()) return {};
    const Vec3 center = CenterOf(points);
    btConvexHullShape hull = HullOf(points, center);
    std::vector<Intrusion> intrusions;
    for (const physics::Overlap& overlap :
         UpToDateWorld().FindOverlaps(hull, physics::ToBullet(center, kNoRotation), ToPartFilter(filter))) {
        intrusions.push_back({overlap.collider, overlap.depth});
    }
    std::sort(intrusions.begin(), intrusions.end(),
              [](const Intrusion& a, const Intrusion& b) { return a.collider < b.collider; });
    return intrusions;
}

float HullOverlap(std::span<const Vec3> a, std::span<const Vec3> b) {
    if (a.empty() || b.empty()) return 0;
    const Vec3 center = CenterOf(a);
    const btConvexHullShape hullA = HullOf(a, center);
    // Uses the centre of a as well, so the two hulls keep their relative place and both transforms
    // can be the identity.
    const btConvexHullShape hullB = HullOf(b, center);
    btVoronoiSimplexSolver simplex;
    // The simplex search alone measures the gap between separate hulls; this solver supplies the
    // depth once they overlap.
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&hullA, &hullB, &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformB.setIdentity();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // The distance is signed: -0.2 means an overlap and returns 0.2, while hulls that are apart or
    // just touch return 0.
    return closest.m_hasResult && closest.m_distance < 0 ? static_cast<float>(-closest.m_distance) : 0;
}

}  // namespace engine
