#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "kit/motion.h"
#include "motions/stance.h"

namespace art::motions {

/// The stance at each phase from 0 to 1.
using Timeline = std::function<Stance(float phase)>;

/// Flows through the keys, and eases wherever a value turns back or rests. The first is at phase 0. Unless the last
/// is at 1, the timeline closes on the first again.
Timeline Keys(std::vector<Key<Stance>> keys);

/// There and back, `times` over.
Timeline Swing(const Stance& from, const Stance& to, int times = 1);

/// The keys on one side, then mirrored on the other. Their phases span the first half.
Timeline BothWays(std::vector<Key<Stance>> keys);

/// A pose that is held, breathing.
Timeline Hold(const Stance& stance);

/// Winds up, snaps into `pose` with a little overshoot, and holds it for most of the time.
Timeline Strike(const Stance& windUp, const Stance& pose);

struct Gait {
    float stride;  ///< How far a foot gets in front of the hips and behind them.
    float footLift;
    float groundShare;  ///< Of the cycle that a foot spends on the ground. Below a half is a run.
    float hipsY;
    float leanDeg = 2;
    float armSwingDeg = 22;
    float elbowDeg = 14;
    float armSpread = 0.28f;
    float fistCurl = 0.3f;
};

/// Two steps on the spot.
Timeline Steps(const Gait& gait);

/// The same legs under another trunk and arms, which swing to `upperBody`'s mirror image and back.
Timeline Steps(const Gait& gait, const Stance& upperBody);

enum class Plays { Looped, Once };

struct Motion {
    std::string_view name;
    float lengthSec;
    Timeline timeline;
    Plays plays = Plays::Looped;
};

/// `skeleton` is a student's. Only the bones that all three rigs share are moved, and the hair.
Clip Perform(const Model& skeleton, const Motion& motion);

}  // namespace art::motions
