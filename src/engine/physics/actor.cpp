/*
 * Mirrors a scene object in one Bullet body. Construction gathers the colliders, chooses the kind
 * and builds the shape; later, FollowScene carries scene changes into Bullet or reports that the
 * actor must be replaced. Around a step, BeginStep hands over the motion, EndStep reads it back,
 * HoldBack can correct it and WritePose stores the pose in the scene. The remembered revision and
 * pose keep the actor from taking its own writes for somebody else's.
 */
#include "engine/physics/actor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

// Bullet lets a body fall asleep once it has stayed below both of these speeds for a while.
constexpr float kRestSpeed = 0.1f;
constexpr float kRestTurnRadPerSec = 0.2f;

/// The share of its controller's speed at which a pusher shoves what is in the way.
constexpr float kPushShare = 0.15f;

/// Less than this is rounding, and no reason to build a shape again.
constexpr float kShapeTolerance = 0.001f;

/// 1 on each axis that may move, 0 on the frozen ones. `firstAxis` is the flag of x.
Vec3 FreeAxes(Freeze freeze, Freeze firstAxis) {
    // The shift binds before the `&`, so axis 2 tests the bit two above `firstAxis`. The flags of
    // y and z must therefore follow that of x directly.
    const auto isFree = [&](int axis) { return !(static_cast<int>(freeze) & static_cast<int>(firstAxis) << axis); };
    return {isFree(0), isFree(1), isFree(2)};
}

// Scale is left out, as a Bullet transform here is only place and turn; AddPart gives the scale to
// the shape instead.
btTransform WorldPose(const SceneObject& object) { return ToBullet(object.Position(), object.Rotation()); }

btTransform WorldPose(const Collider& collider) {
    return ToBullet(collider.Owner().TransformPoint(collider.Center()), collider.Owner().Rotation());
}

// Measures the bounding box, which is enough for weighing parts against each other: a ball of
// radius 1 counts as about 8.
double Volume(const Actor::Part& part) {
    btVector3 min, max;
    part.shape.bullet->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size.x() * size.y() * size.z();
}

}  // namespace

Handle<Component> Actor::AnchorOf(Collider& collider) {
    // Triggers and mesh colliders get an actor of their own even when they have a rigid body.
    const bool standsAlone = collider.IsTrigger() || dynamic_cast<MeshCollider*>(&collider);
    if (const Handle<RigidBody> body = collider.Body(); body && !standsAlone) return body;
    return collider;
}

Actor::Actor(Component& anchor)
    : _object(&anchor.Owner()),
      _body(dynamic_cast<RigidBody*>(&anchor)),
      _layer(_object->Layer()),
      _objectHandle(_object),
      _thing(_object),
      _controller(_object->GetComponentInParent<CharacterController>()) {
    if (_body) {
        _thingHasBody = true;
        for (const Handle<Collider>& collider : _object->GetComponentsInChildren<Collider>()) {
            // The search also finds colliders that stand alone. Asking AnchorOf keeps just those
            // that belong to this body, so none ends up in two actors.
            if (collider->IsRunning() && AnchorOf(*collider).Get() == _body) AddPart(*collider);
        }
    } else {
        auto& collider = static_cast<Collider&>(anchor);
        _thing = collider.Thing();
        _thingHasBody = static_cast<bool>(collider.Body());
        AddPart(collider);
    }
    // Needs the parts in place, and must come before the collision flags and settings, which
    // depend on the kind.
    _kind = FindKind();

    // Mass 0 makes the body static for Bullet. ApplySettings then gives loose bodies and pushers
    // their mass.
    _bullet = std::make_unique<btRigidBody>(0, nullptr, &Assemble());
    _bullet->setUserPointer(this);
    // Without this flag, Bullet would replace the body's own gravity with the world's when the
    // body is added to it.
    _bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    _bullet->setSleepingThresholds(kRestSpeed, kRestTurnRadPerSec);
    _bullet->setCollisionFlags(_bullet->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                               (_kind == Kind::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    ApplySettings();
    Place();
}

Actor::Kind Actor::FindKind() const {
    // A RigidBody may have no colliders at all, so `_body` is tested before the first part is
    // read.
    if (!_body && _parts.front().collider->IsTrigger()) return Kind::Trigger;
    // `_controller` may sit on an object further up; only a collider or body on the controller's
    // own object becomes a pusher.
    if (_controller && &_controller->Owner() == _object) return Kind::Pusher;
    return _body && _body->IsLoose() ? Kind::Loose : Kind::Fixed;
}

void Actor::AddPart(Collider& collider) {
    const Vec3 scale = collider.Owner().WorldScale();
    _parts.push_back({.collider = collider,
                      .shape = collider.MakeShape(scale),
                      .inBody = btTransform::getIdentity(),
                      .inObject = WorldPose(*_object).inverseTimes(WorldPose(collider)),
                      .scale = scale,
                      .seenRevision = collider.Owner().TransformRevision()});
}

// Bullet takes a body's origin as its centre of mass. A single shape is used directly, with its
// own frame as the body's. Several go into a compound around their weighted centre: volumes 1 at x
// = 0 and 3 at x = 4 put it at 12 / 4 = 3, and the parts at -3 and 1. The compound doesn't own its
// children, so `_parts` must outlive it.
btCollisionShape& Actor::Assemble() {
    if (_parts.size() == 1) {
        _bodyInObject = _parts.front().inObject;
        return *_parts.front().shape.bullet;
    }

    btVector3 moment(0, 0, 0);
    double volume = 0;
    for (const Part& part : _parts) {
        moment += part.inObject.getOrigin() * Volume(part);
        volume += Volume(part);
    }
    if (volume > 0) _bodyInObject.setOrigin(moment / volume);

    _compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (Part& part : _parts) {
        part.inBody = _bodyInObject.inverseTimes(part.inObject);
        _compound->addChildShape(part.inBody, part.shape.bullet.get());
    }
    return *_compound;
}

const Actor::Part& Actor::PartAt(int index) const {
    // Bullet gives -1 for a shape without children, which becomes part 0 here. There must be at
    // least one part.
    return _parts[std::clamp(index, 0, static_cast<int>(_parts.size()) - 1)];
}

void Actor::ApplySettings() {
    if (_body) _body->_settingsChanged = false;
    if (_kind == Kind::Pusher) {
        // Bullet treats zero inertia as infinite, so contacts can't turn a pusher.
        _bullet->setMassProps(_body ? _body->_mass : 1, {0, 0, 0});
        _bullet->setActivationState(DISABLE_DEACTIVATION);
    }
    if (_kind != Kind::Loose) return;

    const Vec3 turns = FreeAxes(_body->_freeze, Freeze::RotationX);
    btVector3 inertia(0, 0, 0);
    // With every turn frozen the inertia stays zero, which also stops Bullet from turning the
    // body.
    if (turns != Vec3(0) && !_parts.empty()) _bullet->getCollisionShape()->calculateLocalInertia(_body->_mass, inertia);
    _bullet->setMassProps(_body->_mass, inertia);
    _bullet->updateInertiaTensor();
    _bullet->setLinearFactor(ToBullet(FreeAxes(_body->_freeze, Freeze::PositionX)));
    _bullet->setAngularFactor(ToBullet(turns));
    _bullet->setGravity({0, _body->_gravity ? -PhysicsSystem::kGravity : 0, 0});
    // Bullet scales speed by (1 - damping) to the power of the time step, so this yields a decay
    // of e^(-drag * t). A drag of 1 gives a damping of 0.632 and leaves 0.607 of the speed after
    // half a second.
    _bullet->setDamping(1 - std::exp(-double{_body->_drag}), 1 - std::exp(-double{_body->_angularDrag}));
    // Makes the next BeginStep send the velocities again, through the new axis factors, and wake
    // the body.
    _body->_motionChanged = true;
}

void Actor::Place() {
    _seenRevision = _object->TransformRevision();
    _position = _object->Position();
    _rotation = _object->Rotation();
    _bullet->setCenterOfMassTransform(ToBullet(_position, _rotation) * _bodyInObject);
    _bullet->activate();
}

bool Actor::HasKeptItsShape(Part& part) const {
    const SceneObject& owner = part.collider->Owner();
    if (part.seenRevision == owner.TransformRevision()) return true;
    // Noting the revision here lets the next call return early while the owner stays untouched.
    part.seenRevision = owner.TransformRevision();
    if (glm::distance(owner.WorldScale(), part.scale) > kShapeTolerance * glm::length(part.scale)) return false;
    if (&owner == _object) return true;

    // Compares with the pose at build time, not at the last check, so that many tiny shifts add up
    // until they count.
    const btTransform drift = part.inObject.inverseTimes(WorldPose(*_object).inverseTimes(WorldPose(*part.collider)));
    return drift.getOrigin().length() < kShapeTolerance && drift.getRotation().getAngleShortestPath() < kShapeTolerance;
}

Actor::Change Actor::FollowScene() {
    if (_object->Layer() != _layer) return Change::Reshaped;
    if (_body && _body->_settingsChanged) {
        // The kind must be checked before the settings are applied, since ApplySettings works by
        // the old one.
        if (FindKind() != _kind) return Change::Reshaped;
        ApplySettings();
    }
    for (Part& part : _parts) {
        if (!HasKeptItsShape(part)) return Change::Reshaped;
    }

    if (_seenRevision == _object->TransformRevision()) return Change::None;
    _seenRevision = _object->TransformRevision();
    // Returning before Place matters, because Place wakes the body: an equal pose written again
    // leaves a sleeper asleep.
    if (_object->Position() == _position && _object->Rotation() == _rotation) return Change::None;
    Place();
    return Change::Moved;
}

void Actor::BeginStep() {
    _movedInStep = false;
    _stepStart = _bullet->getWorldTransform();
    if (_kind == Kind::Pusher) {
        const Vec3 wanted = _controller ? _controller->WantedVelocity() : Vec3(0);
        _bullet->setLinearVelocity(ToBullet(Vec3(wanted.x, 0, wanted.z) * kPushShare));
    } else if (std::exchange(_body->_motionChanged, false)) {
        // Setting a velocity bypasses the axis factors, so they are applied by hand;
        // applyCentralForce applies them itself.
        _bullet->setLinearVelocity(ToBullet(_body->_velocity) * _bullet->getLinearFactor());
        _bullet->setAngularVelocity(ToBullet(_body->_angularVelocity) * _bullet->getAngularFactor());
        // Taking the force also clears it, so it isn't handed over again in the next step.
        _bullet->applyCentralForce(ToBullet(std::exchange(_body->_force, Vec3(0))));
        _bullet->activate();
    }
}

void Actor::EndStep() {
    if (_kind == Kind::Pusher) {
        _bullet->setCenterOfMassTransform(_stepStart);
        return;
    }
    _body->_velocity = FromBullet(_bullet->getLinearVelocity());
    _body->_angularVelocity = FromBullet(_bullet->getAngularVelocity());
}

// For loose actors, after EndStep, whose velocity it corrects. With `wayIn` (1, 0, 0), a velocity
// of (3, 0, 1) becomes (0, 0, 1), while (-3, 0, 1) stays, as it already leads away.
void Actor::HoldBack(Vec3 offset, Vec3 wayIn) {
    btTransform pose = _bullet->getWorldTransform();
    pose.getOrigin() += ToBullet(offset);
    _bullet->setCenterOfMassTransform(pose);
    const float inwards = std::max(glm::dot(_body->_velocity, wayIn), 0.0f);
    _body->_velocity -= wayIn * inwards;
    _bullet->setLinearVelocity(ToBullet(_body->_velocity));
    _bullet->activate();
}

void Actor::WritePose() {
    // Undoes the product in Place, going from the body's frame back to the object's.
    const btTransform pose = _bullet->getWorldTransform() * _bodyInObject.inverse();
    _localBeforeStep = _object->LocalPose();
    _object->SetPosition(FromBullet(pose.getOrigin()));
    _object->SetRotation(FromBullet(pose.getRotation()));
    _localAfterStep = _object->LocalPose();
    _movedInStep = true;

    // Records this write as seen. Otherwise FollowScene would report a move and wake the body
    // after each step.
    _seenRevision = _object->TransformRevision();
    _position = _object->Position();
    _rotation = _object->Rotation();
}

std::optional<std::pair<SceneObject*, Pose>> Actor::PoseDuringStep(float fraction) const {
    // `_object` is a bare pointer, so the handle is asked first whether the object still exists.
    if (!_movedInStep || !_objectHandle) return {};

    // What a script has written since the step is shown as it is.
    Pose pose = _object->LocalPose();
    // Position and rotation are judged apart: a script that sets one leaves the other blended. At
    // a fraction of 0.25, a move from x = 2 to 4 shows 2.5.
    if (pose.position == _localAfterStep.position) {
        pose.position = glm::mix(_localBeforeStep.position, pose.position, fraction);
    }
    if (pose.rotation == _localAfterStep.rotation) {
        pose.rotation = Nlerp(_localBeforeStep.rotation, pose.rotation, fraction);
    }
    return std::pair(_object, pose);
}

}  // namespace engine::physics
