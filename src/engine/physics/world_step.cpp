#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/trigonometric.hpp>

#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine::physics {
namespace {

// How far from a controller's box a contact starts, and how far it lasts. The gap is wider than the corners of the box
// swing when it turns on the spot.
constexpr float kTouchReach = 0.03f;
constexpr float kLingerReach = 0.18f;

/// Above the feet. The box overhangs the capsule, so on stairs it reaches over more than one step.
constexpr float kKneeHeight = 0.5f;

/// Farther from a pusher than this, nothing comes in in one step, short of a flying thing that the sweep stops.
constexpr float kNeighbourReach = 0.5f;
constexpr float kSinkTolerance = 0.002f;

int DepthInScene(const Actor* actor) {
    int depth = 0;
    for (ObjectHandle above = actor->Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

bool IsFeltUnderfoot(const Actor& actor, const Actor::Part& part) {
    return actor.HasRigidBody() || actor.GetKind() == Actor::Kind::Trigger || part.collider->IsFeltUnderfoot();
}

}  // namespace

void World::Step() {
    std::erase_if(_controllers, [](const auto& controller) { return !controller; });
    for (const Handle<CharacterController>& controller : _controllers) controller->FinishStep();
    Sync();

    const std::vector<Neighbour> neighbours = NeighboursOfPushers();
    for (Actor* actor : _simulated) actor->BeginStep();
    _bullet.stepSimulation(kPhysicsStepSec, 0);
    for (Actor* actor : _simulated) actor->EndStep();
    HoldOut(neighbours);
    WritePoses();

    CollectTouches();
    _contacts.Notify();
}

std::vector<World::Neighbour> World::NeighboursOfPushers() {
    std::vector<Neighbour> neighbours;
    for (Actor* pusher : _simulated) {
        if (pusher->GetKind() != Actor::Kind::Pusher || pusher->Parts().empty()) continue;
        btVector3 min, max;
        pusher->Bullet().getAabb(min, max);
        const btVector3 reach(kNeighbourReach, kNeighbourReach, kNeighbourReach);
        ForEachActor(min - reach, max + reach, [&](Actor& other) {
            if (other.GetKind() != Actor::Kind::Loose) return;
            if (!needBroadphaseCollision(pusher->Bullet().getBroadphaseHandle(),
                                         other.Bullet().getBroadphaseHandle())) {
                return;
            }
            Vec3 wayOut;
            neighbours.push_back({pusher, &other, DepthBetween(*pusher, other, wayOut)});
        });
    }
    return neighbours;
}

// A pusher is put back after each step, so it would give way a little at every step to whatever leans on it, and a
// walker that kept pushing would sink into it. Whatever has come deeper in than it was is set back, and loses its speed
// inwards. What the pusher itself shoves, or what was in it before, is left to the simulation.
void World::HoldOut(const std::vector<Neighbour>& neighbours) {
    for (const auto& [pusher, actor, depthBefore] : neighbours) {
        Vec3 wayOut;
        const float depth = DepthBetween(*pusher, *actor, wayOut);
        if (depth <= depthBefore + kSinkTolerance) continue;
        actor->HoldBack(-wayOut * (depth - depthBefore), wayOut);
    }
}

void World::WritePoses() {
    std::vector<Actor*> moved;
    for (Actor* actor : _simulated) {
        if (actor->GetKind() != Actor::Kind::Loose || !actor->Bullet().isActive()) continue;
        StopAtThinWalls(*actor);
        _bullet.updateSingleAabb(&actor->Bullet());
        moved.push_back(actor);
    }
    std::ranges::stable_sort(moved, {}, DepthInScene);
    for (Actor* actor : moved) actor->WritePose();
}

// A fast body is held where a sphere at its core meets something. It keeps its speed and overlaps the obstacle a
// little, so the next step makes an ordinary collision of it.
void World::StopAtThinWalls(Actor& actor) {
    if (actor.Parts().empty()) return;
    const Actor::Part& core =
        *std::ranges::max_element(actor.Parts(), {}, [](const Actor::Part& part) { return part.shape.innerRadius; });
    const float radius = core.shape.innerRadius * 0.7f;

    btTransform pose = actor.Bullet().getWorldTransform();
    const Vec3 to = FromBullet(pose * core.inBody.getOrigin());
    const Vec3 travel = FromBullet(pose.getOrigin() - actor.StepStart().getOrigin());
    if (glm::length(travel) < radius / 2) return;

    const auto hit = Sweep(btSphereShape(radius), to - travel, to, [&](const Actor& other, const Actor::Part&) {
        return other.GetKind() != Actor::Kind::Trigger && MayMeet(actor, other) &&
               actor.Bullet().checkCollideWith(&other.Bullet());
    });
    if (!hit) return;

    const Vec3 overshoot = travel - glm::normalize(travel) * hit->distance;
    if (glm::dot(overshoot, -hit->normal) < radius / 4) return;
    pose.getOrigin() -= ToBullet(overshoot);
    actor.Bullet().setCenterOfMassTransform(pose);
}

void World::CollectTouches() {
    for (const Actor* actor : _simulated) {
        if (actor->GetKind() == Actor::Kind::Pusher) Feel(*actor);
    }
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const Actor& a = Actor::Of(*manifold.getBody0());
        const Actor& b = Actor::Of(*manifold.getBody1());
        _contacts.Touch(a, a.PartAt(point.m_index0).collider, b, b.PartAt(point.m_index1).collider);
    }
}

void World::Feel(const Actor& pusher) {
    const Handle<BoxCollider> box = pusher.Object().GetComponent<BoxCollider>();
    if (!box || !box->IsRunning() || !pusher.Controller()) return;

    const SceneObject& object = pusher.Object();
    const Vec3 center = object.TransformPoint(box->Center());
    const Vec3 size = glm::abs(box->Size() * object.WorldScale());
    const float kneeHeight = pusher.Controller()->FeetHeight() + kKneeHeight;
    const float minGroundNormalY = std::cos(glm::radians(CharacterController::kMaxSlopeDeg));

    for (const float reach : {kTouchReach, kLingerReach}) {
        for (const bool underfoot : {true, false}) {
            const float top = center.y + size.y / 2 + reach;
            const float sole = center.y - size.y / 2 - reach;
            const float bottom = underfoot ? sole : std::max(sole, kneeHeight);
            if (bottom >= top) continue;

            const Shape probe = MakeBox({size.x + 2 * reach, top - bottom, size.z + 2 * reach});
            const btTransform pose = ToBullet({center.x, (top + bottom) / 2, center.z}, object.Rotation());
            const auto isCandidate = [&](const Actor& other, const Actor::Part& part) {
                return MayMeet(pusher, other) && IsFeltUnderfoot(other, part) == underfoot;
            };
            for (const Overlap& overlap : FindOverlaps(*probe.bullet, pose, isCandidate)) {
                if (!underfoot && overlap.normal.y >= minGroundNormalY) continue;
                if (reach == kTouchReach) {
                    _contacts.Touch(pusher, box, *overlap.actor, overlap.collider);
                } else {
                    _contacts.Linger(pusher, *overlap.actor);
                }
            }
        }
    }
}

}  // namespace engine::physics
