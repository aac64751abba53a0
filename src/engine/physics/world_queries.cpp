/*
 * Answers rays, sweeps and overlap tests against the actors' parts. The broadphase first yields
 * actors whose bounds meet a box, ForEachPart narrows them down to parts that pass the caller's
 * filter, and Bullet then tests each part by itself, which tells which collider was hit. None of
 * these queries calls Sync or Rebuild, so the caller must have brought the world up to date.
 */
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/world.h"

namespace engine::physics {
namespace {

btTransform At(Vec3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

struct ActorVisitor final : btBroadphaseAabbCallback {
    explicit ActorVisitor(const std::function<void(Actor&)>& visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* proxy) override {
        visit(Actor::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }

    const std::function<void(Actor&)>& visit;
};

/// Keeps the deepest point at which `probe` reaches into the other object.
struct DeepestPoint final : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject& probe) : probe(probe) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports penetration as a negative distance. Depth starts at 0, so points that
        // merely touch or are still apart do not count; of -0.01 and -0.02, the second is kept as
        // 0.02.
        if (-point.getDistance() > depth) {
            depth = -point.getDistance();
            // The normal points from b towards a. Bullet may hand over the two objects in either
            // order, so it is turned round when the probe is b, and thus shows the probe's way out
            // in both cases.
            normal = a->getCollisionObject() == &probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    const btCollisionObject& probe;
    btVector3 normal{0, 0, 0};
    btScalar depth = 0;
};

}  // namespace

void World::ForEachActor(const btVector3& min, const btVector3& max, const std::function<void(Actor&)>& visit) {
    ActorVisitor visitor(visit);
    _broadphase.aabbTest(min, max, visitor);
}

void World::ForEachPart(const btVector3& min, const btVector3& max, const PartFilter& filter,
                        const PartVisitor& visit) {
    ForEachActor(min, max, [&](Actor& actor) {
        for (const Actor::Part& part : actor.Parts()) {
            // A part's place is stored relative to its body, so its pose in the world follows from
            // where the body stands in Bullet, not from the scene.
            const btTransform pose = actor.Bullet().getWorldTransform() * part.inBody;
            btVector3 partMin, partMax;
            part.shape.bullet->getAabb(pose, partMin, partMax);
            // An actor's bounds enclose all its parts, so a hit on them says little about a single
            // one. The collider is checked before the filter runs, because a part can outlive its
            // collider until the next Rebuild and filters may look into it.
            if (TestAabbAgainstAabb2(min, max, partMin, partMax) && part.collider && filter(actor, part)) {
                visit(actor, part, pose);
            }
        }
    });
}

std::optional<RayHit> World::CastRay(Vec3 from, Vec3 to, const PartFilter& filter) {
    btCollisionWorld::ClosestRayResultCallback closest(ToBullet(from), ToBullet(to));
    // Makes Bullet cast the ray at convex shapes with its GJK method instead of the default one.
    closest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    Handle<Collider> collider;
    const auto test = [&](Actor& actor, const Actor::Part& part, const btTransform& pose) {
        // One callback serves all parts, and its fraction shrinks only when something nearer is
        // hit. Comparing it before and after the test shows whether this part is now the nearest.
        // At equal distance the earlier part stays.
        const btScalar before = closest.m_closestHitFraction;
        btCollisionWorld::rayTestSingle(At(from), At(to), &actor.Bullet(), part.shape.bullet.get(), pose, closest);
        if (closest.m_closestHitFraction < before) collider = part.collider;
    };
    ForEachPart(ToBullet(glm::min(from, to)), ToBullet(glm::max(from, to)), filter, test);

    if (!collider) return {};
    // The fraction counts from the start to the end of the ray: 0.25 of a ray 8 long is a distance
    // of 2.
    return RayHit{collider, FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
                  static_cast<float>(closest.m_closestHitFraction) * glm::distance(from, to)};
}

std::optional<RayHit> World::Sweep(const btConvexShape& probe, Vec3 from, Vec3 to, const PartFilter& filter) {
    btCollisionWorld::ClosestConvexResultCallback closest(ToBullet(from), ToBullet(to));
    Handle<Collider> collider;
    const auto test = [&](Actor& actor, const Actor::Part& part, const btTransform& pose) {
        const btScalar before = closest.m_closestHitFraction;
        // The probe keeps its orientation all the way, since both ends have the identity rotation.
        // The last argument allows no penetration.
        btCollisionWorld::objectQuerySingle(&probe, At(from), At(to), &actor.Bullet(), part.shape.bullet.get(), pose,
                                            closest, 0);
        if (closest.m_closestHitFraction < before) collider = part.collider;
    };
    btVector3 min, max;
    probe.getAabb(btTransform::getIdentity(), min, max);
    // The box covers the probe at both ends and all between them. A sphere of radius 0.5 that goes
    // from x = 0 to x = 4 searches from -0.5 to 4.5.
    ForEachPart(min + ToBullet(glm::min(from, to)), max + ToBullet(glm::max(from, to)), filter, test);

    if (!collider) return {};
    return RayHit{collider, FromBullet(closest.m_hitPointWorld), Normalized(FromBullet(closest.m_hitNormalWorld)),
                  static_cast<float>(closest.m_closestHitFraction) * glm::distance(from, to)};
}

std::vector<Overlap> World::FindOverlaps(btCollisionShape& probe, const btTransform& pose, const PartFilter& filter) {
    btCollisionObject probeObject;
    probeObject.setCollisionShape(&probe);
    probeObject.setWorldTransform(pose);

    std::vector<Overlap> overlaps;
    const auto test = [&](Actor& actor, const Actor::Part& part, const btTransform& partPose) {
        // A temporary object stands in for the part, as testing the actor's whole body would not
        // tell its colliders apart. Neither this object nor the probe is added to the world.
        btCollisionObject partObject;
        partObject.setCollisionShape(part.shape.bullet.get());
        partObject.setWorldTransform(partPose);
        DeepestPoint deepest(probeObject);
        _bullet.contactPairTest(&probeObject, &partObject, deepest);
        // Bounds can meet where shapes do not, so parts without real depth are dropped. The rest
        // give one entry each, with their deepest point.
        if (deepest.depth <= 0) return;
        overlaps.push_back({&actor, part.collider, FromBullet(deepest.normal), static_cast<float>(deepest.depth)});
    };
    btVector3 min, max;
    probe.getAabb(pose, min, max);
    ForEachPart(min, max, filter, test);
    return overlaps;
}

// Compares whole bodies with all their parts, unlike FindOverlaps. When they do not overlap it
// returns 0 and sets wayOut to the zero vector, so check the depth before using the direction.
float World::DepthBetween(Actor& probe, Actor& other, Vec3& wayOut) {
    DeepestPoint deepest(probe.Bullet());
    _bullet.contactPairTest(&probe.Bullet(), &other.Bullet(), deepest);
    wayOut = FromBullet(deepest.normal);
    return static_cast<float>(deepest.depth);
}

}  // namespace engine::physics
