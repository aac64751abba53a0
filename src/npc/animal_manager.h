#pragma once

#include "core/types.h"

/// The population. It is planned at the start of a game, and comes to life as the player comes near.
namespace AnimalManager {

/// Each becomes a random animal or human, once.
inline std::vector<Vec3> _popPosList;

/// Forgets the previous game's records and points.
void InitData();

/// Plans every place, in place of the spawn points and pending spawns so far. `isFirst` also starts the spawn loop.
void AddAnimals(bool isFirst);

/// Spawns what is due around the player: one by one or, after a warp, all at once.
void CheckShowPopChara(bool isWarp = false);

/// Some species, now and then a rare one, as an object called `name_preb` + species. A human when the game shows no
/// animals.
Handle<NPC> AddRadAnimal(std::string_view name_preb, Vec3 pos);

std::string_view GetRandomAnimalPrefab();

/// What the beast master of that level throws.
std::string_view BeastMasterSpecies(int level);

}  // namespace AnimalManager
