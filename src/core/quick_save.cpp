/*
 * Stores a running game under fixed keys and puts it back into a freshly started scene. Writing
 * and resuming both need the game manager and the player, and do nothing without them. Values read
 * back are checked before use, because the store may lack a key or hold something unusable. The
 * reward keys are written on their own but go when the snapshot is deleted.
 */
#include "core/quick_save.h"

#include <algorithm>

#include "core/main.h"
#include "core/save.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/shops.h"
#include "npc/npc.h"
#include "platform/save_store.h"
#include "player/player.h"

using platform::Store;

namespace Com {
namespace {

// Ties a boss's handle in the game manager to its two keys, so that saving, deleting and resuming
// run over the same table. A new boss needs just one more row.
struct Boss {
    Handle<NPC> GameManager::Controller::*npc;
    std::string_view hpKey;
    std::string_view positionKey;
};

constexpr Boss kBosses[] = {
    {&GameManager::Controller::_yandereNPC, "saveYandereHp", "saveYanderePos"},
    {&GameManager::Controller::_ochimusyaNPC, "saveOchimusyaHp", "saveOchimusyaPos"},
    {&GameManager::Controller::_beastMasterNPC, "saveBeastMasterHp", "saveBeastMasterPos"},
};

/// Empty when the boss is not in the scene.
Handle<NPC> Present(const Boss& boss) {
    // The unary star binds first, so this reads the member out of the manager object. The manager
    // must exist, which SaveTemp and ResumeTemp check beforehand.
    const Handle<NPC> npc = *GameManager::_this.*boss.npc;
    return npc && npc->_t ? npc : Handle<NPC>();
}

/// A count of zero or less in the snapshot is ignored.
void RestoreCount(std::string_view key, int& count) {
    if (const int stored = LoadLocalInt(key); stored >= 1) count = stored;
}

void WriteSnapshot() {
    const Player& player = *Player::_this;
    Store().SetVector("savePos", player._t->LocalPosition());
    Store().SetVector("saveRot", player._t->Euler());

    // The live HP is raised too, not just the stored one. A stored 0 would be ignored by
    // RestoreCount, so the lowest HP worth saving is 1.
    Player::_hp = std::max(Player::_hp, 1);
    SaveLocalInt("saveHp", Player::_hp);
    SaveLocalInt("saveMaxHp", Player::_maxHp);
    SaveLocalInt("saveTapioka", player._tapiocaShell);

    for (const Boss& boss : kBosses) {
        const Handle<NPC> npc = Present(boss);
        if (!npc) continue;
        SaveLocalInt(boss.hpKey, npc->_hp);
        Store().SetVector(boss.positionKey, npc->_t->Position());
    }
    // Deleting the key matters when the hands are empty: a name left by an earlier snapshot would
    // put that load back on resuming.
    Player::_getItem ? SaveLocal("saveFusionName", Player::_getItem->Name()) : DeleteKey("saveFusionName");
}

void DeleteSnapshot() {
    for (const char* key : {"savePos", "saveRot", "saveHp", "saveMaxHp", "saveTapioka", "saveFusionName"})
        DeleteKey(key);
    for (const Boss& boss : kBosses) {
        DeleteKey(boss.hpKey);
        DeleteKey(boss.positionKey);
    }
    RemoveTempReward();
}

/// None unless the key holds a vector that could be a place or a heading in the world.
std::optional<Vec3> StoredVector(std::string_view key) {
    constexpr float kLimit = 10000;
    const Vec3* stored = std::get_if<Vec3>(Store().Find(key));
    // A length that is not a number fails this comparison as well, so such a vector counts as
    // missing. Exactly 10000 is already too far.
    return stored && glm::length(*stored) < kLimit ? std::optional(*stored) : std::nullopt;
}

/// The stored name may fit anything in the scene, such as the ground or the player.
ObjectHandle StoredLoad() {
    const ObjectHandle load = engine::Find(LoadLocal("saveFusionName"));
    // A rigid body is required, and nothing that belongs to the player's own object is accepted.
    // An object that fails either test is treated as no load.
    const bool canBeCarried = load && load->GetComponent<engine::RigidBody>() && !load->IsWithin(*Player::_m);
    return canBeCarried ? load : nullptr;
}

}  // namespace

void SaveTemp(bool isRem) {
    engine::LogInfo("SaveTemp　isRem　= {}", isRem);
    // Deletion comes before the scene checks, so it also works from the home scene.
    if (isRem) return DeleteSnapshot();
    if (!Main::_isGame || !GameManager::_this || !Player::_this) return;

    engine::LogInfo("L3905 ゲームデータ保存 Main._isGame = {}", Main::_isGame);
    WriteSnapshot();
}

void ResumeTemp() {
    if (!GameManager::_this || !Player::_this) return;
    Player& player = *Player::_this;
    if (const auto position = StoredVector("savePos")) player.Warp(*position);
    if (const auto heading = StoredVector("saveRot")) player._fbx_t->SetEuler(*heading);
    RestoreCount("saveHp", Player::_hp);
    RestoreCount("saveMaxHp", Player::_maxHp);

    // The drink is added first and the stored count written after it, so that the snapshot's
    // figure is the one that remains.
    if (LoadLocalInt("saveTapioka") >= 1) GameManager::AddTapiokaDrink();
    RestoreCount("saveTapioka", player._tapiocaShell);

    if (const ObjectHandle carried = StoredLoad()) {
        Player::_preGetItem = carried;
        Player::GetAndThrow(false);
    }

    for (const Boss& boss : kBosses) {
        const Handle<NPC> npc = Present(boss);
        if (!npc) continue;
        RestoreCount(boss.hpKey, npc->_hp);
        // Bosses are stored by world position, so they are put back with the world setter.
        if (const auto position = StoredVector(boss.positionKey)) npc->_t->SetPosition(*position);
    }
}

void SaveTempReward(int coin, int gem) {
    SaveLocalInt("saveRewardCoin", coin);
    SaveLocalInt("saveRewardGem", gem);
}

void RemoveTempReward() {
    DeleteKey("saveRewardCoin");
    DeleteKey("saveRewardGem");
}

}  // namespace Com
