/*
 * Applies the choices stored in Motions() to characters, the player as well as the others.
 * SetMotionEffect puts on the looks and is the shared step. SetMotionNPC adds shape and pose for
 * one other character, and SetMotionEveryone runs it over the living ones and records a quest for
 * a large crowd. AnimeFusionNPC does the like for those the player carries. Clips are learned on
 * demand through LearnMotion, which has to succeed before a pose is played.
 */
#include "game/motion/effects.h"

#include <algorithm>

#include "catalogues/quest.h"
#include "characters/body_shape.h"
#include "characters/looks.h"
#include "characters/props.h"
#include "core/clips.h"
#include "core/motion_names.h"
#include "core/objects.h"
#include "core/random.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "game/game_manager.h"
#include "game/motion/state.h"
#include "game/motion/time_of_day.h"
#include "game/motions.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kCrowdSize = 14;
constexpr int kCarriedCrowdSize = 3;
// Upper bound for the row drawn in SetMotionEveryone.
constexpr int kPoseRowsEnd = 80;

/// Until the player has tried a motion, the others pose this often and otherwise walk.
constexpr float kUnaskedPoseChance = 0.6f;

// These have a material of their own, named after the key: "pink" uses "pinkMat". Other skins are
// drawn as silhouettes.
constexpr std::string_view kCoats[] = {"pink", "aqua", "metal"};
constexpr std::string_view kCarriedCrowdMotions[] = {"dance", "sitdown", "zombie", "handstand"};

void PutOnSkin(Chara& o, const std::string& skin) {
    std::ranges::count(kCoats, skin) > 0 ? Com::SetMat(&o, skin + "Mat") : Com::SetSilhouette(o, skin);
}

/// The key of what the next of the other characters is to do.
std::string DrawMotion(const MotionState& state) {
    if (!state._isEveryOneMotion) return "walk";
    if (!state._isRandomMotion) return state._lastMotion.empty() ? "walk" : state._lastMotion;
    // The chance applies until the first tap is counted; after that, random mode draws a row each
    // time.
    if (state._motionBtnTapCount == 0 && !Chance(kUnaskedPoseChance)) return "walk";

    // With no chair to sit on, they take the ground.
    const std::string_view key = Lang::_motionBtnNames[GetRandomMotion_i()].key;
    return std::string(key == "SitDown" ? "TaikuZuwari" : key);
}

void CopyShapeFlags(NPC& npc) {
    npc._isBigHead = Player::_this->_isBigHead;
    npc._isBigArmL = Player::_this->_isBigArmL;
    npc._isBigArmR = Player::_this->_isBigArmR;
}

// Copies the player's present state instead of toggling, so a character that joins late does not
// end up the opposite way round.
void FollowLastShape(NPC& npc, std::string_view key) {
    if (key == "bigarms" || key == "bigarm") PumpArms(npc, key);
    if (key != "bighead") return;
    npc._isBigHead = Player::_this->_isBigHead;
    Com::SetLargeHead(npc, npc._isBigHead ? 2 : 1);
}

}  // namespace

// Safe to think of as a full pass: it reads all the stored choices, not just the latest one, so
// looks chosen earlier stay on.
void SetMotionEffect(Chara& o) {
    const MotionState& state = Motions();
    // Stands before the early return, so the others lose the rainbow even when they no longer
    // follow the player.
    if (!state._isGaming) o.EndGaming();
    if (!o._isPlayer && !state._isEveryOneMotion) return;

    if (!state._shadow.empty()) PutOnSkin(o, state._shadow);
    if (state._pump == "randompump") {
        // Reset just when the random shape is itself the last motion, not on passes caused by
        // other buttons.
        if (state._lastMotion == state._pump) o._isPump = false;
        Com::SetRandomBone(o);
    }
    Com::SetBigBone(o);
    if (state._isGaming) o.StartGaming();
    if (state._isKimetu) Com::SetClothTexture(o);
    if (!state._clothImg.empty()) Com::SetClothTexture(o, state._clothImg, state._clothImg_x, state._clothImg_y);
    if (!state._itemRightHand.empty()) Com::EquipHand(o, state._itemRightHand);
    if (_this->_isSuperGolden) Com::SetGolden(o._fbx, &o);
    if (!state._headItem.empty()) Com::AddBearHead(o);
}

void SetMotionEveryone() {
    const MotionState& state = Motions();
    if (state._isEveryOneMotion) Quest::SaveQuestData("BtnEveryMotion");

    // This key serves the quest label and the "drunk" check. SetMotionNPC makes its own draw for
    // each character.
    std::string_view key = state._isEveryOneMotion ? std::string_view(state._lastMotion) : "";
    if (state._isRandomMotion) key = Lang::_motionBtnNames[RandomInt(1, kPoseRowsEnd)].key;
    const std::string label = key.empty() ? "idle" : engine::ToLower(key);
    // Leaves before any character is touched.
    if (label == "drunk") return;

    int activeCount = 0;
    for (const Handle<NPC>& npc : LivingCharas()) {
        SetMotionNPC(*npc);
        // Inactive characters get the motion too but do not count towards the crowd.
        if (npc->_m->IsActive()) ++activeCount;
    }
    if (activeCount >= kCrowdSize) Quest::SaveQuestData("ManyMotion_" + label);
}

void SetMotionNPC(NPC& npc) {
    const MotionState& state = Motions();
    if (state._isEveryOneMotion && Player::_this) CopyShapeFlags(npc);
    // Camouflage replaces the usual looks and pose, so nothing below applies.
    if (state._isEveryOneMotion && state._lastMotion == "meisai") return npc.SetMeisai();

    const std::string label = MotionLabel(DrawMotion(state));
    // Evening or night is a change of scene, not something for a character to perform.
    if (label == "drunk" || IsTimeOfDayKey(state._lastMotion)) return;
    FollowLastShape(npc, state._lastMotion);
    SetMotionEffect(npc);
    // The order of the test matters: a pose is taken only after the clip is known to be there.
    if (npc._isHuman && LearnMotion(npc, label)) npc.TakePose(label);
}

void AnimeFusionNPC(std::string_view label) {
    const std::string state(label);
    // Offers the player's own clip to the shared map before the others look for it. An entry
    // already there is kept.
    if (const ClipRef own = Player::_this->_anime->GetClip(label)) Com::_clipMap.try_emplace(state, own);

    int humanCount = 0;
    for (const auto& [object, npc] : Player::_this->_rideNPCMap) {
        if (!npc || !npc->_isHuman) continue;
        ++humanCount;
        // Both labels are set even if the clip cannot be learned; just the immediate Play depends
        // on it.
        npc->_anime_force_label = npc->_now_walk_motion = state;
        if (LearnMotion(*npc, label)) npc->_anime->Play(label);
    }
    // Three humans dancing record "dance_3humans".
    if (humanCount >= kCarriedCrowdSize && std::ranges::count(kCarriedCrowdMotions, label) > 0) {
        Quest::SaveQuestData(state + "_3humans");
    }
}

void PumpArms(Chara& o, std::string_view key) {
    // Both arms return to 1 first, so that going from "bigarms" to "bigarm" does not leave the
    // second arm large.
    Com::SetLargeArm(o, true, true, 1);
    Com::SetLargeArm(o, true, key == "bigarms");
}

void StopAllNPC(std::string_view label) {
    _this->_isStopNPCMove = _this->_isHideBubble = true;
    for (const Handle<NPC>& npc : LivingCharas()) {
        npc->KillTweens();
        Com::Hide(npc->_fukidasi);
        // An empty label just stops the characters and hides their bubbles, leaving their
        // animation labels alone.
        if (label.empty()) continue;
        LearnMotion(*npc, label);
        npc->_anime_force_label = label;
    }
}

void AddBaseballBat() { Com::AddHand("baseballbat"); }

// Adds the clip if the state is missing, then asks again, so the result tells whether the label
// can really be played.
bool LearnMotion(Chara& o, std::string_view label) {
    if (!o._anime->HasState(label)) o._anime->AddClip(label, FindClip(Com::_clipMap, label));
    return o._anime->HasState(label);
}

}  // namespace GameManager
