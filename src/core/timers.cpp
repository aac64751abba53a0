/*
 * Builds repeating timers out of single delayed calls: Begin arms the first, then Tick runs the
 * callback and has Arm schedule the next. The shared Interval carries the state from tick to tick.
 * A loop ends when its generation is stale, its count runs out or its id has left the hub's map.
 */
#include "core/timers.h"

#include "core/hub.h"
#include "engine/time/clock.h"

namespace Com {
namespace {

constexpr int kUnregistered = -1;

struct Interval {
    Action callBack;
    float sec;
    int count;
    int phase;
    int id;
};

void Arm(const std::shared_ptr<Interval>& interval);

void Tick(const std::shared_ptr<Interval>& interval) {
    if (interval->phase != _phase) return;
    engine::RunGuarded(interval->callBack);
    // Counts down after the callback, so a count of 3 gives three ticks.
    if (interval->count != -1 && --interval->count == 0) return;

    // A callback that has raised the generation itself takes its own loop along.
    interval->phase = _phase;
    Arm(interval);
}

void Arm(const std::shared_ptr<Interval>& interval) {
    const bool isRegistered = interval->id != kUnregistered;
    // A callback may have ended its own timer. Without this check the loop would go on, and the
    // assignment below would put the id back into the map.
    if (isRegistered && !(_this && _this->_setIntervalIDMap.contains(interval->id))) return;

    const Tween tick = SetTimeout([interval] { Tick(interval); }, interval->sec);
    if (isRegistered) _this->_setIntervalIDMap[interval->id] = tick;
}

void Begin(Action callBack, float sec, const IntervalOptions& options, int id) {
    const int phase = options.phase == -1 ? _phase : options.phase;
    const auto interval = std::make_shared<Interval>(Interval{std::move(callBack), sec, options.count, phase, id});
    if (options.isFirst) interval->callBack();
    Arm(interval);
}

}  // namespace

Tween SetTimeout(Action callback, float delaySec) { return engine::DelayedCall(delaySec, std::move(callback)); }

void SetInterval(Action callBack, float sec, IntervalOptions options) {
    Begin(std::move(callBack), sec, options, kUnregistered);
}

int SetInterval2(Action callBack, float sec) {
    const int id = ++_this->_setIntervalID;
    // Arm refuses an id that is not in the map, so the entry must exist before Begin.
    _this->_setIntervalIDMap[id] = Tween();
    Begin(std::move(callBack), sec, {}, id);
    return id;
}

void EndInterval(int intervalID) {
    if (!_this) return;
    if (const auto entry = _this->_setIntervalIDMap.extract(intervalID)) entry.mapped().Kill();
}

float GameTime() { return static_cast<float>(engine::Time().GameSec()); }

}  // namespace Com
