/*
 * Handles blows in both directions. Contact with the player's attack box leads through
 * CheckHitAttack to SetDamage, which either passes to Survive or pays the defeat once. AttackNPC
 * creates the box or animal that strikes, enters it in the shared _attackCubeList and takes it out
 * when the attack ends. Surviving a hit turns attack mode on, and AttackNPC may turn it off again
 * by chance.
 */
#include "characters/attack_effects.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "npc/animal_manager.h"
#include "npc/npc_animal.h"
#include "player/player.h"

using Com::GameTime;

namespace {

constexpr Color kHitFlash{2, 1, 1, 1};
constexpr float kGaugeShowSec = 2;
constexpr float kFightBackChance = 0.7f;
constexpr float kCalmDownChance = 2.0f / 9;
constexpr float kTameThrowChance = 0.333f;
constexpr int kAttacksPerDash = 10;

}  // namespace

void NPC::SetDamage(int atkPow) {
    // Emptied before it runs, so it fires once even if it causes damage itself. It also runs for
    // characters that the next line spares.
    if (const Action hook = std::exchange(_OnFirstHit, {})) hook();
    if (_isMutekiNoAngry) return;

    _lastDamageTime = GameTime();
    // Called before the loss of health, so _isDead still tells of earlier blows: for a _isYandere
    // character the blow that kills still sets the boss music, later ones do not.
    StartFightMusic();
    _isFreezUntilTouch = _isFreezUntilHit = _isRoukaWalker = false;
    StandUp();
    Sound::SndSE_Hit();
    Sound::VO_damage(*this);

    _hp -= atkPow;
    UpdateGauge();
    if (!_isYandere) Flash(kHitFlash);
    if (_hp > 0) return Survive();

    _anime->Play("dead");
    // Later hits replay the pose but pay nothing more.
    if (!std::exchange(_isDead, true)) PayDefeat();
}

void NPC::StartFightMusic() {
    if (!_isYandere) return Sound::StartBattleBGM();
    if (_isDead) return;
    GameManager::_isYandereMode = true;
    _isAttackMode = true;
    Sound::SndBGM("BGM_boss");
}

void NPC::Survive() {
    _isAttackMode = true;
    Com::Show(_sliderParent);
    // A new hit restarts the two seconds; the old timer would hide the gauge too early.
    _gaugeTween.Kill();
    _gaugeTween = Com::SetTimeout([gauge = _sliderParent] { Com::Hide(gauge); }, kGaugeShowSec);

    _anime->CrossFade("damage", 0.1f);
    _attackerType = _isMouzyuu || Chance(kFightBackChance) ? AttackerType::Attacker : AttackerType::Escaper;
    _nextActionSec = GameTime() + (_isYandere ? Com::R(0.1f, 0.4f) : Com::R(0.5f, 0.9f));
}

void NPC::Check_OnCollisionEnter(const engine::Contact& contact) {
    if (!_isActive || !contact.other || !GameManager::_this) return;
    // Called through a copy, so the hook may replace or clear itself.
    if (const auto hook = _OnCollisionEnter) hook(contact);

    const std::string name = contact.other->Name();
    if (Com::isDeskChair(name) && _follow) {
        if (const auto body = contact.other->GetComponent<engine::RigidBody>()) body->SetFreeze(engine::Freeze::None);
        return Sound::SndSE_carHit();
    }

    if (name == "Player") {
        OnPlayerTouch();
    } else if (_isLarge && _lastDistance < 3 && _lastDistance_y < 1 && Com::isDeskChair(name)) {
        Sound::SndSE_carHit();
    }
    CheckHitAttack(contact);
    if (!_isRoukaWalker) ChangeSpeed();
}

void NPC::CheckHitAttack(const engine::Contact& contact) {
    if (!contact.other || contact.other->Name() != "Attack_Player") return;
    // The box is all but stopped by the first touch, and may drift into the same character again before it is gone.
    if (std::exchange(_hitBySwing, contact.other) != contact.other) SetDamage(1);
}

void NPC::OnPlayerTouch() {
    _isHitPlayer = true;
    _nowTween.Kill();
    _isFreezUntilTouch = false;
    _lastUserHitTime = _fukidasiStartSec = GameTime();
    // Each animal counts once. Snapshots keep _isSaveCount, so one that was culled and came back
    // is not counted again.
    if (!_isAnimal || std::exchange(_isSaveCount, true)) return;

    const std::string number = std::to_string(Com::AddLocal(_prefabName + "_AppearCount"));
    // With a count of 3, "Bear" becomes "3 Bear" in English.
    if (_isAddCount) _charaName = Tr(number + " " + _charaName, _charaName + number + "匹目");
}

void NPC::Check_OnCollisionExit(const engine::Contact& contact) {
    if (const auto hook = _OnCollisionExit) hook(contact);
    if (contact.other && contact.other->Name() == "Player") _isHitPlayer = false;
}

ObjectHandle NPC::ThrowAnimal() {
    --_animalShellCount;
    const std::string_view species = AnimalManager::BeastMasterSpecies(Com::LoadLocalInt("beastMasterLv", 1));
    const auto animal = NPCAnimal::Add(species, "AnimalFromBeastMaster", _t->Position() + _t->Forward());
    if (!animal) return {};
    animal->_isAttackMode = false;
    // Without _isEternalAngry it can calm down again at the end of AttackNPC.
    if (Chance(kTameThrowChance)) animal->_isEternalAngry = false;
    return animal->_m;
}

void NPC::AttackNPC() {
    if (Player::_throwItem == _m) return;
    // Attacks of all characters are counted, but only a _isYandere one dashes, on the 10th, the
    // 20th and so on.
    if (++_attackCount % kAttacksPerDash == 0 && _isYandere) Dash();
    Sound::VO_attack(*this);

    const bool throwsAnimal = _isBeastMaster && _animalShellCount > 0;
    const ObjectHandle cube =
        throwsAnimal ? ThrowAnimal() : Com::AddChild("Prefab/Attack", {}, "Attack_NPC_" + std::to_string(_no));
    if (!cube) return;
    _attackCubeList[cube] = this;
    AddDeskHitTest(cube);

    _isActionNow = true;
    const Action onEnd = [self = Handle<NPC>(this), cube, throwsAnimal] {
        if (self) self->_isActionNow = false;
        // Outside the check on self, so that the shared list loses the entry even when the
        // attacker is gone. A thrown animal is a character of its own and stays.
        _attackCubeList.erase(cube);
        if (!throwsAnimal) engine::Destroy(cube);
    };
    Attack({.attackCube = cube,
            .endCallBack = onEnd,
            .endSec = _isYandere ? 0.6f : 0.4f,
            .shellScale0 = _isBeastMaster ? 1.0f : 0.0f,
            .keepsCube = _isBeastMaster});

    if (!_isYandere && !_isEternalAngry && Chance(kCalmDownChance)) _isAttackMode = false;
}
