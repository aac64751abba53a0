/*
 * Moves the owner through a CapsuleMover and smooths how it is drawn. Move can run several times
 * between physics steps, summing travel and wishes; FinishStep turns the sums into the step's
 * travel and wanted velocity and starts afresh. DrawOffset combines that travel with the stair
 * lag.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <utility>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kStairLagKeptPerStep = 0.65f;

}  // namespace

float CharacterController::WorldRadius() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return _radius * std::max(scale.x, scale.z);
}

float CharacterController::WorldHeight() const {
    // Never less than two radii, as the capsule needs.
    return std::max(_height * std::abs(Owner().WorldScale().y), 2 * WorldRadius());
}

float CharacterController::FeetHeight() const { return Owner().TransformPoint(_center).y - WorldHeight() / 2; }

void CharacterController::Move(Vec3 displacement) {
    if (!IsRunning()) return;
    physics::World& world = Physics().World();
    world.Rebuild();

    const Vec3 start = Owner().TransformPoint(_center);
    // If something else moved or resized the owner since the last Move, its grounding is out of
    // date and its legs may be in the ground.
    const bool wasPut = Owner().Position() != _restPosition || std::abs(FeetHeight() - _restFeetHeight) > 0.001f;
    physics::CapsuleMover mover(world, *this, start, WorldRadius(), WorldHeight(), _grounded && !wasPut);
    if (wasPut) mover.LiftOutOfGround();
    mover.PushOut();
    mover.Move(displacement);

    const Vec3 travel = mover.Center() - start;
    Owner().SetPosition(Owner().Position() + travel);
    _grounded = mover.IsGrounded();
    _restPosition = Owner().Position();
    _restFeetHeight = FeetHeight();

    const float lag = std::clamp(_stairLag - mover.SteppedHeight(), -kStepHeight, kStepHeight);
    // Counts travel as drawn: a sudden step up of 0.3 sets the lag to -0.3, and the two cancel
    // out.
    _travelled += travel + kUp * (lag - _stairLag);
    _stairLag = lag;
    _wanted += displacement;
}

void CharacterController::FinishStep() {
    // A lag of -0.3 gives back 0.105 and keeps -0.195, so the figure rises smoothly over several
    // steps.
    const float caughtUp = _stairLag * (1 - kStairLagKeptPerStep);
    _stairLag -= caughtUp;
    _lastStepTravel = std::exchange(_travelled, Vec3(0)) - kUp * caughtUp;
    _wantedVelocity = std::exchange(_wanted, Vec3(0)) / kPhysicsStepSec;
}

Vec3 CharacterController::DrawOffset() const {
    // After a move from elsewhere, the owner is drawn exactly where it stands.
    if (Owner().Position() != _restPosition) return Vec3(0);
    return kUp * _stairLag - _lastStepTravel * (1 - Time().PhysicsStepFraction());
}

void CharacterController::Load(const Properties& settings) {
    _height = settings.Get("height", _height);
    _radius = settings.Get("radius", _radius);
    _center = settings.Get("center", _center);
}

void CharacterController::OnCreate() {
    Physics().World().AddController(*this);
    Physics().InvalidateBelow(Owner());
}

void CharacterController::OnDestroy() { Physics().InvalidateBelow(Owner()); }

}  // namespace engine
