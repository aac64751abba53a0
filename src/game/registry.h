#pragma once

#include <map>

#include "core/types.h"

// The live non-player characters. An entry may have died since the last culling: test each handle.
namespace GameManager {

inline std::vector<Handle<NPC>> _allNPCList;
inline std::map<ObjectHandle, Handle<NPC>> _allNPCMap;

/// The character whose object is `m`, if any.
Handle<NPC> FindNPC(ObjectHandle m);

/// The nearest peaceful human within 5 of the player.
Handle<NPC> GetNearHuman();

/// Without `isAllAngryOff`, the bosses and the eternally angry fight on.
void EndAllAngry(bool isAllAngryOff);

}  // namespace GameManager
