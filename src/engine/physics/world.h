#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/actor.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"

namespace engine::physics {

using PartFilter = std::function<bool(const Actor&, const Actor::Part&)>;

/// A point where a probe reaches into a collider.
struct Overlap {
    const Actor* actor;
    Handle<Collider> collider;

    /// The way out for the probe.
    Vec3 normal;
    float depth;
};

/// Keeps a Bullet world in step with the scene. Everything is kept in order of creation, so that runs repeat.
///
/// Components only report that they have changed. Actors may refer to dead ones until the next Rebuild, which is why
/// every use of the world begins with it or with Sync.
class World final : private btOverlapFilterCallback {
public:
    World();
    ~World() override;

    void Invalidate(Component& component) { _changed.emplace(component); }
    void AddController(CharacterController& controller) { _controllers.emplace(controller); }
    void IgnoreLayerPair(int layer, int otherLayer);
    bool DoLayersMeet(int layer, int otherLayer) const { return !(_ignoredLayers[layer] & LayerBit(otherLayer)); }

    /// Builds the actors and joints of the components that have changed.
    void Rebuild();

    /// Rebuilds, and takes over every transform that has been written.
    void Sync();

    void Step();

    /// The local poses to draw. While they are shown, the world does not look at the scene.
    std::vector<std::pair<SceneObject*, Pose>> BeginDrawing(float stepFraction);
    void EndDrawing() { _isDrawing = false; }

    std::optional<RayHit> CastRay(Vec3 from, Vec3 to, const PartFilter& filter);
    std::optional<RayHit> Sweep(const btConvexShape& probe, Vec3 from, Vec3 to, const PartFilter& filter);
    std::vector<Overlap> FindOverlaps(btCollisionShape& probe, const btTransform& pose, const PartFilter& filter);

private:
    /// A loose body about a pusher, and how deep it was in it before the step.
    struct Neighbour {
        Actor* pusher;
        Actor* actor;
        float depth;
    };
    struct Link {
        std::unique_ptr<btTypedConstraint> constraint;
        const Actor* own = nullptr;
        const Actor* connected = nullptr;
    };

    using PartVisitor = std::function<void(Actor&, const Actor::Part&, const btTransform& pose)>;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    bool MayMeet(const Actor& a, const Actor& b) const;

    std::set<Handle<Component>> TakeChangedAnchors();
    void AddActor(Component& anchor);
    void RemoveActor(Handle<Component> anchor);
    void WakeAround(const Actor& actor);
    void Connect(const CharacterJoint& joint, Link& link);
    void Disconnect(Link& link);

    void StopAtThinWalls(Actor& actor);
    std::vector<Neighbour> NeighboursOfPushers();
    void HoldOut(const std::vector<Neighbour>& neighbours);
    void WritePoses();
    void CollectTouches();
    void Feel(const Actor& pusher);

    /// How deep the two bodies reach into each other as they stand in Bullet, and the way out for `probe`.
    float DepthBetween(Actor& probe, Actor& other, Vec3& wayOut);
    void ForEachActor(const btVector3& min, const btVector3& max, const std::function<void(Actor&)>& visit);
    void ForEachPart(const btVector3& min, const btVector3& max, const PartFilter& filter, const PartVisitor& visit);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _bullet{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::map<Handle<Component>, Actor> _actors;
    std::map<Handle<Component>, Handle<Component>> _anchorsByCollider;

    /// The actors that are no static scenery, and of those the loose ones and the pushers.
    std::vector<std::pair<Handle<Component>, Actor*>> _watched;
    std::vector<Actor*> _simulated;

    std::map<Handle<CharacterJoint>, Link> _links;
    std::set<Handle<CharacterController>> _controllers;
    std::set<Handle<Component>> _changed;
    std::array<LayerMask, 32> _ignoredLayers{};
    ContactTracker _contacts;
    bool _isDrawing = false;
};

/// Bullet's hook for each new contact point: sets friction and bounce, and smooths over the seams of the ground.
bool AdjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexInA,
                   const btCollisionObjectWrapper* b, int, int indexInB);

}  // namespace engine::physics
