/*
 * Takes back what the motion panel has done to the player, the other characters and the time of
 * day. ResetMotion forgets the commands first, then restores each character, and sets the
 * afternoon last. The smaller resets for skin, texture and held items can also be called on their
 * own.
 */
#include "game/motion/resets.h"

#include "characters/body_shape.h"
#include "characters/looks.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/motion/effects.h"
#include "game/motion/plain_motion.h"
#include "game/motion/state.h"
#include "game/motion/time_of_day.h"
#include "game/rag_doll.h"
#include "game/registry.h"
#include "npc/animal_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc.h"
#include "player/player.h"

namespace GameManager {
namespace {

void ResetSkin(Chara& o) {
    o.EndGaming();
    Com::EndSilhouette(o);
    o.ResetMaterial();
}

void ResetCharacter(Chara& o) {
    o._isGolden = false;
    RemoveRagDoll(o);
    DestroyEquipItem(o);
    Com::ResetBone(o);
    ResetSkin(o);
}

void ForgetCommands() {
    // Assigns only the MotionEffects part, so `_isEveryOneMotion`, which belongs to MotionState,
    // survives. The rest returns to its defaults, with random motion on.
    static_cast<MotionEffects&>(Motions()) = {};
    _this->_isStopChara = _this->_isHideBubble = _this->_isSuperGolden = _this->_isHideAllChara = false;
    // The population is replaced only if a character had been forced, and the name is already
    // cleared when the new one is planned.
    if (!std::exchange(_this->_forceChara, {}).empty()) ReseAllNPC();
}

void ResetPlayer() {
    Player& player = *Player::_this;
    ResetCharacter(player);
    player.Show();
    Player::SetSitDown(false);
    player._anime_force_label.clear();
    player.SetRunAnimeLabel();
    player._anime->Play("idle");
    SetCameraLow(false);
}

}  // namespace

void ResetMotion() {
    // Goes first because it may replace the whole population; the loop below then meets those who
    // are there now.
    ForgetCommands();
    ResetPlayer();
    for (const Handle<NPC>& npc : LivingCharas()) {
        ResetCharacter(*npc);
        npc->_now_walk_motion = "walk";
        npc->TakePose("walk");
    }

    // Those who were culled in mid-dance must not bring it back.
    for (CharaPopData& record : _charaPopDataList) {
        if (record._isSnapshot) record._motionName.clear();
    }
    // Must follow ForgetCommands, which would wipe the last motion that this sets.
    ResetNight();
}

void ResetAllSkin() {
    // Only the silhouette or coat is forgotten; the body shape and the other effects stay set.
    Motions()._shadow.clear();
    ResetSkin(*Player::_this);
    for (const Handle<NPC>& npc : LivingCharas()) ResetSkin(*npc);
}

void ResetAllTexture() {
    Player::_this->ResetTexture();
    for (const Handle<NPC>& npc : LivingCharas()) npc->ResetTexture();
}

void DestroyEquipItem(Chara& o) {
    // The character's handle is emptied as the item goes, so it does not keep pointing at a
    // destroyed object.
    engine::Destroy(std::exchange(o._itemRightHand, {}));
    engine::Destroy(std::exchange(o._headItem, {}));
}

void ReseAllNPC() {
    DestroyCharas([](NPC&) { return true; });
    // The records of culled characters go too, or the old population could come back from them.
    _charaPopDataList.clear();
    AnimalManager::AddAnimals(false);
}

}  // namespace GameManager
