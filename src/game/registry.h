#pragma once

#include <map>

#include "core/types.h"

// The live non-player characters. An entry may have died since the last culling: test each handle.
namespace GameManager {

inline std::vector<Handle<NPC>> _allNPCList;
inline std::map<ObjectHandle, Handle<NPC>> _allNPCMap;

/// A copy, so that characters may come and go while it is walked.
std::vector<Handle<NPC>> LivingCharas();

/// The character whose object is `m`, if any.
Handle<NPC> FindNPC(ObjectHandle m);

/// The nearest peaceful human within 5 of the player.
Handle<NPC> GetNearHuman();

/// Without `isAllAngryOff`, the bosses and the eternally angry fight on.
void EndAllAngry(bool isAllAngryOff);
bool IsAngryAnyone();

/// The object of the nearest character of any kind.
ObjectHandle GetNearChara();

void PauseAllNPC(bool isPause);

// Thinning out. Fixed and carried characters are spared.

/// Both leave respawn records.
void RemoveFarChara(int okDistance);
void RemoveAllChara();

/// Destroys the farthest for good, unless that would take half of them or more. Bosses stay.
void RemoveMaxFarChara(int max);

/// Destroys each character that `isDoomed` picks, and leaves no trace of it in the registry, among what the player
/// carries or as a boss.
void DestroyCharas(const std::function<bool(NPC&)>& isDoomed);

}  // namespace GameManager
