#pragma once

// Sharing a picture of the game, which pays once a day.
namespace Btn {

/// Both take the picture without their controls, and bring those back.
void ShareScreenshot();
void ShareGameOver();

/// Shares the screen as it is, for no reward.
void OnShare();

}  // namespace Btn
