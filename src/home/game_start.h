#pragma once

// The way into a game: a video, or the "NEXT" button when that does not end in time, and then the loading panel.
namespace EditManager {

/// Binds the start button.
void InitBtn();

void ShowGameLoadBanner();

/// Leaves for the game scene. Only the first call of a visit does anything.
void LoadGameScene();

}  // namespace EditManager
