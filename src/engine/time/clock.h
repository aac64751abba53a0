#pragma once

#include <cstdint>
#include <functional>

namespace engine {

inline constexpr float kPhysicsStepSec = 0.02f;

/// Milliseconds since 1970, UTC.
using Calendar = std::function<std::int64_t()>;

/// The three clocks. None reads the system: the host feeds in each frame's length and supplies the calendar.
class Clock {
public:
    explicit Clock(Calendar calendar) : _calendar(std::move(calendar)) {}

    /// Real time since the engine started. Constant within a frame.
    double RealSec() const { return _realSec; }
    float RealDeltaSec() const { return _realDeltaSec; }

    /// Game time, which runs at the time scale. Constant within a frame.
    double GameSec() const { return _gameSec; }
    float DeltaSec() const { return _deltaSec; }

    std::int64_t UnixMillis() const { return _calendar(); }
    std::int64_t UnixSec() const { return UnixMillis() / 1000; }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    std::uint64_t FrameCount() const { return _frameCount; }

    /// What the game asks of the host, which does the pacing.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSec) { _targetFrameRate = framesPerSec; }

    void BeginFrame(double realDeltaSec);

    /// A frame in which only real time passes, whatever the scale.
    void BeginStillFrame(double realDeltaSec);

    /// Takes one physics step out of the game time not yet simulated, or returns false when less than one is left.
    bool TakePhysicsStep();

    /// How far game time has run past the last physics step, as a fraction of a step.
    float PhysicsStepFraction() const { return static_cast<float>(_unsimulatedSec / kPhysicsStepSec); }

private:
    Calendar _calendar;
    double _realSec = 0;
    double _gameSec = 0;
    double _unsimulatedSec = 0;
    float _realDeltaSec = 0;
    float _deltaSec = 0;
    float _scale = 1;
    int _targetFrameRate = 60;
    std::uint64_t _frameCount = 0;
};

/// The running engine's clock.
Clock& Time();

}  // namespace engine
