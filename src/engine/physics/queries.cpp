#include "engine/physics/queries.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

physics::World& UpToDateWorld() {
    physics::World& world = Physics().World();
    world.Sync();
    return world;
}

physics::PartFilter ToPartFilter(const QueryFilter& filter) {
    return [&filter](const physics::Actor&, const physics::Actor::Part& part) {
        const Collider& collider = *part.collider;
        return (filter.layers & LayerBit(collider.Owner().Layer())) && (filter.triggers || !collider.IsTrigger()) &&
               (!filter.accept || filter.accept(collider));
    };
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    if (end == origin) return {};
    return UpToDateWorld().CastRay(origin, end, ToPartFilter(filter));
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 const QueryFilter& filter) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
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

}  // namespace engine
