#pragma once

#include "core/types.h"

namespace GameManager {

/// Performs a row of the motion panel; -1 repeats the last.
void doMotion(int a_i);

/// Lets a new character join in whatever the motion panel has set going.
void SetMotionNPC(NPC& npc);

/// Builds the present page of the motion panel, and takes it down again.
void ResetMotionBtn();
void destroyMotionBtns();

}  // namespace GameManager
