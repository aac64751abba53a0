#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object as an upright capsule that climbs steps and slopes, slides along walls and passes through nothing.
/// Whatever hangs below the object in the scene is no obstacle to it. Write the transform to teleport.
///
/// The capsule only moves. Contacts are made by a BoxCollider on the same object, which should be wider. They start
/// when the box meets a thing and end once it is clearly away again. Static scenery is felt above knee height only, so
/// floors, ramps and steps raise nothing; things with a RigidBody, and colliders that ask for it, are also felt
/// underfoot. The object's own RigidBody, if it has one, is never moved by the simulation. It lends its mass to the
/// box, which nudges loose things aside.
class CharacterController final : public Component {
public:
    static constexpr float kStepHeight = 0.35f;
    static constexpr float kMaxSlopeDeg = 50;

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    void SetRadius(float radius) { _radius = radius; }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

    /// Goes as far along `displacement` as it can. Meant for FixedUpdate; does nothing while disabled.
    void Move(Vec3 displacement);

    /// Whether the last Move ended on ground that can be stood on.
    bool IsGrounded() const { return _grounded; }

    /// The world height of the capsule's lower tip.
    float FeetHeight() const;

    /// What the last physics step asked for, in units a second, whether or not something was in the way.
    Vec3 WantedVelocity() const { return _wantedVelocity; }

    /// From the object's position to where this frame shows it: between two physics steps, and easing over stairs.
    Vec3 DrawOffset() const;

    /// Called by the simulation, after the scripts have made their moves.
    void FinishStep();

    void Load(const Properties& settings) override;

private:
    void OnCreate() override;
    void OnDisable() override { _grounded = false; }
    void OnDestroy() override;

    float WorldRadius() const;
    float WorldHeight() const;

    float _height = 2;
    float _radius = 0.5f;
    Vec3 _center{0};
    bool _grounded = false;

    /// Where the last Move left the object and its feet. Anything else means that it was put somewhere, or resized.
    Vec3 _restPosition{0};
    float _restFeetHeight = 0;

    Vec3 _wanted{0};
    Vec3 _travelled{0};
    Vec3 _wantedVelocity{0};
    Vec3 _lastStepTravel{0};

    /// How far the drawn figure still lies above its true height, after a step up or down.
    float _stairLag = 0;
};

}  // namespace engine
