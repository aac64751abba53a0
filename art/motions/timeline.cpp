/*
 * Turns lists of key stances into functions of phase. Keys closes the list into a loop, unpacks
 * the stances into plain floats once, and returns a closure in which Blend finds the stretch
 * around the phase and runs a cubic through every float. Swing, BothWays, Hold and Strike only
 * arrange keys and end in Keys. Steps computes a gait directly from the phase instead, and its
 * second form puts those legs under a swinging trunk.
 */
#include "motions/timeline.h"

#include <algorithm>
#include <bit>

namespace art::motions {
namespace {

using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

Numbers NumbersOf(Stance stance) {
    // Directions may have any length, so they are brought to length 1 first; otherwise the longer
    // of two keys would pull the blend towards itself.
    for (Arm* arm : {&stance.leftArm, &stance.rightArm}) {
        arm->upper = glm::normalize(arm->upper);
        arm->fore = glm::normalize(arm->fore);
    }
    return std::bit_cast<Numbers>(stance);
}

/// The slope at a key between two stretches. It never carries the curve past a key.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Stance Blend(const std::vector<Key<Numbers>>& keys, float phase) {
    const int stretches = static_cast<int>(keys.size()) - 1;
    // Finds the last key at or before the phase, but never the final one, which has no stretch
    // after it: with keys at 0, 0.5 and 1, phase 1 gives 1, not 2. Phases must rise strictly, or
    // the span to divide by is 0, and `phase` must not lie before the first key.
    const int now =
        std::min<int>(std::ranges::upper_bound(keys, phase, {}, &Key<Numbers>::phase) - keys.begin(), stretches) - 1;
    const float span = keys[now + 1].phase - keys[now].phase, t = (phase - keys[now].phase) / span;
    Numbers blended;
    for (std::size_t i = 0; i < blended.size(); ++i) {
        const auto slope = [&](int stretch) {
            // Wraps round, so the slope at phase 0 also takes in the last stretch and the loop
            // closes without a kink.
            const int at = (stretch + stretches) % stretches;
            return (keys[at + 1].value[i] - keys[at].value[i]) / (keys[at + 1].phase - keys[at].phase);
        };
        const float leaving = SlopeBetween(slope(now - 1), slope(now)),
                    arriving = SlopeBetween(slope(now), slope(now + 1));
        blended[i] = glm::mix(keys[now].value[i], keys[now + 1].value[i], t * t * (3 - 2 * t)) +
                     span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    return std::bit_cast<Stance>(blended);
}

Leg Stride(const Gait& gait, float phase) {
    const bool runs = gait.groundShare < 0.5f;
    const float front = gait.stride * (runs ? 0.75f : 0.95f), back = -gait.stride * (runs ? 1.15f : 1);
    const float heelDeg = -gait.stride * (runs ? 20 : 60), toeDeg = gait.stride * 110;
    if (phase < gait.groundShare) {
        const float share = phase / gait.groundShare;
        return Foot(0.075f, glm::mix(front, back, share))
            .Pitch(Eased(share, {{0, heelDeg}, {0.25f, 0}, {0.55f, 0}, {1, toeDeg}}));
    }
    const float share = (phase - gait.groundShare) / (1 - gait.groundShare), overshoot = runs ? 1.22f : 1.03f;
    const float z = Eased(share, {{0, back}, {0.12f, back * overshoot}, {0.86f, front * overshoot}, {1, front}});
    // The power brings the top of the lift early, to a share of about 0.37, soon after the foot
    // leaves the ground, and still gives 0 at both ends.
    const float y = gait.footLift * std::sin(kPi * std::pow(share, 0.7f));
    return Foot(0.08f, y, z)
        .Pitch(Eased(share, {{0, toeDeg}, {0.25f, toeDeg * (runs ? 2.4f : 1.2f)}, {0.9f, heelDeg}}));
}

Arm SwingingArm(const Gait& gait, float forward) {
    // With the default 22 and 14, an arm fully ahead has its upper part at 19.2 degrees and its
    // forearm at 36; fully behind, they are at -24.8 and -13.6.
    const float swingDeg = gait.armSwingDeg * forward - gait.elbowDeg * 0.2f;
    const auto direction = [](float x, float degrees) { return Euler({-degrees, 0, 0}) * Vec3(x, -1, 0); };
    const float inward = gait.elbowDeg / 300 * (1 + forward * 0.5f);
    return Arm{direction(gait.armSpread, swingDeg),
               direction(gait.armSpread - inward, swingDeg + gait.elbowDeg * (1 + 0.2f * forward))}
        .Curl(gait.fistCurl, gait.fistCurl);
}

}  // namespace

Timeline Keys(std::vector<Key<Stance>> keys) {
    if (keys.back().phase < 1) keys.push_back({1, keys.front().value});
    std::vector<Key<Numbers>> numbers;
    for (const auto& [phase, stance] : keys) numbers.push_back({phase, NumbersOf(stance)});
    return [numbers](float phase) { return Blend(numbers, phase); };
}

Timeline Swing(const Stance& from, const Stance& to, int times) {
    return [once = Keys({{0, from}, {0.5f, to}}), times](float phase) { return once(glm::fract(phase * times)); };
}

Timeline BothWays(std::vector<Key<Stance>> keys) {
    // The count is taken before the list grows. Phases must stay below 0.5, or the mirrored keys
    // would no longer follow in rising order.
    for (std::size_t i = 0, count = keys.size(); i < count; ++i)
        keys.push_back({keys[i].phase + 0.5f, keys[i].value.Mirror()});
    return Keys(std::move(keys));
}

Timeline Hold(const Stance& stance) {
    Stance inhaled = stance;
    inhaled.spineDeg.x -= 2.5f;
    inhaled.headDeg += Vec3(1.5f, 0, 1.5f);
    return Swing(stance, inhaled);
}

Timeline Strike(const Stance& windUp, const Stance& pose) {
    Stance overshot = pose;
    overshot.hips.y -= 0.025f;
    overshot.spineDeg *= 1.25f;
    overshot.headDeg *= 1.3f;
    return Keys(
        {{0, windUp}, {0.08f, windUp}, {0.2f, overshot}, {0.3f, pose}, {0.55f, Hold(pose)(0.5f)}, {0.84f, pose}});
}

Timeline Steps(const Gait& gait) {
    return [gait](float phase) {
        const bool runs = gait.groundShare < 0.5f;
        const float rightAhead = Wave(phase + (runs ? 0.33f : 0.25f)),
                    onRight = Wave(phase + 0.25f - gait.groundShare / 2);
        const float bounce = (runs ? -0.036f : 0.016f) * Wave(2 * phase + 0.25f - gait.groundShare);
        const float twistDeg = gait.stride * 24 * rightAhead;
        // Pelvis, spine and head twist by -1, 2.1 and -0.9 parts, so the chest counters the pelvis
        // while the head keeps only 0.2 of the twist.
        return kStand.Loose()
            .Hips(gait.hipsY + bounce, 0, 0.012f * onRight)
            .Pelvis(gait.leanDeg * 0.6f, -twistDeg, 1.5f * onRight)
            .Spine(gait.leanDeg * 0.4f, twistDeg * 2.1f, -2.5f * onRight)
            .Head(-gait.leanDeg * 0.8f, -twistDeg * 0.9f)
            .Right(Stride(gait, phase))
            .Left(Stride(gait, glm::fract(phase + 0.5f)))
            .Right(SwingingArm(gait, -rightAhead))
            .Left(SwingingArm(gait, rightAhead))
            .Wind(runs ? 26 : 3);
    };
}

Timeline Steps(const Gait& gait, const Stance& upperBody) {
    return [legs = Steps(gait), upper = Swing(upperBody, upperBody.Mirror())](float phase) {
        const Stance below = legs(phase);
        // The hips' height and sideways sway come from the gait, because the feet were placed to
        // suit them; only their z is the trunk's own.
        return upper(phase)
            .Loose()
            .Hips(below.hips.y, upper(phase).hips.z, below.hips.x)
            .Left(below.leftLeg)
            .Right(below.rightLeg)
            .Wind(below.windDeg);
    };
}

}  // namespace art::motions
