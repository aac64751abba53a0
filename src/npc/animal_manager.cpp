/*
 * Decides who appears near the player and when. AddAnimals drops the old plan and has the
 * population planned anew, and on the first call starts a loop that runs CheckShowPopChara twice a
 * second. Each pass takes the due records and points off their lists and schedules their spawns,
 * so an entry is used once. A record comes back through CharaPopData::Repop, while a point draws
 * an animal or a person at random.
 */
#include "npc/animal_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "core/random.h"
#include "core/save.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"
#include "npc/standing_room.h"
#include "player/player.h"

namespace AnimalManager {
namespace {

// clang-format off
constexpr std::string_view _animalPrefabNameList[] = {
    "bear", "box_turtle", "camel", "cape_buffalo", "cattle", "chick", "chicken", "comodo_dragon", "crocodile",
    "deer_male", "goat", "horse", "indian_elephant", "leopard", "penguin", "pig", "rabbit", "rhinoceros", "sheep",
    "swan_goose", "tiger", "tucano_bird", "wild_boar", "wolf", "zebra", "hipo", "racoon", "giraffe", "panda", "holstein",
};

// Ordered by beast master level. "random" is not a species: BeastMasterSpecies replaces it with a
// draw from the list above.
constexpr std::string_view _beastMasterPrefabList[] = {
    "random", "chicken", "bear", "rabbit", "penguin", "pig", "tucano_bird", "box_turtle", "deer_male", "goat", "racoon",
    "sheep", "comodo_dragon", "cape_buffalo", "swan_goose", "cattle", "horse", "wolf", "crocodile", "leopard", "tiger",
    "wild_boar", "zebra", "hipo", "camel", "rhinoceros", "indian_elephant", "chick", "giraffe", "panda", "holstein",
    "whitebear",
};
// clang-format on

struct Rarity {
    std::string_view species;
    int fromDay;
    int oneIn;
    bool needsGeese = false;  ///< Only while the player carries a flock.
};

// Tried from top to bottom, and the first hit wins, so an entry's chance also depends on those
// above it.
constexpr Rarity kRarities[] = {
    {"swan_goose_golden", 40, 2, true}, {"bear_golden", 30, 200}, {"cattle_golden", 14, 100},
    {"horse_golden", 35, 100},          {"whitebear", 7, 77},
};

struct Reach {
    float distance;
    float height;
};

constexpr Reach kRecordReach{16, 2.5f};
constexpr Reach kPointReach{10, 2};
// In a car this replaces both distances, but the height limits stay. At 12 away and level with the
// player, a record is due on foot and a point is not; when driving, both are.
constexpr float kDrivingDistance = 30;
constexpr float kCheckIntervalSec = 0.5f;
constexpr float kSpawnGapSec = 0.16f;
constexpr int kNoClassFloor = 10;

std::vector<Tween> pendingSpawns;

bool IsDue(Vec3 pos, const Reach& reach) {
    const Vec3 offset = Player::_m->Position() - pos;
    return std::abs(offset.y) < reach.height &&
           glm::length(offset) < (Player::_this->_isCar ? kDrivingDistance : reach.distance);
}

Handle<NPC> SpawnAt(int number, Vec3 pos) {
    const std::string animalPrefix = fmt::format("Area_Animal_{}_", number);
    // A forced species also replaces the people.
    if (const std::string& forced = GameManager::_this->_forceChara; !forced.empty()) {
        return NPCAnimal::Add(forced, animalPrefix + forced, pos);
    }
    if (Chance(0.5f)) return AddRadAnimal(animalPrefix, pos);
    return NPCManager::AddRandomNPC(kNoClassFloor, kNoClassFloor, fmt::format("Area_Human_{}", number), pos);
}

/// The points are spots of a room: a camel drawn at one by a wall would put its head through it. An animal may come in
/// smaller where it fits nowhere as it is; a person keeps their height.
void SpawnPoint(int number, Vec3 pos) {
    if (const Handle<NPC> npc = SpawnAt(number, pos); npc && npc->_m) {
        Footing::Take(*npc->_m, Footing::RoomToStandNear(pos, *npc->_m, npc->_isAnimal));
    }
}

std::string_view DrawSpecies() {
    const int day = Com::LoadLocalInt("inGameDate");
    for (const Rarity& rarity : kRarities) {
        const bool isPossible = day >= rarity.fromDay && (!rarity.needsGeese || Player::_this->_isPopGoldenGoose);
        if (isPossible && RandomInt(0, rarity.oneIn) == 0) return rarity.species;
    }
    return GetRandomAnimalPrefab();
}

void checkPopArea() { CheckShowPopChara(); }

}  // namespace

void InitData() {
    GameManager::_charaPopDataList.clear();
    _popPosList.clear();
}

void AddAnimals(bool isFirst) {
    if (GameManager::_this->_isNoChara) return;
    // A spawn still waiting belongs to the old plan and would put its character into the new one.
    for (const Tween& spawn : std::exchange(pendingSpawns, {})) spawn.Kill();
    _popPosList.clear();

    InitAddedNewChara();
    InitStreetCrowd();
    InitHighSchoolOutNPCs();
    InitRoukaWalkHuman_HighSchool();
    InitCaffe();
    InitPool();
    InitCrowds();
    InitDojoNPCs();
    InitTapiokaNPC();
    // Started on the first call only, as another loop would otherwise run beside it.
    if (isFirst) GameManager::Every(kCheckIntervalSec, checkPopArea);
}

void CheckShowPopChara(bool isWarp) {
    if (GameManager::_this->_isHideAllChara || GameManager::_this->_isNoChara) return;
    std::erase_if(pendingSpawns, [](const Tween& spawn) { return !spawn; });

    // Shared by records and points: three due spawns start after 0, 0.16 and 0.32 seconds, or all
    // at 0 after a warp.
    float delaySec = 0;
    const auto schedule = [&](Action spawn) {
        pendingSpawns.push_back(GameManager::After(delaySec, std::move(spawn)));
        if (!isWarp) delaySec += kSpawnGapSec;
    };

    std::erase_if(GameManager::_charaPopDataList, [&](const CharaPopData& record) {
        if (!IsDue(record._pos, kRecordReach)) return false;
        // The entry is erased in this same pass, so the callback keeps a copy.
        schedule([record] { CharaPopData::Repop(record); });
        return true;
    });

    int number = 0;
    std::erase_if(_popPosList, [&](Vec3 point) {
        // Counts the points that are not due as well, so the number is the place in the list
        // during this pass. If the third of five is taken, the fourth has number 3 next time.
        ++number;
        if (!IsDue(point, kPointReach)) return false;
        schedule([number, point] { SpawnPoint(number, point); });
        return true;
    });
}

Handle<NPC> AddRadAnimal(std::string_view name_preb, Vec3 pos) {
    if (GameManager::_this->_isOnlyHuman && !GameManager::_this->_isOnlyAnimal) {
        return NPCManager::AddRandomNPC(kNoClassFloor, kNoClassFloor, "Area_Human_", pos);
    }
    const std::string_view species = DrawSpecies();
    return NPCAnimal::Add(species, std::string(name_preb).append(species), pos);
}

std::string_view GetRandomAnimalPrefab() { return RandomOf(_animalPrefabNameList); }

std::string_view BeastMasterSpecies(int level) {
    // Levels below 1 count as 1, and the list of 32 repeats: level 2 is the chicken, 32 the
    // whitebear, 33 "random" again.
    const std::size_t row = static_cast<std::size_t>(std::max(level, 1) - 1) % std::size(_beastMasterPrefabList);
    return _beastMasterPrefabList[row] == "random" ? GetRandomAnimalPrefab() : _beastMasterPrefabList[row];
}

}  // namespace AnimalManager
