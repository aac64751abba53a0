#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/world.h"

namespace engine::physics {

/// The geometry of one CharacterController::Move: sweeps an upright capsule, keeping a thin gap to everything.
class CapsuleMover {
public:
    CapsuleMover(World& world, CharacterController& controller, Vec3 center, float radius, float height, bool grounded);

    /// For a capsule that has been put somewhere: when its legs are in the ground, stands it on top.
    void LiftOutOfGround();

    /// Gives way to the fixed things that overlap it. Loose things give way themselves.
    void PushOut();

    void Move(Vec3 displacement);

    Vec3 Center() const { return _center; }
    bool IsGrounded() const { return _grounded; }

    /// How much of the change in height came in sudden steps.
    float SteppedHeight() const { return _steppedHeight; }

private:
    struct Slide {
        Vec3 end;
        bool metWall = false;
    };

    bool IsObstacle(const Actor& actor) const;

    /// Moves `center` along `motion` until something stops it.
    std::optional<RayHit> Advance(Vec3& center, Vec3 motion) const;

    bool CanStandOn(const RayHit& hit) const;
    Slide SlideAcross(Vec3 from, Vec3 motion) const;
    void Walk(Vec3 motion);
    bool StickToGround(float strideLength);
    void Fall(float distance);

    World& _world;
    Handle<CharacterController> _controller;
    PartFilter _obstacles;
    PartFilter _fixedObstacles;
    float _radius;
    float _halfHeight;
    btCapsuleShape _capsule;

    Vec3 _center;
    bool _grounded;
    float _steppedHeight = 0;
};

}  // namespace engine::physics
