#pragma once

namespace Btn {

/// Binds the home scene's buttons, and locks those that the player has not played enough for.
void InitEditBtn();

}  // namespace Btn

namespace EditManager {

/// Puts the shop's tabs in the place of the header's other buttons, or takes them away. Clothes and hair are offered
/// for students only.
void ShowTab(bool isOn);

}  // namespace EditManager
