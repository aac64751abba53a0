/*
 * Turns the engine's contact events into quests, damage, menus and candidates for fusion. A new
 * contact goes through _checkHitMap or Landmarks first; what is left and movable reaches
 * TouchMovable, which notes the candidate in _preGetItem and then shoves it or offers a menu.
 * _stoppedByTouch remembers which character a touch has halted, so that OnContactEnd can let it
 * go. An offer outlives the contact: WatchDistance keeps checking until the player has walked off.
 */
#include <utility>

#include "catalogues/quest.h"
#include "characters/attack_effects.h"
#include "characters/looks.h"
#include "core/action_buttons.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/base/strings.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/landmarks.h"
#include "player/player.h"
#include "player/shader_swap.h"
#include "player/targets.h"

using engine::Contains;

namespace {

// An offer stands until the player is this far from the thing.
constexpr float kOfferDistance = 2;
constexpr float kDistanceCheckSec = 0.3f;

constexpr std::pair<CharaKind::Flag, std::string_view> kGoldenTwins[] = {
    {&CharaKind::_isAoi, "findGoldenAoi"},
    {&CharaKind::_isTaichi, "findGoldenTaichi"},
    {&CharaKind::_isHonoka, "findGoldenHonoka"},
    {&CharaKind::_isSatomi, "findGoldenSatomi"},
};

constexpr NamedQuest kBallQuests[] = {
    {"SuccerBall_big", "find_SuccerBall_big"},
    {"BasketBall_big", "find_BasketBall_big"},
};

bool IsWallOrDoor(std::string_view name) {
    return Contains(name, "HighSchoolHitCube") || Contains(name, "_FrontDoor_") || Contains(name, "CubeRoomWall_");
}

bool HasNotFusionTag(const engine::SceneObject& m) { return m.Tag() == "NotFusion"; }

}  // namespace

void Player::OnContactStart(const engine::Contact& contact) {
    if (!_isInitEnd) return;
    const ObjectHandle m = contact.other;
    // Copied up front, because the actions below may destroy the thing; that is also why m is
    // tested again after them.
    const std::string name = m->Name();

    _moveStartSec = Com::GameTime();
    if (name != "TankSensya" && name != "findZyankenBox") Com::DeleteAddBtn();
    if (const Handle<NPC> npc = GameManager::FindNPC(m)) DiscoverGolden(*npc);

    if (const auto check = _checkHitMap.find(name); check != _checkHitMap.end()) {
        Action(check->second)();
    } else if (Landmarks::Find(m) == Landmarks::Outcome::Done) {
        return;
    }
    if (!m || Landmarks::Use(m) == Landmarks::Outcome::Done) return;

    const Handle<NPC> attacker = !_isDead && Contains(name, "Attack_NPC_") ? StartPlayerDamage(m) : nullptr;
    // The tests run from left to right, so a thing that is gone by now counts as scenery before
    // IsStatic would be called on it.
    const bool isScenery = !m || m->IsStatic() || !contact.collider || contact.collider.As<engine::MeshCollider>();
    if (!isScenery) TouchMovable(m, *contact.collider, attacker);
}

// Works only from a golden player to a character that is not golden yet, so a later touch does not
// report again. For the twins, both must carry the same flag: a golden _isAoi player turns an
// _isAoi character golden.
void Player::DiscoverGolden(NPC& npc) const {
    if (!_isGolden || npc._isGolden) return;
    for (const auto& [student, quest] : kGoldenTwins) {
        if (!(this->*student && npc.*student)) continue;
        Quest::SaveQuestData(quest);
        return Com::SetGolden(npc._m, &npc, true);
    }
    if (_isAoi && _isWing && npc._isFrogMan) {
        Quest::SaveQuestData("findGoldenFrogMan");
        Com::SetGolden(npc._m, &npc);
    }
}

// Each early return ends the touch for one group: things to be left alone, balls, walls and doors,
// and furniture that was shoved. MarkCandidate comes first, so a ball can still become the
// candidate for fusion.
void Player::TouchMovable(ObjectHandle m, const engine::Collider& c, Handle<NPC> attacker) {
    const std::string name = m->Name();
    if (Contains(name, "NormalCar")) Quest::SaveQuestData("findAICar");
    if (!MarkCandidate(m)) return;
    if (dynamic_cast<const engine::SphereCollider*>(&c)) return ReportFirstMatch(kBallQuests, name);
    if (IsWallOrDoor(name) || Shove(m)) return;

    const Handle<NPC> touched = GameManager::FindNPC(m);
    if (touched) TouchCharacter(*touched);

    // An attack cube may not be a character itself, so the one who struck with it takes its place
    // in the steps below.
    const Handle<NPC> npc = touched ? touched : attacker;
    if (npc && npc->_isYandere && _getItem && _getItem->Name() == "densetu_sword") HitDensetuSword(*npc, _getItem);
    if (_isBike && name == "koucyouPenguin") Quest::SaveQuestData("attackToHeadTeacherScooter");
    if (npc) OfferToCharacter(*npc, m);

    if (!_Hasigo && m != _getItem && (name == "Hasigo" || name == "AddedHasigo")) {
        Quest::SaveQuestData("findLadder");
        OfferLadderMenu(m);
    }
}

// Returns false for a thing that must be left alone altogether.
bool Player::MarkCandidate(ObjectHandle m) {
    const auto renderer = m->GetComponentInChildren<engine::Renderer>();
    const auto body = m->GetComponentInChildren<engine::RigidBody>();
    // True means only that the thing is no candidate. TouchMovable goes on, which an attack cube
    // needs in order to lead to its attacker.
    if (m == _throwItem || Contains(m->Name(), "Attack_") || !renderer || !renderer->IsEnabled() || !body) return true;
    body->SetVelocity(Vec3(0));

    const Handle<NPC> npc = GameManager::FindNPC(m);
    if (m->Name() == "Human_yandere" || (npc && npc->_isBeastMaster)) return true;
    if (HasNotFusionTag(*m)) return false;

    _preGetItem = m;
    // A watch left from an earlier thing would clear _preGetItem, which now holds the new one.
    _distanceWatch.Kill();
    DropStaleHighlight();
    if (IsCarried(m)) return true;

    if (!npc) OfferObjectMenu(m);
    if (!npc || !npc->_isHuman) {
        ShaderSwap::setShader_silhouette(m, ShaderSwap::Look::Candidate);
        _highlighted = m;
    }
    return true;
}

void Player::DropStaleHighlight() {
    // Compares with _preGetItem, so that has to be updated before the call. Touching the
    // highlighted thing again keeps its look.
    if (_highlighted != _preGetItem) ShaderSwap::ResetSMR(std::exchange(_highlighted, {}));
}

// Returns true when that is all there is to the touch.
bool Player::Shove(ObjectHandle m) const {
    if (m == _getItem) return false;
    // Knocking a thing loose by weight does not end the touch; only a desk or chair met while
    // carrying something does.
    if ((IsHeavy(this) || IsHeavy(_rideNPC.Get()) || _isBerserk) && KnockLoose(m)) Sound::SndSE_carHit();
    if (!_getItem || !Com::isDeskChair(m->Name())) return false;
    KnockLoose(m);
    return true;
}

void Player::TouchCharacter(NPC& npc) {
    npc._hitPlayerTime = Com::GameTime();
    if (npc._isHuman && !npc._isNotRotation) Com::LookAt(_t->Position(), npc._t);
    if (_isCar && _isHeri) SetCarDamage(npc);
    if (npc._isAnimal) {
        Com::AddLocal("quest_touchAnimalCount");
        Quest::SaveQuestData("touch_" + npc._prefabFileName);
    }
}

void Player::OfferToCharacter(NPC& npc, ObjectHandle touched) {
    if (_isDead || npc._isBoss || Com::_addBtn || Com::_addBtn1 || IsCarried(npc._m)) return;
    npc._isStop = true;
    // Keyed by the thing that was touched, which can be an attack cube instead of npc._m.
    // OnContactEnd gets the same thing and finds the character through it.
    _stoppedByTouch[touched] = npc;
    if (npc._anime_force_label.empty()) {
        Com::Show(npc._fukidasi);
        npc._fukidasiStartSec = -10;
    }
    OfferCharacterMenu(npc);
}

void Player::OnContactEnd(const engine::Contact& contact) {
    const ObjectHandle m = contact.other;
    const auto stopped = _stoppedByTouch.extract(m);
    const Handle<NPC> npc = stopped ? stopped.mapped() : GameManager::FindNPC(m);
    if (npc) {
        npc->_isStop = false;
        Com::Hide(npc->_fukidasi);
        npc->_fukidasiStartSec = Com::GameTime();
    }

    if (m) {
        Landmarks::Leave(*m);
        if (m->Name() == "Hasigo") EndHasigo();
        if (m->Name() == "Hasigo" || HasNotFusionTag(*m)) Com::DeleteAddBtn();
    }
    if (m == _preGetItem) {
        WatchDistance(m, Com::_DeleteAddBtnCount);
    } else if (stopped && npc && npc->_m != m) {
        WatchDistance(npc->_m, Com::_DeleteAddBtnCount);
    }
}

// Checks again every 0.3 seconds while the thing is within 2 units: at 1.5 the offer stands, at
// 2.1 it ends. Being carried stops the watch and leaves _preGetItem alone. The count was taken
// when contact ended; if it has changed since, the buttons now on show are not this offer's and
// stay.
void Player::WatchDistance(ObjectHandle m, int deleteAddBtnCount) {
    _distanceWatch.Kill();
    _distanceWatch = After(kDistanceCheckSec, [=, this] {
        if (IsCarried(m)) return;
        if (m && glm::distance(m->Position(), _t->Position()) <= kOfferDistance)
            return WatchDistance(m, deleteAddBtnCount);
        _preGetItem = {};
        if (Com::_DeleteAddBtnCount == deleteAddBtnCount) Com::DeleteAddBtn();
    });
}

void Player::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.other->Name() != "WaterPlane") return;
    Sound::SndSE("SE_water_jump");
    _isWater = true;
    Quest::SaveQuestData("findPool");
}

void Player::OnTriggerExit(const engine::Contact& contact) {
    // The other object may be gone by the time the exit is reported, hence the test before its
    // name is read.
    if (contact.other && contact.other->Name() == "WaterPlane") _isWater = false;
}
