#pragma once

#include "core/types.h"

namespace GameManager {

/// `npc` is whoever won, if anyone.
void ShowGameOver(Handle<NPC> npc);

/// The retry button: pays, with a video's reward if need be, and retries.
void ShowRetryBanner();

/// Puts the player back into the game, where it fell.
void Retry();

void ShowLoadingGameToEdit();

}  // namespace GameManager
