#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Actor;
}

/// The world axes along and about which a body may not move.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// Makes its object, with the colliders on and below it, fall, slide and tumble.
///
/// The object's transform is the body's pose: write it to move the body, at any time. A body that is kinematic or
/// wholly frozen moves in that way only, so it follows a parent exactly. Every other body is called loose. Loose
/// bodies that hang below one outermost body, as the limbs of a rag-doll do, pass through each other and through it.
class RigidBody final : public Component {
public:
    float Mass() const { return _mass; }
    void SetMass(float mass);

    void SetGravity(bool gravity) { Change(_gravity, gravity); }

    /// The share of its speed that the body loses in a second, for small values.
    void SetDrag(float drag) { Change(_drag, drag); }
    void SetAngularDrag(float drag) { Change(_angularDrag, drag); }

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { Change(_kinematic, kinematic); }

    void SetFreeze(Freeze freeze) { Change(_freeze, freeze); }

    bool IsLoose() const { return !_kinematic && _freeze != Freeze::All; }

    /// Units and radians a second. Switching the object off brings the body to rest.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// Acts during the next physics step only. It is dropped while game time stands still.
    void AddForce(Vec3 force);

    /// A force away from `origin` that fades from `strength` there to nothing at `radius`.
    void AddExplosionForce(float strength, Vec3 origin, float radius);

    void Load(const Properties& settings) override;

private:
    friend class physics::Actor;

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        _settingsChanged = true;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _gravity = true;
    bool _kinematic = false;
    Freeze _freeze = Freeze::None;

    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    Vec3 _force{0};

    // What the simulation has yet to hear of.
    bool _settingsChanged = false;
    bool _motionChanged = false;
};

}  // namespace engine
