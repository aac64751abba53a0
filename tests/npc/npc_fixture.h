#pragma once

#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/animal_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

class NpcTest : public GameTest {
protected:
    /// On the sports ground, far from any wall.
    static constexpr Vec3 kField{-110, -1.3f, 170};

    /// Stands the player on the field, facing north, with nobody else due to appear.
    void GoToEmptyField() {
        Game().Teleport(kField, 0);
        AnimalManager::_popPosList.clear();
        Game().Wait(3);
    }

    static Handle<NPC> Named(std::string_view objectName) {
        return GameManager::FindNPC(engine::CurrentScene().Find(objectName, true));
    }

    static std::vector<Handle<NPC>> Within(float range, Vec3 center) {
        std::vector<Handle<NPC>> near = GameManager::_allNPCList;
        std::erase_if(near,
                      [&](Handle<NPC> npc) { return !npc || glm::distance(npc->_t->Position(), center) > range; });
        return near;
    }

    /// Steps up to `npc` and swings, again and again, until it is down.
    [[nodiscard]] bool Defeat(Handle<NPC> npc) {
        for (int swing = 0; swing < 100 && !npc->_isDead; ++swing) {
            Player::_mutekiTime = 10;
            Game().Teleport(npc->_t->Position() - Vec3(0, 0, 1.6f), 0);
            Game().Tap("BtnAttack");
            Game().Wait(1);
        }
        return npc->_isDead;
    }
};
