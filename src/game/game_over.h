#pragma once

#include "core/types.h"

namespace GameManager {

/// `npc` is whoever won, if anyone.
void ShowGameOver(Handle<NPC> npc);

}  // namespace GameManager
