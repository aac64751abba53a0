/*
 * Turns a CharacterJoint into a Bullet constraint between two bodies and takes it away again. The
 * joint fixes its two frames once, on creation; Connect later converts them to body space, so both
 * actors must exist by then. Enabling or disabling the joint only marks it as changed.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 30;

/// The angular friction that lets a hanging limb come to rest, in newton metres for each kilogram of the limb.
constexpr float kFrictionTorque = 0.1f;

btTransform FrameInBody(const Pose& frame, const physics::Actor& actor) {
    // The position is scaled here because a Bullet transform holds only rotation and translation.
    // The frame is then carried over from object space to body space.
    return actor.BodyInObject().inverseTimes(
        physics::ToBullet(frame.position * actor.Object().WorldScale(), frame.rotation));
}

}  // namespace

void CharacterJoint::OnCreate() {
    const Vec3 third = glm::cross(_settings.twistAxis, _settings.swingAxis);
    // The second cross product is the swing axis made square to the twist axis, so the two
    // settings need not be exactly perpendicular. Right and up give z, and z cross x gives up
    // again.
    _ownFrame = {_settings.anchor, LookRotation(third, kNoRotation, glm::cross(third, _settings.twistAxis))};
    if (!_connected) return;

    const SceneObject& other = _connected->Owner();
    // Both frames describe the same place and axes in the world at this moment, so this pose is
    // the zero of all angles.
    _connectedFrame = {other.InverseTransformPoint(Owner().TransformPoint(_settings.anchor)),
                       Inverse(other.Rotation()) * Owner().Rotation() * _ownFrame.rotation};
}

void CharacterJoint::OnEnable() { Physics().Invalidate(*this); }
void CharacterJoint::OnDisable() { Physics().Invalidate(*this); }

void physics::World::Connect(const CharacterJoint& joint, Link& link) {
    const Handle<RigidBody> body = joint.Owner().GetComponent<RigidBody>();
    const auto own = _actors.find(body);
    const auto connected = _actors.find(joint.Connected());
    // On an early return the link keeps no constraint, which Disconnect accepts.
    if (own == _actors.end() || connected == _actors.end()) return;
    if (!body->IsLoose() && !joint.Connected()->IsLoose()) return;

    // The second swing is the middle one of the three angles, and so must stay below a right angle.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        own->second.Bullet(), connected->second.Bullet(), FrameInBody(joint.OwnFrame(), own->second),
        FrameInBody(joint.ConnectedFrame(), connected->second), RO_XZY);
    const JointSettings& limits = joint.Settings();
    // RO_XZY makes z the middle angle, and z carries swing2: a setting of 120 is cut to 80, while
    // the other limits pass unchanged.
    const float swing2Deg = std::min(limits.swing2Deg, 80.0f);
    constraint->setAngularLowerLimit(btVector3(limits.lowTwistDeg, -limits.swing1Deg, -swing2Deg) * SIMD_RADS_PER_DEG);
    constraint->setAngularUpperLimit(btVector3(limits.highTwistDeg, limits.swing1Deg, swing2Deg) * SIMD_RADS_PER_DEG);
    // Axes 3 to 5 are the angular ones. A motor whose target speed stays at zero acts as friction:
    // a limb of 5 kg gets at most 0.5 newton metres.
    for (const int angularAxis : {3, 4, 5}) {
        constraint->enableMotor(angularAxis, true);
        constraint->setMaxMotorForce(angularAxis, kFrictionTorque * body->Mass());
    }
    constraint->setOverrideNumSolverIterations(kSolverIterations);

    _bullet.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    link = {std::move(constraint), &own->second, &connected->second};
    own->second.Bullet().activate();
}

void physics::World::Disconnect(Link& link) {
    if (!link.constraint) return;
    // Sleeping bodies would stay hanging where the joint held them, so both are woken while the
    // constraint can still name them. Bullet keeps a plain pointer, so the constraint must be
    // removed before the link frees it.
    link.constraint->getRigidBodyA().activate();
    link.constraint->getRigidBodyB().activate();
    _bullet.removeConstraint(link.constraint.get());
    link = {};
}

}  // namespace engine
