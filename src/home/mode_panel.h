#pragma once

// The panel that chooses who populates the game, and whether they all attack.
namespace EditManager {

/// Binds its buttons, and the one that opens it.
void InitModePanel();
void ShowMode();

/// Shows the panel as it is, and stripped of its choices as the view that waits for a game to start.
void ShowDifficulty();
void ShowWaitingView();

}  // namespace EditManager
