#pragma once

namespace GameManager {

/// Starts the game's heartbeat: once a second, the town's passers-by, the snack break, the chest and the place.
void InitInterval();

}  // namespace GameManager
