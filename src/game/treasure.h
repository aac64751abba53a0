#pragma once

namespace GameManager {

/// Once a second: brings out a chest when the player has walked enough.
void PopTakara();

/// A defeated animal may leave something behind.
void CheckDropItem(NPC& npc);

}  // namespace GameManager
