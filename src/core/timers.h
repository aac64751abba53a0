#pragma once

#include "core/types.h"

namespace Com {

/// The scene generation. Raising it ends every repeating timer.
inline int _phase = 0;

/// Runs `callback` once after `delaySec` of real time, even across a scene change. A step that needs an object should
/// end with it: `SetTimeout(...).BindTo(object)`.
Tween SetTimeout(Action callback, float delaySec);

struct IntervalOptions {
    bool isFirst = true;  ///< Also runs once inside the call.
    int count = -1;       ///< Ticks after that; -1 for no limit.
    int phase = -1;       ///< The generation it belongs to; -1 for the present one.
};

/// Runs `callBack` every `sec` of real time until the scene generation changes.
void SetInterval(Action callBack, float sec, IntervalOptions options = {});

/// As SetInterval, but returns an id for EndInterval.
int SetInterval2(Action callBack, float sec);

/// Ignores ids that were never handed out.
void EndInterval(int intervalID);

/// Game time in seconds, for time stamps. It stands still while the game is paused.
float GameTime();

}  // namespace Com
