/*
 * Joins things to the player and lets go of them again. GetAndThrow is the way in: it throws the
 * oldest carried thing or fuses the one last touched. Fuse enters the thing in _rideList, stills
 * its body and hangs it on a bone or on the model; WearCone, StartRide or Carry does the rest.
 * Release undoes the bookkeeping, and keeps _getItem and _rideNPC in step with the front of
 * _rideList.
 */
#include <algorithm>
#include <optional>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/name_pattern.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/physics/rigid_body.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/shader_swap.h"
#include "player/targets.h"

namespace {

struct Vehicle {
    std::string_view pattern;
    CharaKind::Flag flag;
    bool isCar;
};

struct ConePlace {
    ObjectHandle Chara::*bone;
    Vec3 position;
    std::optional<Vec3> rotation;
};

// clang-format off
constexpr Vehicle kVehicles[] = {
    {"Helicopter",    &CharaKind::_isHeri,         false},
    {"PatoCar",       &CharaKind::_isPatoCar,      true},
    {"SchoolBus",     &CharaKind::_isBus,          true},
    {"*NormalCar",    &CharaKind::_isNormalCar,    true},
    {"Ambulance",     &CharaKind::_isAmbulance,    true},
    {"*TankSensya",   &CharaKind::_isTank,         false},
    {"*CardboardBox", &CharaKind::_isCardboardBox, false},
};

constexpr NamedQuest kFusionQuests[] = {
    {"ToiletMyHome",     "fusionToiletMyHome"},
    {"FireExtinguisher", "gattai_FireExtinguisher"},
    {"PingPongTable01",  "FusionTableTennisTable"},
    {"*SportKozel",      "FusionAnba"},
    {"*SportMattress",   "FusionGymMat"},
};

// Filled in this order as cones are added. A place without a rotation leaves the cone turned as it
// was.
constexpr ConePlace kConePlaces[] = {
    {&Chara::_headBone_t, {0.06f, 0.09f, -0.21f}},
    {&Chara::_RightHand,  {0.03005525f, -0.009999326f, -0.1099909f}, Vec3(5.437f, -28.319f, -15.72f)},
    {&Chara::_LeftHand,   {0.1131081f, 0.01991068f, -0.3243257f},    Vec3(0.873f, 11.016f, 8.486f)},
};
// clang-format on

/// Touching the desk that the legendary sword is stuck in draws the sword.
ObjectHandle DrawSword(ObjectHandle candidate) {
    const ObjectHandle sword =
        candidate->Name() == "SchoolDesk_LegendSword" ? candidate->FindChild("densetu_sword") : nullptr;
    if (!sword) return candidate;
    Quest::SaveQuestData("densetu_sword");
    return sword;
}

// The body stays dynamic and is held by the freeze alone. Clearing both velocities keeps earlier
// motion from lasting.
void Immobilize(engine::RigidBody& body) {
    SetSolid(body, false);
    body.SetGravity(false);
    body.SetKinematic(false);
    body.SetFreeze(engine::Freeze::All);
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
}

}  // namespace

void Player::GetAndThrow(bool isThrow) {
    Player& player = *_this;
    player.DropDestroyed();
    // Fuse leaves the newest thing in _getItem, so it is set back to the oldest before a throw.
    // DropDestroyed has to run first, or the front could be a thing that no longer exists.
    if (!player._rideList.empty()) _getItem = player._rideList.front();

    const bool throws = isThrow && _getItem;
    // A request to throw with nothing in hand falls through to fusing the candidate.
    const ObjectHandle m = throws ? _getItem : _preGetItem;
    if (!m) {
        const std::string advice =
            Tr("Plz approach the character you want to fusion", "合体したいキャラに近づいてください");
        return Com::AddAnimeTxt(White(Sized(20, advice)));
    }
    if (m->Name() == "TankSensya" && !player._isOkTankOil) {
        return Com::AddAnimeTxt(White(Tr("Gas is not enough..", "ガソリンが足りません。。")));
    }

    if (m->Name() == "Hasigo") player.EndHasigo();
    throws ? player.Throw(m) : player.Fuse(DrawSword(m));
    Com::SetActive(GameManager::_BtnFormation, !player._rideList.empty());
}

bool Player::IsVehicle(std::string_view name) {
    return std::ranges::any_of(kVehicles,
                               [name](const Vehicle& vehicle) { return NameMatches(vehicle.pattern, name); });
}

void Player::WidenRideFlags(std::string_view name) {
    // The loop does not stop at a match, and flags are only ever set here, so those of things
    // fused earlier remain.
    for (const Vehicle& vehicle : kVehicles) {
        if (!NameMatches(vehicle.pattern, name)) continue;
        this->*vehicle.flag = true;
        _isCar |= vehicle.isCar;
    }
}

void Player::Fuse(ObjectHandle m) {
    const std::string name = m->Name();
    WidenRideFlags(name);
    ReportFirstMatch(kFusionQuests, name);
    if (_isBerserk) checkBerserkQuest(name);

    // The test keeps a thing from being listed twice, which would distort GetFusionCount and the
    // order of throwing.
    if (!IsCarried(m)) _rideList.push_back(m);
    const Handle<NPC> npc = GameManager::FindNPC(m);
    if (npc) {
        _rideNPC = _rideNPCMap[m] = npc;
        npc->_isPlayerHand = true;
        npc->KillTweens();
        Sound::VO_greet(*npc);
    }
    const Handle<engine::RigidBody> body = m->GetComponentInChildren<engine::RigidBody>();
    if (!body || (npc && npc->_isYandere)) return;

    if (_isCar || _isHeri) ++_carDamageCount;
    Quest::SaveQuestData("ride");
    if (_rideList.size() >= 2) Quest::SaveQuestData("doubleFusion");
    GameManager::ShowReleaseBtnIcon(true);
    Sound::SndSE("SE_gatai2");

    _getItem = m;
    _preGetItem = {};
    // Has to come after _preGetItem is emptied and before the silhouette below: it takes the
    // candidate look off m, and run later it would take the silhouette off as well.
    DropStaleHighlight();
    if (!_isHeri && !_isBus && !_isAmbulance && !(npc && npc->_isHuman)) {
        ShaderSwap::setShader_silhouette(m, ShaderSwap::Look::Silhouette);
    }
    engine::KillTweens(m);
    Immobilize(*body);
    m->SetRotation(_fbx_t->Rotation());

    if (engine::Contains(name, "SankakuCone") && _headBone_t) return WearCone(m);
    m->SetParent(_fbx_t);
    // Looks at the player's flags, not at m: once the player counts as a vehicle, whatever is
    // fused next goes to StartRide too. "Gentuki" has no entry in kVehicles, so it is tested by
    // name.
    const bool isRiding =
        std::ranges::any_of(kVehicles, [this](const Vehicle& vehicle) { return this->*vehicle.flag; });
    isRiding || name == "Gentuki" ? StartRide(m, npc) : Carry(npc);
}

// A cone for which there is no place left stays where it was touched.
void Player::WearCone(ObjectHandle m) {
    // Fuse has already listed m, so the count includes it: the first cone gives 1 and takes index
    // 0, the head. A fourth gives 4, finds no place and returns.
    const std::size_t count = GetFusionCount("SankakuCone");
    if (count > std::size(kConePlaces)) return;
    const ConePlace& place = kConePlaces[count - 1];
    if (!(this->*place.bone)) return;

    m->SetParent(this->*place.bone);
    m->SetLocalPosition(place.position);
    if (place.rotation) m->SetLocalEuler(*place.rotation);
    if (count == std::size(kConePlaces)) Quest::SaveQuestData("roadcone3");
}

void Player::Carry(Handle<NPC> npc) {
    ReportStackQuests();
    if (!npc) return;
    if (npc->_anime->HasState("run")) npc->_now_walk_motion = "run";
    if (npc->_isAnimal) {
        // A character that is not an animal copies the pose forced on the player, and borrows the
        // player's clip if it has no such state.
        Quest::SaveQuestData("gattai_" + npc->_questKey);
    } else if (const std::string& pose = _anime_force_label; !pose.empty()) {
        npc->_anime_force_label = npc->_now_walk_motion = pose;
        if (!npc->_anime->HasState(pose)) npc->_anime->AddClip(pose, _anime->GetClip(pose));
    }
}

void Player::Release(ObjectHandle m) {
    ShaderSwap::ResetSMR(m);
    std::erase(_rideList, m);
    _rideNPCMap.erase(m);
    // The thing must be off the list by now, or it could be picked again as the next one in hand.
    _getItem = _rideList.empty() ? nullptr : _rideList.front();
    _rideNPC = CarriedCharacter(_getItem);
    Com::SetActive(GameManager::_BtnFormation, !_rideList.empty());
}

void Player::DropDestroyed() {
    // Walks over a copy, because Release erases from _rideList. The ride ends only once nothing is
    // left on the list.
    for (const ObjectHandle& m : std::vector(_rideList)) {
        if (m) continue;
        Release(m);
        if (!_rideList.empty()) continue;
        GameManager::ShowReleaseBtnIcon(false);
        EndRide();
    }
}

void Player::CheckAddBtnThrow() {
    // The last thing may have gone some other way than by this button.
    if (_throwBtn && _rideList.empty() && Com::_addBtn1 == _throwBtn) Com::DeleteAddBtn();
    // Waits while another menu is up, so that the throw button never replaces an offer.
    if (_isDead || GameManager::_isUI || _rideList.empty() || Com::_addBtn || Com::_addBtn1) return;
    Com::AddBtn(std::vector{Tr("Throw", "投げる")}, [](int) { GetAndThrow(true); });
    // Remembered so that the check above removes this button only, and not one that was put up
    // later.
    _throwBtn = Com::_addBtn1;
}

bool Player::IsCarried(ObjectHandle m) const { return std::ranges::count(_rideList, m) > 0; }

Handle<NPC> Player::CarriedCharacter(ObjectHandle m) const {
    // Uses find because operator[] would add an empty entry for a thing that is not a character.
    const auto entry = _rideNPCMap.find(m);
    return entry == _rideNPCMap.end() ? nullptr : entry->second;
}

int Player::GetFusionCount(std::string_view key) const {
    return std::ranges::count_if(_rideList, [key](ObjectHandle m) { return m && engine::Contains(m->Name(), key); });
}

void Player::HideInnnerObj(ObjectHandle m, bool isHide) {
    // Reaches direct children only. The copy keeps the loop valid should the list of children
    // change while they are switched.
    for (engine::SceneObject* child : std::vector(m->Children())) child->SetActive(!isHide);
}
