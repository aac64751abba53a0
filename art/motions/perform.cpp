/*
 * Turns a motion's timeline into a sampled clip. For each sampled phase, Perform asks the timeline
 * for a stance and lets a Puppet write it into the posture: trunk first, then limbs, then the
 * tumble and the height above the ground, and hair last. The hair depends on how the head moved a
 * moment earlier, so Perform also poses throwaway puppets at two earlier phases. Limbs are
 * described as if on the right, and Side mirrors them for the left.
 */
#include <algorithm>

#include "motions/timeline.h"
#include "people/figure/skeleton.h"

// Turns stances into the rotations of bones.
namespace art::motions {
namespace {

using people::kAnkle;
using people::kHipJoint;

// The reach of a straight leg, from hip joint to ankle; HighestHips relies on it.
constexpr float kLegM = kHipJoint.y - kAnkle.y;
constexpr float kHairLagSec = 0.1f;

/// A ball that must stay above the ground, in a bone's space.
struct Probe {
    const char* bone;
    Vec3 center;
    float radius;
};

// clang-format off
constexpr Probe kTrunkProbes[] = {{"Hips", {0, 0, 0}, 0.115f}, {"Spine2", {0, 0.14f, 0}, 0.11f}, {"Head", {0, 0.11f, 0}, 0.195f}};
// Bone names lack "Left" or "Right" here and in kLimbProbes; LowestPoint puts the side in front.
constexpr Probe kShoeProbes[] = {{"Foot", {0, -0.06f, -0.045f}, 0.02f}, {"Foot", {0, -0.06f, 0.135f}, 0.02f}, {"Foot", {0, 0, 0}, 0.05f}};
constexpr Probe kLimbProbes[] = {{"Leg", {0, 0, 0}, 0.065f}, {"ForeArm", {0, 0, 0}, 0.05f}, {"Hand", {0, 0, 0}, 0.03f}, {"HandFingers2", {0, 0, 0}, 0.02f}};
// clang-format on

struct Side {
    std::string name;
    float sign;

    Vec3 operator()(Vec3 onRight) const { return onRight * Vec3(sign, 1, 1); }
    // Mirroring across x keeps a turn about x and reverses turns about y and z.
    Quat operator()(Quat onRight) const { return {onRight.w, onRight.x, onRight.y * sign, onRight.z * sign}; }
};

const Side kLeft{"Left", -1}, kRight{"Right", 1};

Quat FootTurn(const Leg& leg) { return Euler({leg.pitchDeg, leg.toeOutDeg, 0}); }

Vec3 AnkleOf(const Leg& leg) {
    float drop = 0;
    // Finds how far the ankle must rise for the lowest ball of the shoe to rest at the foot's
    // height. A level foot gives 0.02 + 0.06 = 0.08; pitching it makes the heel or toe ball
    // decide.
    for (const Probe& probe : kShoeProbes) drop = std::max(drop, probe.radius - (FootTurn(leg) * probe.center).y);
    return leg.foot + Vec3(0, drop, 0);
}

/// The highest the hips may be for `leg` to reach its foot. The limit fades as the foot leaves the ground.
float HighestHips(const Stance& stance, const Leg& leg, const Side& side) {
    const Vec3 joint = Euler(stance.pelvisDeg) * side(kHipJoint - people::kHips);
    const Vec3 ankle = side(AnkleOf(leg)), gap = stance.hips + joint - ankle;
    // By Pythagoras, the further the foot is to the side, the less height the leg has left. The
    // floor of 0.01 keeps the root real when the foot is out of reach, and leaves a rise of 0.1.
    const float rise = std::sqrt(std::max(kLegM * kLegM - gap.x * gap.x - gap.z * gap.z, 0.01f));
    // The last term is the fading: a foot at 0.1 allows 0.04 more height, one at 0.5 a whole 1.
    return ankle.y + rise - joint.y + 4 * leg.foot.y * leg.foot.y;
}

class Puppet {
public:
    Puppet(const Model& skeleton, Posture& posture) : _skeleton(skeleton), _posture(posture) {}

    // The order matters. PoseLeg reads where the thigh is, so the trunk comes first. The tumble
    // turns the hips with all that hangs from them, so limbs are set as for an upright body. The
    // ground is measured last, on the finished pose.
    void Take(const Stance& stance) {
        PoseTrunk(stance);
        PoseArm(stance.leftArm, kLeft);
        PoseArm(stance.rightArm, kRight);
        PoseLeg(stance.leftLeg, stance, kLeft);
        PoseLeg(stance.rightLeg, stance, kRight);
        _posture.Turn(Bone("Hips"), stance.tumbleDeg);

        const float rise = stance.clearance - LowestPoint();
        // A body that is too low is lifted in full; one too high comes down by the share
        // `settles`. With a clearance of 0, a lowest point of -0.05 lifts by 0.05, while 0.1 with
        // `settles` at 0.5 lowers by 0.05.
        _posture.Move(Bone("Hips"), {0, rise > 0 ? rise : rise * stance.settles, 0});
    }

    Vec3 PonytailRoot() const { return _posture.Position(Bone("BackHair1")); }

    /// Lets the tails hang, blow and trail behind the head, which has just moved by `travel`.
    void SwingHair(Vec3 travel, float windDeg) {
        // The transpose of a rotation is its inverse, so this takes directions from the model's
        // space to the head's. The head must be posed already.
        const glm::mat3 toHead = glm::transpose(glm::mat3(_posture.Matrix(Bone("Head"))));
        const Vec3 pull =
            toHead * (Vec3(0, -1, -std::tan(glm::radians(windDeg)) + travel.y * 5) - travel * Vec3(4, 0, 2));
        // With the head upright and still, a wind of 35 gives 35 degrees. The absolute value keeps
        // the angle within a quarter turn when the head is upside down, and the clamp lets hair
        // swing far back but little forward.
        const float backDeg = glm::clamp(glm::degrees(std::atan2(-pull.z, std::abs(pull.y))), -12.0f, 50.0f);
        const float sideDeg = glm::clamp(glm::degrees(std::atan2(pull.x, std::abs(pull.y))), -35.0f, 35.0f);
        // Goes from 0 with the ponytail's root above 0.4 to 1 below 0.15, where the backward swing
        // gives way to a fixed angle.
        const float lying = 1 - glm::smoothstep(0.15f, 0.4f, PonytailRoot().y);
        for (const std::string tail : {"BackHair", "LeftSideHair", "RightSideHair"}) {
            const Vec3 degrees(glm::mix(backDeg, tail == "BackHair" ? -40.0f : 0.0f, lying), 0, sideDeg);
            _posture.Turn(Bone(tail + "1"), degrees * 0.6f);
            _posture.Turn(Bone(tail + "2"), degrees * 0.55f);
        }
    }

private:
    int Bone(const std::string& name) const { return _skeleton.Find(name); }

    void PoseTrunk(const Stance& stance) {
        Vec3 hips = stance.hips;
        // Hips asked for higher than either leg can reach are lowered to the lesser limit, so a
        // stance may ask for too much.
        hips.y = std::min(
            {hips.y, HighestHips(stance, stance.leftLeg, kLeft), HighestHips(stance, stance.rightLeg, kRight)});
        _posture.Move(Bone("Hips"), hips - people::kHips);
        _posture.Turn(Bone("Hips"), stance.pelvisDeg);
        for (const char* bone : {"Spine", "Spine2"}) _posture.Turn(Bone(bone), stance.spineDeg / 2.0f);
        for (const char* bone : {"Neck", "Head"}) _posture.Turn(Bone(bone), stance.headDeg / 2.0f);
    }

    void PoseArm(const Arm& arm, const Side& side) {
        const auto turn = [&](const char* bone, Quat onRight) { _posture.Turn(Bone(side.name + bone), side(onRight)); };
        // The shoulder helps only when the upper arm points above level: 20 degrees straight up,
        // none at level or below. `upper` must not be zero, as it is normalized.
        const Quat shrug = Euler({0, 0, 20 * std::max(glm::normalize(arm.upper).y, 0.0f)});
        turn("Shoulder", shrug);
        // Undoing the parent's turn keeps the arm's directions as the stance gives them, whatever
        // the shoulder does; the forearm does the same with the upper arm.
        turn("Arm", glm::inverse(shrug) * UpperArmTurn(arm));
        turn("ForeArm", glm::inverse(UpperArmTurn(arm)) * ForearmTurn(arm));
        turn("Hand", Euler({arm.twistDeg, 0, arm.flexDeg}));
        for (const char* joint : {"HandPointer1", "HandPointer2"}) turn(joint, Euler({0, 0, -92 * arm.pointerCurl}));
        for (const char* joint : {"HandFingers1", "HandFingers2"}) turn(joint, Euler({0, 0, -92 * arm.fingerCurl}));
    }

    void PoseLeg(const Leg& leg, const Stance& stance, const Side& side) {
        const int thigh = Bone(side.name + "UpLeg"), shin = Bone(side.name + "Leg"), foot = Bone(side.name + "Foot");
        const Vec3 ankle = side(AnkleOf(leg)), hinge = Euler({0, stance.pelvisDeg.y / 2, 0}) * Vec3(1, 0, 0);
        // For a leg hanging straight down and a hinge along x, this points ahead along z. It is
        // where the knee bends to, and `out` swings it towards the leg's own side.
        const Vec3 ahead = glm::normalize(glm::cross(ankle - _posture.Position(thigh), hinge));
        const float out = glm::radians(leg.kneeOutDeg);
        _posture.Reach(thigh, shin, foot, ankle, ahead * std::cos(out) + hinge * side.sign * std::sin(out));

        // Reach() leaves the foot level; its own turn is wanted in the model's space too.
        const Quat aboveFoot = glm::quat_cast(_posture.Matrix(shin));
        _posture.Turn(foot, glm::inverse(aboveFoot) * side(FootTurn(leg)) * aboveFoot);
    }

    float LowestPoint() const {
        // Starts above anything a probe can reach, so the first ball replaces it.
        float lowest = 1e9f;
        const auto feel = [&](std::span<const Probe> probes, const std::string& side) {
            for (const Probe& probe : probes) {
                lowest = std::min(lowest,
                                  (_posture.Matrix(Bone(side + probe.bone)) * Vec4(probe.center, 1)).y - probe.radius);
            }
        };
        feel(kTrunkProbes, "");
        for (const Side& side : {kLeft, kRight}) {
            feel(kShoeProbes, side.name);
            feel(kLimbProbes, side.name);
        }
        return lowest;
    }

    const Model& _skeleton;
    Posture& _posture;
};

}  // namespace

Clip Perform(const Model& skeleton, const Motion& motion) {
    const bool loops = motion.plays == Plays::Looped;
    const auto ponytailRootAt = [&](float phase) {
        Posture posture(skeleton);
        Puppet puppet(skeleton, posture);
        // Looks back before the start: a loop wraps, so -0.05 reads 0.95, while a clip that plays
        // once stays at its first stance and its hair starts without travel.
        puppet.Take(motion.timeline(loops ? glm::fract(phase) : std::max(phase, 0.0f)));
        return puppet.PonytailRoot();
    };
    return SampleClip(skeleton, std::string(motion.name), motion.lengthSec, loops, [&](Posture& posture, float phase) {
        const Stance stance = motion.timeline(phase);
        // Phase runs over the whole clip, so seconds are divided by its length: 0.1 s of a 2 s
        // clip is 0.05. The length must not be zero.
        const float lag = kHairLagSec / motion.lengthSec;
        Puppet puppet(skeleton, posture);
        puppet.Take(stance);
        // The travel covers one lag, from one and a half lags ago to half a lag ago, which makes
        // the hair trail the head.
        puppet.SwingHair(ponytailRootAt(phase - lag / 2) - ponytailRootAt(phase - lag * 1.5f), stance.windDeg);
    });
}

}  // namespace art::motions
