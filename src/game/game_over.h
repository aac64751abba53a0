#pragma once

#include "core/types.h"

namespace GameManager {

/// `npc` is whoever won, if anyone; a `msg` gives another cause. There is no free revival from hunger.
void ShowGameOver(Handle<NPC> npc, const std::string& msg = {}, bool isHungry = false);

/// The retry button: pays, with a video's reward if need be, and retries.
void ShowRetryBanner();

/// Puts the player back into the game, where it fell.
void Retry();

}  // namespace GameManager
