#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Clock;

/// A delayed call is a tween in real time with nothing to apply.
struct TweenState final : Tracked {
    using Tracked::Retire;

    std::optional<Handle<Tracked>> owner;
    std::string_view property;
    std::function<void(float)> apply;
    Action onComplete;
    double elapsedSec = 0;  ///< Negative during the delay.
    float durationSec = 0;
    int loopCount = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool usesRealTime = false;
    bool isPaused = false;
};

/// Runs the delayed calls and tweens, in the order they were made.
class Scheduler {
public:
    TweenState& Add();

    /// Adds a tween that dies with `target` and replaces its earlier one on `property`.
    TweenState& Add(ObjectHandle target, std::string_view property);

    void Kill(ObjectHandle target);
    void Update(const Clock& clock);

    /// Lets real time pass without running anything. What falls due runs at the next Update.
    void Age(double realDeltaSec);

    void Clear();

private:
    std::vector<std::unique_ptr<TweenState>> _tweens;
    std::unordered_map<ObjectHandle, std::vector<Handle<TweenState>>> _tweensByTarget;
};

Scheduler& Tweens();

}  // namespace engine
