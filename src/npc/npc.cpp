/*
 * Builds the parts that all kinds of character share and ties the scene object to its component. A
 * kind calls `InitData` once its own flags are set; that gives the object its model, motions,
 * physics body and callbacks and then enters it in the two registries of `GameManager`. Contacts
 * reported by the object come back through the callbacks to the collision checks, while the
 * renderer's visibility events switch `_isActive`. The remaining methods change the name, hit
 * points and movement of a finished character, or remove it.
 */
#include "npc/npc.h"

#include "catalogues/data.h"
#include "characters/looks.h"
#include "characters/motion.h"
#include "characters/overhead.h"
#include "core/clips.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/layers.h"
#include "game/motions.h"
#include "game/registry.h"
#include "player/player.h"

using engine::Contains;

namespace {

constexpr float kDrag = 0.01f;

/// Out of view and further than this from the player, a character sleeps.
constexpr float kWakefulRange = 10;

constexpr std::pair<std::string_view, CharaKind::Flag> kTrades[] = {
    {"frogman", &CharaKind::_isFrogMan}, {"police", &CharaKind::_isPolice},    {"astronaut", &CharaKind::_isAstronaut},
    {"clown", &CharaKind::_isClown},     {"doctor", &CharaKind::_isProfessor},
};

}  // namespace

void NPC::InitData(ObjectHandle m, int count, std::string_view prefabID, bool isRandom) {
    _m = _m_chara = _t = m;
    _no = count;
    _prefabID = prefabID;
    _isGolden = Contains(Owner().Name(), "ゴールデン") || Contains(Owner().Name(), "golden");
    InitChara(prefabID);
    // Each flag is overwritten with the result of a substring test, so "man-police_Rig" sets
    // `_isPolice` and clears the other four.
    for (const auto& [word, flag] : kTrades) this->*flag = Contains(prefabID, word);
    _isAttackMode = _isEternalAngry = GameManager::_this->_isGekimuzu;
    _rotateSec = Com::R(2, 3);

    GameManager::SetLayer(m, Layer::kChara);
    SetModel(m);
    _mainChild_t = m->Children().empty() ? nullptr : m->Children().front();
    _anime = Motion::SetPlayerMotion(m, prefabID);
    // Added only when absent, so a model that brings its own "run" keeps it.
    if (_isHuman && !_anime->HasState("run")) _anime->AddClip("run", FindClip(Com::_clipMap, "run"));
    _anime->Play("idle");
    if (isRandom && IsStudent()) _hairColor = SetHairColor(m, RandomOf(Data::_hairColors));

    InitBody();
    InitHooks();
    GameManager::_allNPCList.emplace_back(this);
    // The list is for walking through all characters, the map for finding one by its object.
    // `Destroy` takes out neither entry, so users of both must test the handle.
    GameManager::_allNPCMap[m] = this;

    SaveColor();
    InitCharaData();
    GameManager::SetMotionNPC(*this);
    if (!_isGolden && GameManager::_this->_isSuperGolden) Com::SetGolden(m, this);
}

void NPC::InitBody() {
    _rigidbody = _m->GetOrAddComponent<engine::RigidBody>();
    _rigidbody->SetKinematic(false);
    _rigidbody->SetGravity(true);
    _rigidbody->SetFreeze(engine::Freeze::Rotation);
    _rigidbody->SetDrag(kDrag);
    _rigidbody->SetAngularDrag(kDrag);
    _bodyCollider = _m->GetComponent<engine::Collider>();
}

// The callbacks capture a handle, not `this`: they live on the character's object, while a spawned
// character's component lives on the shared script object, so either can go first.
void NPC::InitHooks() {
    const Handle<NPC> self = this;
    const Handle<HitTest> contacts = _m->AddComponent<HitTest>();
    contacts->_callBack = [self](const engine::Contact& contact) {
        if (self) self->Check_OnCollisionEnter(contact);
    };
    contacts->_callBack2 = [self](const engine::Contact& contact) {
        if (self) self->Check_OnCollisionExit(contact);
    };

    if (!_smr) return;
    // The events below report only changes, so the starting state has to be read here.
    _isActive = _smr->IsVisible();
    const Handle<BasicEvent> view = _smr->Owner().AddComponent<BasicEvent>();
    view->_callBack_OnBecameVisible = [self] {
        if (self) self->_isActive = true;
    };
    // Leaving the view is not enough to fall asleep: at 8 units from the player it stays active,
    // at 11 it sleeps. Without a player nothing changes.
    view->_callBack_OnBecameInvisible = [self] {
        if (!self || !self->_t || !Player::_m) return;
        if (glm::distance(self->_t->Position(), Player::_m->Position()) > kWakefulRange) self->_isActive = false;
    };
}

void NPC::ForceName(const Localized& name) {
    _charaName_en = name.en;
    _charaName_jp = name.jp;
    UpdateCharaName();
}

void NPC::UpdateCharaName() {
    // A character with a directly assigned `_charaName`, such as a spawned human, has neither of
    // the two and keeps its name when the language changes.
    if (!_charaName_en.empty() && !_charaName_jp.empty()) _charaName = Tr(_charaName_en, _charaName_jp);
}

void NPC::SetMaxHp(int hp) {
    _hp = _maxHp = hp;
    UpdateGauge();
}

void NPC::KillTweens() {
    engine::KillTweens(_t);
    _nowTween.Kill();
    StandUp();
}

void NPC::Destroy() {
    // A set piece's component goes with its object, and a spawned one's stays on "Script" unless it is removed.
    if (_m) _m->DestroyNow();
    DestroyNow();
}
