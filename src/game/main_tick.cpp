/*
 * Runs the once-a-second work of a game and adds passers-by in front of the player while the place
 * is Akihabara. InitInterval starts the snack period, then a repeating timer that skips its whole
 * turn when the player is dead.
 */
#include "game/main_tick.h"

#include "core/random.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/places.h"
#include "game/snack_time.h"
#include "game/treasure.h"
#include "npc/animal_manager.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kTickSec = 1;
constexpr int kMaxPassersBy = 100;
constexpr float kPasserByDistance = 17;
constexpr int kTownFloorAndRoom = 777;

/// Every ten seconds of the snack period.
bool IsPasserByDue() { return GetNextSnackLimit() % 10 == 9 && IsAkihabara(); }

void AddPasserBy(int number) {
    const Vec3 pos = _player->Position() + _player->Forward() * kPasserByDistance;
    const std::string animalName = "Akiba_Animal_" + std::to_string(number);
    // A forced species beats the human-only switch. Without either, animals and humans are equally
    // likely.
    if (!_this->_forceChara.empty()) {
        NPCAnimal::Add(_this->_forceChara, animalName, pos);
    } else if (!_this->_isOnlyHuman && Chance(0.5f)) {
        AnimalManager::AddRadAnimal(animalName, pos);
    } else {
        NPCManager::AddRandomNPC(kTownFloorAndRoom, kTownFloorAndRoom, "Akiba_Human_" + std::to_string(number), pos);
    }
}

}  // namespace

void InitInterval() {
    StartSnackPeriod();
    // The count sits behind a shared pointer so that copies of the callback share it. A new
    // InitInterval starts again from 0.
    Every(kTickSec, [passerByCount = std::make_shared<int>(0)] {
        if (Player::_hp <= 0 || Player::_isDead) return;
        // Incremented before use, so the numbers in the names run from 1 to 100. The cap counts
        // those added, not those still around.
        if (IsPasserByDue() && *passerByCount < kMaxPassersBy) AddPasserBy(++*passerByCount);
        UpdateSnackTime();
        PopTakara();
        UpdatePlaceTxt();
    });
}

}  // namespace GameManager
