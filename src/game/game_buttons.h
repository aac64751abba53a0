#pragma once

namespace Btn {

/// Binds every button of the game scene, once a game.
void InitGameBtn();

}  // namespace Btn
