#pragma once

#include "motions/timeline.h"

namespace art::motions {

/// The clips behind the states that every human has. Each student has a set of their own.
std::vector<Motion> RoleMotions();
/// The second punch and kick, and the hug, which the game loads by path.
std::vector<Motion> ExtraRoleMotions();

// The motion panel's.
std::vector<Motion> EverydayMotions();
std::vector<Motion> SportMotions();
std::vector<Motion> DanceMotions();
std::vector<Motion> PoseMotions();
std::vector<Motion> PretendMotions();

// Limbs and stances that many motions share.
inline constexpr Vec3 kUp{0, 1, 0}, kDown{0, -1, 0}, kAhead{0, 0, 1}, kBack{0, 0, -1}, kIn{-1, 0, 0}, kOut{1, 0, 0};

inline const Arm kOnHip = HandAt({0.2f, 0.98f, 0.02f}, {1, 0, -0.3f}).Palm(kBack).Flex(-25).Fist();
inline const Arm kBehindBack = HandAt({0.07f, 0.92f, -0.17f}, {1, 0, -0.5f}).Palm(kBack);
inline const Arm kGuard = HandAt({0.13f, 1.22f, 0.25f}).Palm(kIn).Fist();
inline const Arm kChambered = HandAt({0.19f, 1.02f, 0.04f}, {0.3f, 0, -1}).Palm(kUp).Fist();
inline const Arm kRaised = Straight({0.55f, 1, 0.1f}).Palm(kAhead).Open();
inline const Arm kSpread = Straight({1, -0.05f, 0}).Open();
inline const Arm kOnLap = HandAt({0.11f, 0.96f, 0.2f}).Palm(kDown).Flex(25);
inline const Arm kPraying = HandAt({0.035f, 1.13f, 0.2f}, {1, -0.8f, 0}).Palm(kIn).Flex(55).Open();

inline const Stance kWideStand = kStand.Both(Foot(0.22f, 0).Splay(18));
inline const Stance kHorseStance = kStand.Hips(0.66f).Both(Foot(0.32f, 0).Splay(35));
inline const Stance kSquat =
    kStand.Hips(0.3f, -0.14f).Pelvis(22).Spine(16).Head(-30).Both(Foot(0.17f, 0.04f).Splay(28));
inline const Stance kOnChair = kStand.Hips(0.54f, -0.03f).Both(Foot(0.085f, 0.37f)).Both(kOnLap);
inline const Stance kKneeling = kStand.Hips(0.235f, -0.08f).Both(Foot(0.075f, -0.08f).Pitch(160)).Both(kOnLap);
inline const Stance kCrossLegged = kStand.Hips(0.15f)
                                       .Left(Foot(-0.06f, 0.2f).Pitch(50).Splay(-65).KneeOut(84))
                                       .Right(Foot(-0.06f, 0.31f).Pitch(50).Splay(-65).KneeOut(84));
inline const Stance kOnAllFours =
    kStand.Hips(0.46f, -0.2f).Pelvis(86).Head(-55).Both(Foot(0.11f, -0.5f).Pitch(155)).PlantBoth({0.17f, 0, 0.26f});

}  // namespace art::motions
