#pragma once

#include "core/types.h"

namespace GameManager {

void UpdateDailyMission();

/// Pays the mission when `placeKey` is its goal.
void CheckDailyMission(std::string_view placeKey);

void InitBBS();
void Init_PresentMyHome();

}  // namespace GameManager
