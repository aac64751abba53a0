#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

/// Directions and the anchor are in the space of the joint's own object. Angles are degrees from the pose that the two
/// bodies have when the joint is added.
struct JointSettings {
    Vec3 anchor{0};
    Vec3 twistAxis = kRight;
    Vec3 swingAxis = kUp;
    float lowTwistDeg = -20;
    float highTwistDeg = 70;

    /// Either way about `swingAxis`, and about the axis square to both.
    float swing1Deg = 40;
    float swing2Deg = 40;
};

/// A ball joint with limits, which hangs the RigidBody of its object on another. The two do not collide.
class CharacterJoint final : public Component {
public:
    explicit CharacterJoint(Handle<RigidBody> connected, const JointSettings& settings = {})
        : _connected(connected), _settings(settings) {}

    Handle<RigidBody> Connected() const { return _connected; }
    const JointSettings& Settings() const { return _settings; }

    /// The joint's place and axes (x twists, y swings) in the space of its own object, and of the connected one.
    const Pose& OwnFrame() const { return _ownFrame; }
    const Pose& ConnectedFrame() const { return _connectedFrame; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<RigidBody> _connected;
    JointSettings _settings;
    Pose _ownFrame;
    Pose _connectedFrame;
};

}  // namespace engine
