#pragma once

#include "kit/math.h"

// The language of key poses. Limbs are described as if on the right side, so that x always points away from the body
// and one description serves both. Angles are the degrees of Euler(): x bends forward, y turns right, z leans left.
namespace art::motions {

/// An arm, in the chest's space: it rides on whatever the trunk does.
struct Arm {
    Vec3 upper{0.27f, -1, -0.03f};  ///< Directions, of any length.
    Vec3 fore{0.24f, -1, 0.2f};
    float twistDeg = 0;
    float flexDeg = 0;  ///< Bends the hand back.
    float pointerCurl = 0.15f;
    float fingerCurl = 0.25f;

    Arm Palm(Vec3 facing) const;
    Arm Flex(float degrees) const;
    Arm Fist() const { return Curl(1, 1); }
    Arm Open() const { return Curl(0, 0); }
    Arm Point() const { return Curl(0, 1); }
    Arm Claw() const { return Curl(0.5f, 0.5f); }
    Arm Curl(float pointer, float fingers) const;
};

inline Arm Straight(Vec3 direction) { return {direction, direction}; }

/// The wrist at `place` on a figure that stands upright. Its mouth is at (0, 1.38, 0.16).
Arm HandAt(Vec3 place, Vec3 elbowDirection = {0.7f, -1, -0.3f});

/// A leg, by where its foot is in the model's space.
struct Leg {
    Vec3 foot{0.088f, 0, 0};  ///< Below the ankle; y is the clearance of the shoe's lowest point.
    float pitchDeg = 0;       ///< Points the toes down.
    float toeOutDeg = 5;
    float kneeOutDeg = 4;

    Leg Pitch(float degrees) const { return {foot, degrees, toeOutDeg, kneeOutDeg}; }
    Leg Splay(float degrees) const { return {foot, pitchDeg, degrees, degrees}; }
    Leg KneeOut(float degrees) const { return {foot, pitchDeg, toeOutDeg, degrees}; }
};

inline Leg Foot(float x, float z) { return {{x, 0, z}}; }
inline Leg Foot(float x, float y, float z) { return {{x, y, z}}; }

/// A whole body. It holds nothing but floats, so that keys can be blended number by number.
struct Stance {
    Vec3 hips{0, 0.848f, 0};  ///< They sink by themselves when a foot on the ground would be out of reach.
    Vec3 pelvisDeg{0}, spineDeg{0}, headDeg{0};
    Arm leftArm, rightArm;
    Leg leftLeg, rightLeg;
    Vec3 tumbleDeg{0};    ///< Turns the finished pose about the hips: for lying, rolling and spinning.
    float clearance = 0;  ///< Of the lowest part of the body.
    float settles = 1;    ///< 0 leaves the body higher than `clearance` if the pose puts it there.
    float windDeg = 0;    ///< Blows the hair back.

    Stance Hips(float y, float z = 0, float x = 0) const { return With(&Stance::hips, Vec3(x, y, z)); }
    Stance Pelvis(float x, float y = 0, float z = 0) const { return With(&Stance::pelvisDeg, Vec3(x, y, z)); }
    Stance Spine(float x, float y = 0, float z = 0) const { return With(&Stance::spineDeg, Vec3(x, y, z)); }
    Stance Head(float x, float y = 0, float z = 0) const { return With(&Stance::headDeg, Vec3(x, y, z)); }
    Stance Tumble(float x, float y = 0, float z = 0) const { return With(&Stance::tumbleDeg, Vec3(x, y, z)); }
    Stance Air(float height) const { return With(&Stance::clearance, height); }
    Stance Loose() const { return With(&Stance::settles, 0.0f); }
    Stance Wind(float degrees) const { return With(&Stance::windDeg, degrees); }

    Stance Left(const Arm& arm) const { return With(&Stance::leftArm, arm); }
    Stance Right(const Arm& arm) const { return With(&Stance::rightArm, arm); }
    Stance Both(const Arm& arm) const { return Left(arm).Right(arm); }
    Stance Left(const Leg& leg) const { return With(&Stance::leftLeg, leg); }
    Stance Right(const Leg& leg) const { return With(&Stance::rightLeg, leg); }
    Stance Both(const Leg& leg) const { return Left(leg).Right(leg); }

    /// Puts a palm flat on a place in the model's space, fingers along z. Pose the trunk first.
    Stance PlantRight(Vec3 place) const;
    Stance PlantLeft(Vec3 place) const { return Mirror().PlantRight(place).Mirror(); }
    Stance PlantBoth(Vec3 place) const { return PlantLeft(place).PlantRight(place); }

    Stance Mirror() const;
    /// The whole figure moved along z, feet and all.
    Stance Shift(float z) const;

private:
    template <class Value>
    Stance With(Value Stance::*field, const Value& value) const {
        Stance changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// The turns of the upper arm and the forearm from the right side's T-pose, in the chest's space.
Quat UpperArmTurn(const Arm& arm);
Quat ForearmTurn(const Arm& arm);

inline constexpr Stance kStand{};

}  // namespace art::motions
