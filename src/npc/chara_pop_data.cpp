/*
 * Turns a live character into a record and a record back into a character. From takes the
 * snapshot, and Repop builds a new NPC from the template and lays the recorded values over it.
 * Planned records and snapshots share this path, and optional fields left empty fall back to a
 * default or to what the template gives. State comes first, then the _OnFirstInit hook, then the
 * look, so the hook sees restored state and the recorded look has the last word over it.
 */
#include "npc/chara_pop_data.h"

#include "characters/avatar.h"
#include "core/objects.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "game/motions.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "npc/standing_room.h"
#include "player/player.h"

namespace {

Handle<NPC> SpawnHuman(const CharaPopData& d) {
    const Handle<NPC> human = NPCManager::AddHuman(d._prefab, d._pos, d._name, {.charaName = d._charaName});
    if (!human) return {};

    human->DyeHair(d._hairColor.value_or(Com::NaturalHairColor(d._prefab)));
    if (!d._motionName.empty()) {
        // PlayPose ignores a forced label that the animator has no state for, so the clip is added
        // first.
        if (!human->_anime->HasState(d._motionName)) {
            human->_anime->AddClip(d._motionName, Player::GetAnimationClip(d._motionName));
        }
        human->_anime_force_label = human->_now_walk_motion = d._motionName;
    }
    return human;
}

void RestoreState(NPC& npc, const CharaPopData& d) {
    // A plan with only _hp 5 starts at 5 of 5; a snapshot of a hurt character may be 3 of 5.
    npc.SetMaxHp(d._maxHp.value_or(d._hp));
    npc._hp = d._hp;
    npc._atk = d._atk.value_or(npc._atk);
    npc._isDead = d._isDead;
    npc._isAttackMode = d._isAttackMode || GameManager::_this->_isGekimuzu;
    npc._isMouzyuu = d._isMouzyuu;
    npc._isFreezUntilTouch = d._isFreezUntilTouch;
    npc._isAutoRotate = d._isAutoRotate;
    npc._isSaveCount = d._isSaveCount;
    npc._isRoukaWalker = d._isRoukaWalker;
    if (!d._charaName.empty()) npc._charaName = d._charaName;
    // The record holds one language only, so the same line goes in for both.
    if (!d._serifu.empty()) npc.ResetSerifu(d._serifu, d._serifu);

    // Assigned even when empty, so hooks that the new character already had are replaced.
    npc._OnFirstHit = d._OnFirstHit;
    npc._OnCollisionEnter = d._OnCollisionEnter;
    npc._OnFirstInit = d._OnFirstInit;
}

/// A size is given twice, the second time over whatever the newcomer's first frames made of it.
constexpr float kScaleAgainSec = 0.1f;

void RestoreLook(NPC& npc, const CharaPopData& d) {
    if (d._scale) {
        Com::SC(npc._m, *d._scale);
        // The values are captured by copy, because the record may be gone when the timer fires.
        Com::SetTimeout([m = npc._m, scale = *d._scale] { Com::SC(m, scale); }, kScaleAgainSec).BindTo(npc._m);
    }
    if (d._angle) npc._t->SetLocalEuler(*d._angle);
    if (d._angle || d._isFreezUntilTouch) npc._nowTween.Kill();
    if (d._layer) GameManager::SetLayer(npc._m, *d._layer);
    if (d._bodyColor) npc.Dye("_coat", *d._bodyColor);
    if (d._mate) npc.Reskin(d._mate);
}

}  // namespace

// Designated initialisers must follow the order in which the struct declares its fields.
// _OnFirstInit is carried along, so Repop runs it again at each return.
CharaPopData CharaPopData::From(const NPC& npc) {
    return {._name = npc._m->Name(),
            ._prefab = npc._templateKey,
            ._isAnimal = npc._isAnimal,
            ._charaName = npc._charaName,
            ._serifu = Tr(npc._forceSerifu_en, npc._forceSerifu_jp),
            ._pos = npc.StandingPlace(),
            ._hp = npc._hp,
            ._layer = npc._m->Layer(),
            ._maxHp = npc._maxHp,
            ._hairColor = npc._hairColor,
            ._motionName = npc._anime_force_label,
            ._isDead = npc._isDead,
            ._isAttackMode = npc._isAttackMode,
            ._isMouzyuu = npc._isMouzyuu,
            ._isFreezUntilTouch = npc._isFreezUntilTouch,
            ._isAutoRotate = npc._isAutoRotate,
            ._isSaveCount = npc._isSaveCount,
            ._isRoukaWalker = npc._isRoukaWalker,
            ._isSnapshot = true,
            ._OnFirstInit = npc._OnFirstInit};
}

Handle<NPC> CharaPopData::Repop(const CharaPopData& d) {
    const std::string& forced = GameManager::_this->_forceChara;
    // A forced species turns recorded humans into animals too.
    const bool isAnimal = d._isAnimal || !forced.empty();
    const Handle<NPC> npc =
        isAnimal ? Handle<NPC>(NPCAnimal::Add(forced.empty() ? d._prefab : forced, d._name, d._pos)) : SpawnHuman(d);
    if (!npc) return {};

    RestoreState(*npc, d);
    if (d._OnFirstInit) d._OnFirstInit(*npc);
    RestoreLook(*npc, d);
    // A snapshot keeps no size, so an animal brought in smaller to fit, or one that walked its head into a corner,
    // comes back as its template is, and must be fitted in anew.
    if (d._isSnapshot && npc->_isAnimal) {
        Footing::Take(*npc->_m, Footing::RoomToStandNear(d._pos, *npc->_m, npc->_isAnimal));
    }
    GameManager::SetMotionNPC(*npc);
    return npc;
}
