#pragma once

#include "core/types.h"

namespace GameManager {

/// All that follows from an entry of the panel that is a clip: the pose, the camera and what it does to those around.
void PerformMotion(std::string_view key);

/// Holds the player, and the humans it carries, in the motion `key`.
void tInitMotion(std::string_view key, bool isHumanOnly, std::string_view questKey);

/// Brings a human avatar's camera down for a motion near the floor, or back up.
void SetCameraLow(bool isLow);

}  // namespace GameManager
