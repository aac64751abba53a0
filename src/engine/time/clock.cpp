#include "engine/time/clock.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// After a stall the game slows down rather than owing so many physics steps that the next frame stalls too.
constexpr double kMaxGameDeltaSec = 0.1;

}  // namespace

void Clock::BeginFrame(double realDeltaSec) {
    const double deltaSec = std::min(realDeltaSec, kMaxGameDeltaSec) * _scale;
    ++_frameCount;
    _realSec += realDeltaSec;
    _gameSec += deltaSec;
    _unsimulatedSec += deltaSec;
    _realDeltaSec = static_cast<float>(realDeltaSec);
    _deltaSec = static_cast<float>(deltaSec);
}

void Clock::BeginStillFrame(double realDeltaSec) {
    const float scale = std::exchange(_scale, 0);
    BeginFrame(realDeltaSec);
    _scale = scale;
}

bool Clock::TakePhysicsStep() {
    if (_unsimulatedSec < kPhysicsStepSec) return false;
    _unsimulatedSec -= kPhysicsStepSec;
    return true;
}

}  // namespace engine
