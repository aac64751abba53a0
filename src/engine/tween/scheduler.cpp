/*
 * Owns the running tweens and delayed calls and moves them on once per Update. Ending one only
 * retires it; storage is freed after the pass, so callbacks may add or kill tweens while it runs.
 * An index by target finds the tweens to replace or kill, through handles that do not own them.
 */
#include "engine/tween/scheduler.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Thirty frames of 1/30 s must make a full second, whichever way they round.
constexpr double kToleranceSec = 1e-5;

/// Where a tween stands after `cycles` times its duration. A whole number gives the end of that cycle.
float FractionAfter(const TweenState& tween, double cycles) {
    // At 2.0 cycles this gives cycle 1 and fraction 1, the end of the second cycle and not the
    // start of a third; 2.25 gives cycle 2 and 0.25.
    const double cycle = std::max(std::ceil(cycles) - 1, 0.0);
    const auto fraction = static_cast<float>(cycles - cycle);
    const bool runsBack = tween.loop == Tween::Loop::Yoyo && std::fmod(cycle, 2) == 1;
    return Eased(tween.ease, runsBack ? 1 - fraction : fraction);
}

void Advance(TweenState& tween, const Clock& clock) {
    // No owner means unbound; an owner that is set but gone ends the tween without its callback.
    if (tween.owner && !*tween.owner) tween.Retire();
    if (!tween.IsAlive() || tween.isPaused) return;

    tween.elapsedSec += tween.usesRealTime ? clock.RealDeltaSec() : clock.DeltaSec();
    if (tween.elapsedSec < -kToleranceSec) return;

    // With a duration of 0 even an endless tween is done at once, which keeps the division below
    // from meeting 0.
    const bool isEndless = tween.loopCount == Tween::kForever && tween.durationSec > 0;
    const int cycleCount = std::max(tween.loopCount, 1);
    const bool isDone = !isEndless && tween.elapsedSec + kToleranceSec >= double{tween.durationSec} * cycleCount;
    if (tween.apply) {
        const float fraction = FractionAfter(tween, isDone ? cycleCount : tween.elapsedSec / tween.durationSec);
        RunGuarded([&] { tween.apply(fraction); });
    }
    if (!isDone || !tween.IsAlive()) return;

    // Retired first, so the callback already sees it as ended. The owner is checked again because
    // apply may have destroyed it.
    tween.Retire();
    if (tween.onComplete && (!tween.owner || *tween.owner)) RunGuarded(tween.onComplete);
}

}  // namespace

// Each state is allocated on its own, so references to it survive the vector growing.
TweenState& Scheduler::Add() { return *_tweens.emplace_back(std::make_unique<TweenState>()); }

TweenState& Scheduler::Add(ObjectHandle target, std::string_view property) {
    std::vector<Handle<TweenState>>& siblings = _tweensByTarget[target];
    for (const Handle<TweenState>& sibling : siblings) {
        if (sibling && sibling->property == property) sibling->Retire();
    }
    TweenState& tween = Add();
    tween.owner = target;
    tween.property = property;
    siblings.emplace_back(tween);
    return tween;
}

void Scheduler::Kill(ObjectHandle target) {
    const auto entry = _tweensByTarget.find(target);
    if (entry == _tweensByTarget.end()) return;
    for (const Handle<TweenState>& tween : entry->second) Tween(tween).Kill();
}

void Scheduler::Update(const Clock& clock) {
    // What a callback adds waits for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) Advance(*_tweens[i], clock);

    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
    for (auto entry = _tweensByTarget.begin(); entry != _tweensByTarget.end();) {
        std::erase_if(entry->second, [](const Handle<TweenState>& tween) { return !tween; });
        entry = entry->second.empty() ? _tweensByTarget.erase(entry) : std::next(entry);
    }
}

// A call due in 2 s that ages 5 s runs once, at the next Update.
void Scheduler::Age(double realDeltaSec) {
    for (const auto& tween : _tweens) {
        if (tween->usesRealTime && !tween->isPaused) tween->elapsedSec += realDeltaSec;
    }
}

void Scheduler::Clear() {
    _tweens.clear();
    _tweensByTarget.clear();
}

}  // namespace engine
