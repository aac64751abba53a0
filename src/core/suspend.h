#pragma once

#include <cstdint>

#include "core/types.h"

// Losing and regaining the player's attention: the app in the background, or an ad in front.
namespace Com {

/// Starts set, so a suspension before the first resume notice only notes the time.
inline bool _isSuspended = true;

/// Unix seconds; 0 until the first suspension.
inline std::int64_t _suspendStartSec = 0;

void OnSuspend();
void OnResume();

/// Stops a running game behind the "PAUSE" dialog, if the player was away long enough.
void ShowPause();

/// Stops time, and makes a resume leave it stopped for as long as `dialog` exists.
void HoldTimeBehind(ObjectHandle dialog);

/// The time scale: 0 and 1.
void Pause();
void Resume();

}  // namespace Com
