#pragma once

#include "core/types.h"

// Once a day: reach a place without warping, and collect three gifts.
namespace GameManager {

/// Draws a new goal and returns its message, unless today's mission is cleared.
std::string UpdateDailyMission();

/// Pays the mission when `placeKey` is its goal and this game has seen no warp.
void CheckDailyMission(std::string_view placeKey);

bool IsEndDailyMission();

/// The mission's message, in the language that it was drawn in.
std::string GetDailyMission();

/// The notice board: news, the mission and a gem.
void InitBBS();

/// Puts the present in front of the player's home, unless today's is taken.
void Init_PresentMyHome();

/// The convenience store's gem.
void StartConbiniDialog();
void EndConbiniDialog();

}  // namespace GameManager
