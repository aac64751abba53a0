#pragma once

#include "core/types.h"

// The first finger. Positions are pixels from the bottom left corner.
namespace Com {

/// A touch that has just begun reads like no touch.
enum class TouchPhase { None, Moved, Stationary, Ended };

inline Vec3 _prebTouchPos{0};

TouchPhase GetTouch();
bool IsTap();

/// Zero while no finger is down.
Vec3 GetTouchPosition();
Vec3 GetTouchPositionDiff();

}  // namespace Com
