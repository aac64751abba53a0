#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "npc/npc.h"

// A tick only says how hard the character pushes. The physics step applies that, so the pace does not depend on the
// frame rate and nothing piles up while time stands still.

namespace {

constexpr float kWalkSpeed = 1.5f;
constexpr float kSmallWalkSpeed = 1.0f;
constexpr float kRunSpeed = 3;

/// Low enough for the feeblest walker, a panda, to get going.
constexpr float kWalkingFriction = 0.005f;
constexpr float kStandingFriction = 0.6f;

/// This much faster than it can run, a character has been thrown, blown away or is dashing, and just slides.
constexpr float kOutOfControlSpeed = kRunSpeed * 1.3f;

/// The share of any drift, sideways or beyond its pace, that its feet take out in one step.
constexpr float kGrip = 0.15f;

/// However feeble its own force, a walker steps off smartly up to this speed.
constexpr float kFirstStepSpeed = 0.4f;
constexpr float kFirstStepAcceleration = 3;

/// Pushing for this long without reaching this speed, it is up against something.
constexpr float kBlockedSec = 0.3f;
constexpr float kBlockedSpeed = 0.3f;

// How much slower and faster than it was made a walk may play.
constexpr float kSlowestStride = 0.5f;
constexpr float kFastestStride = 2;

constexpr float kDashFactor = 80;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void NPC::Push(Gait gait, float force) {
    _gait = gait;
    _pushForce = force;
}

void NPC::PushAlso(Vec3 force) { _extraPush += Level(force); }

void NPC::Halt() {
    _gait = Gait::Stand;
    if (_rigidbody) _rigidbody->SetVelocity(Vec3(0));
}

void NPC::Dash() { _rigidbody->AddForce(Level(_t->Forward()) * _speed * kDashFactor); }

float NPC::GroundSpeed() const { return glm::length(Level(_rigidbody->Velocity())); }

float NPC::WalkSpeed() const { return _isMini ? kSmallWalkSpeed : kWalkSpeed; }

bool NPC::IsBlocked() const { return _stalledSec > kBlockedSec; }

void NPC::MatchStrideToSpeed() {
    const bool isWalking = _gait != Gait::Stand && _anime->CurrentState() == "walk";
    _anime->SetSpeed(isWalking ? std::clamp(GroundSpeed() / WalkSpeed(), kSlowestStride, kFastestStride) : 1);
}

void NPC::FixedUpdate() {
    if (!_rigidbody || !_bodyCollider || !_rigidbody->IsRunning()) return;

    const Vec3 velocity = Level(_rigidbody->Velocity());
    const bool isPushing = _gait != Gait::Stand && _pushForce > 0 && !_isThrowing && !_isPlayerHand &&
                           glm::length(velocity) < kOutOfControlSpeed;
    _bodyCollider->SetFriction(isPushing ? kWalkingFriction : kStandingFriction);
    _stalledSec = isPushing && glm::length(velocity) < kBlockedSpeed ? _stalledSec + engine::kPhysicsStepSec : 0;
    if (!isPushing) return;

    // It pushes the way it faces, so that it walks a curve while it turns rather than sliding sideways. Only a second
    // push, as a follower's own walk, bends its way.
    const Vec3 push = engine::Normalized(Level(_t->Forward())) * _pushForce + _extraPush;
    const Vec3 heading = engine::Normalized(push);
    const float limit = _gait == Gait::Run ? kRunSpeed : WalkSpeed();
    const float speed = std::clamp(glm::dot(velocity, heading), 0.0f, limit);
    const float forcePerSpeed = _rigidbody->Mass() / engine::kPhysicsStepSec;
    const float force =
        std::max(glm::length(push), speed < kFirstStepSpeed ? kFirstStepAcceleration * _rigidbody->Mass() : 0);

    const Vec3 drive = heading * std::min(force, (limit - speed) * forcePerSpeed);
    const Vec3 grip = (heading * speed - velocity) * kGrip * forcePerSpeed;
    _rigidbody->AddForce(drive + grip);
}
