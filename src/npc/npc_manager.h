#pragma once

#include "npc/npc_human.h"

/// The factory. It gives an empty handle when the game shows no characters, and its callers then skip their work.
namespace NPCManager {

/// Somebody for a spot, facing anywhere: a human, unless the game shows only animals or forces a species.
Handle<NPC> AddRandomNPC(int floor, int room, std::string_view name0, Vec3 pos0);

/// A human of that model at `pos0`, facing anywhere. An empty `name0` keeps the object's made-up name.
Handle<NPCHuman> AddHuman(std::string_view prefabName, Vec3 pos0, std::string_view name0 = {},
                          const NPCHuman::Options& options = {});

/// Gives every character a line and its name in the present language.
void ResetAllSerifu();

}  // namespace NPCManager
