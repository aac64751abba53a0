/*
 * Chooses what kind of character to put at a spot, and refreshes the texts of all registered ones
 * after a change of language. Requests for a random character go to the animal code or on to
 * `AddHuman`, which corrects the position and heading that the spawn gave.
 */
#include "npc/npc_manager.h"

#include "core/random.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/animal_manager.h"
#include "npc/npc_animal.h"
#include "npc/serifu.h"

namespace NPCManager {
namespace {

Vec3 AnyHeading() { return {0, RandomInt(0, 360), 0}; }

}  // namespace

Handle<NPC> AddRandomNPC(int floor, int room, std::string_view name0, Vec3 pos0) {
    // This setting wins over a forced species, which in turn wins over a random student.
    if (GameManager::_this->_isOnlyAnimal) return AnimalManager::AddRadAnimal("Area_Animal_", pos0);

    if (const std::string& forced = GameManager::_this->_forceChara; !forced.empty()) {
        return NPCAnimal::Add(forced, name0.empty() ? "AddRandomNPC__" + forced : std::string(name0), pos0,
                              AnyHeading());
    }
    return AddHuman(NPCHuman::GetRandomHumanPrefab(), pos0, name0, {.isRandom = true, .floor = floor, .room = room});
}

Handle<NPCHuman> AddHuman(std::string_view prefabName, Vec3 pos0, std::string_view name0,
                          const NPCHuman::Options& options) {
    const Handle<NPCHuman> human = NPCHuman::Add(std::string(prefabName), options);
    // Nothing was spawned, so there is no object to place or rename.
    if (!human) return {};
    human->_t->SetEuler(AnyHeading());
    human->_t->SetLocalPosition(pos0);
    if (!name0.empty()) human->_m->SetName(std::string(name0));
    return human;
}

void ResetAllSerifu() {
    // The lines are loaded first, because each `ResetSerifu` below may draw one of them. Called
    // without arguments, it keeps a character's fixed line and only picks its language again.
    Serifu::Init();
    for (const Handle<NPC>& npc : GameManager::_allNPCList) {
        if (!npc) continue;
        npc->ResetSerifu();
        npc->UpdateCharaName();
    }
}

}  // namespace NPCManager
