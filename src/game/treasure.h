#pragma once

namespace GameManager {

/// Once a second: brings out a chest when the player has walked enough.
void PopTakara();

}  // namespace GameManager
