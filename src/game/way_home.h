#pragma once

// The two ways out of a game. Each may pass through an ad.
namespace Btn {

/// From the game-over panel.
void GoHome();

/// From a running game, after asking.
void Retire();

}  // namespace Btn
