#pragma once

#include "core/types.h"
#include "game/place_map.h"

namespace GameManager {

/// The name of the last place that had one.
inline std::string _TxtPlace_text;

/// Looks where the player is and, when that is a new place, announces and counts it.
void UpdatePlaceTxt();

/// Of the high school: 1 to 3, and 4 for the roof.
int GetFloor();

/// "_F2R3": the present floor and the last classroom.
std::string GetFloorRoomTage();
void SetFloorRoomTag(ObjectHandle m);

}  // namespace GameManager
