#pragma once

// The snapshot of a running game: the player's place, HP, drink and load, and the bosses.
namespace Com {

/// Writes the snapshot (in the game scene only) or, with `isRem`, deletes it.
void SaveTemp(bool isRem = false);
inline void RemoveTemp() { SaveTemp(true); }

/// Applies the snapshot, which stays stored.
void ResumeTemp();

void SaveTempReward(int coin, int gem);
void RemoveTempReward();

}  // namespace Com
