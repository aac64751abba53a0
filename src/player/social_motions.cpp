/*
 * Carries out the avatar's social motions: its own animation, face and voice, the reaction of
 * characters nearby, and the quest reports. Most motions start something at once and leave its end
 * to a timer, often kept in a tween field of the character. Such a timer is killed before a new
 * one replaces it, or the old one would cut the new motion short. Poses are held by name in
 * _anime_force_label, and are let go only if that name is still there.
 */
#include "player/social_motions.h"

#include "catalogues/quest.h"
#include "core/clips.h"
#include "core/hub.h"
#include "core/nearest.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/toasts.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/faces.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "game/rag_doll.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/targets.h"

using GameManager::After;
using GameManager::SetFace;

namespace Btn {
namespace {

constexpr float kChairRange = 10;
constexpr float kPartnerHoldSec = 10;
constexpr float kHugSec = 6;
constexpr float kHugDistance = 0.35f;  // Just clear of the partner's body. The clips step back from there.
constexpr float kHandshakeSec = 2;

bool HasHands(const CharaKind& chara) { return chara._isHuman || chara._isFrogMan; }

// A random delay of 0.3 to 2 keeps a group from answering in chorus. The lambda holds a plain
// reference, which is why the timer is bound to the character.
void AnswerSoon(NPC& npc) {
    After(Com::R(0.3f, 2), [&npc] { Sound::VO_greet(npc); }).BindTo(npc);
}

void TurnAvatarTo(Handle<NPC> npc) {
    if (npc) Com::LookAt(npc->_t->Position(), Player::_this->_fbx_t);
}

// Clears whatever the character was doing and stamps _hitPlayerTime in the future: at game time 50
// it becomes 60. EndHandshake sets it to 0 to cut this short, while a hug leaves it as it is.
void HoldPartner(NPC& npc) {
    npc.KillTweens();
    npc.Halt();
    Com::Hide(npc._fukidasi);
    npc._hitPlayerTime = Com::GameTime() + kPartnerHoldSec;
}

void FaceEachOther(NPC& npc) {
    Com::LookAt(Player::_m->Position(), npc._t);
    TurnAvatarTo(npc);
}

// The clip has to be added before the cross-fade, for characters whose animator does not have it
// yet. The label set here is what DropPose later compares with.
void Perform(NPC& npc, std::string_view motion, float fadeSec) {
    if (!npc._anime->HasState(motion)) npc._anime->AddClip(motion, FindClip(Com::_clipMap, motion));
    npc._anime_force_label = motion;
    npc._anime->CrossFade(motion, fadeSec);
}

/// The place `distance` from the character along `direction`, on this side of any wall.
Vec3 PlaceBeside(const NPC& npc, Vec3 direction, float distance) {
    const Vec3 waist = npc._t->Position() + engine::kUp;
    // The direction is flattened, so the result is at the character's own height. The wall test
    // runs one unit up, at the waist, and that unit is taken off again afterwards.
    return StopAtWalls(waist, waist + engine::Normalized(direction * Vec3(1, 0, 1)) * distance, 0.2f) - engine::kUp;
}

/// A pose that was chosen meanwhile stays.
void DropPose(Chara& chara, std::string_view pose) {
    if (chara._anime_force_label == pose) chara._anime_force_label.clear();
}

// Neither is held in "idle": they would slide about in it, and strike without moving.
void EndHandshake(Handle<NPC> partner) {
    // The avatar's part comes before the check, so its radius and pose are restored even if the
    // partner has gone in the meantime.
    Player::_this->ResetRadius(-1);
    DropPose(*Player::_this, "handshake");
    if (!partner) return;
    DropPose(*partner, "handshake");
    partner->_anime->CrossFade("idle", 0.3f);
    partner->_isRoukaWalker = partner->_isAutoRotate = false;
    partner->_hitPlayerTime = 0;
    SetFace("Idle", *partner);
}

}  // namespace

void MotionGreetNPC(Handle<NPC> npc) {
    if (!npc) return;
    npc->_isGreeting = true;
    AnswerSoon(*npc);
    npc->_anime->CrossFade("greet", 0.1f);

    // A character without this clip still counts as greeting for 3 seconds, so the flag gets
    // cleared in either case.
    const float greetingSec = npc->_anime->HasState("greet") ? npc->_anime->LengthSec("greet") : 3;
    // Greeted again halfway, the character would otherwise stop greeting when the first timer ran
    // out.
    npc->_greetTween.Kill();
    npc->_greetTween = After(greetingSec, [npc] { npc->_isGreeting = npc->_isRoukaWalker = false; }).BindTo(npc);
}

void MotionGreet(Handle<NPC> targetNpc) {
    Player& player = *Player::_this;
    Sound::VO_greet(player);
    Quest::SaveQuestData("greet");
    player._anime_force_label = "greet";

    // A given target is the only one to answer. Without one, everybody near does, and the avatar
    // turns to the nearest.
    for (const Handle<NPC>& npc : targetNpc ? std::vector{targetNpc} : Com::GetNearCharas()) MotionGreetNPC(npc);
    TurnAvatarTo(targetNpc ? targetNpc : Com::GetNearChara());

    player._tmpMotionTween.Kill();
    player._tmpMotionTween = After(player._anime->LengthSec("greet"), [&player] { DropPose(player, "greet"); });
}

void MotionFollow() {
    Player& player = *Player::_this;
    Com::_camera->nearClip = 0.1f;
    Quest::SaveQuestData("followMe");
    Sound::VO_greet(player);
    Player::_isFollowMe = true;
    player._anime->CrossFade("followMe", 0.2f);
    // The flag is up just for the length of the clip. The characters near are given the avatar to
    // follow in the loop below, with the time at which they began.
    After(player._anime->LengthSec("followMe"), [] { Player::_isFollowMe = false; });

    for (const Handle<NPC>& npc : Com::GetNearCharas()) {
        AnswerSoon(*npc);
        npc->_follow = Player::_m;
        npc->_followStartTime = Com::GameTime();
        npc->_isRoukaWalker = false;
    }
    TurnAvatarTo(Com::GetNearChara());
}

void MotionHug() {
    Player& player = *Player::_this;
    // An avatar without hands leaves here, before anything has changed. MotionKiss takes the same
    // path.
    if (!HasHands(player)) return;
    player._anime->Rewind();
    SetFace("Sleep", player);
    player._faceTween.Kill();
    player._faceTween = After(3, [&player] { SetFace("Tere", player); });

    const Handle<NPC> partner = GameManager::GetNearHuman();
    // With nobody near, the avatar has still closed its eyes, and the timer above changes its face
    // after 3 seconds.
    if (!partner) return;
    HoldPartner(*partner);
    // A kiss needs a partner who is not male, and then comes up half of the time. Everyone else
    // gets a hug.
    Perform(*partner, !partner->_isMale && Chance(0.5f) ? "kiss" : "hug", 0.3f);
    SetFace("Sleep", *partner);
    FaceEachOther(*partner);

    // The direction runs from the partner to the avatar, so the avatar closes in from the side on
    // which it already stands.
    player.GlideTo(PlaceBeside(*partner, player._t->Position() - partner->_t->Position(), kHugDistance), 1);
    // The nearly zero radius lets the avatar come as close as kHugDistance. The timer below
    // restores it after kHugSec, and a new hug replaces that timer so that the radius does not
    // return too early.
    player.ResetRadius(0.001f);
    player._tmpMotionTween.Kill();
    player._nearAnimeTween.Kill();
    player._nearAnimeTween = After(kHugSec, [&player] { player.ResetRadius(-1); });
}

void MotionKiss() { MotionHug(); }

void MotionHandshake() {
    Player& player = *Player::_this;
    Sound::VO_greet(player);
    const Handle<NPC> partner = Com::GetNearChara();
    if (!partner) return;

    Sound::VO_greet(*partner);
    HoldPartner(*partner);
    partner->_isAutoRotate = true;
    // The warp must come before FaceEachOther, which turns both by their positions at that moment.
    player.Warp(PlaceBeside(*partner, partner->_t->Forward(), 1));
    FaceEachOther(*partner);
    // A partner without hands is held and faced like the others but plays no clip. EndHandshake
    // runs for it as well.
    if (HasHands(*partner)) {
        Perform(*partner, "handshake", 0.2f);
        player.ResetRadius(0.7f);
    }
    After(kHandshakeSec, [partner] { EndHandshake(partner); });
}

void MotionSitDown() {
    Player& player = *Player::_this;
    if (Player::_isSitDown) return Player::SetSitDown(false);
    Quest::SaveQuestData("sit");
    Player::SetSitDown(true);
    player._anime->CrossFade("sitdown", 0.3f);

    // The avatar is already sitting by now, so without a chair in range it simply sits where it
    // is.
    const ObjectHandle chair = Com::GetNearGameObject(GameManager::_chairsList, {}, kChairRange);
    if (!chair) return;
    player._chair = chair;
    // Read before SetLayer overwrites it, so that the chair's own layer is not lost.
    player._chairLayer = chair->Layer();
    GameManager::SetLayer(chair, Layer::kPlayerUnHit);
    player._charactorController->SetEnabled(false);
    player.GlideTo(chair->Position(), 0.4f);
    engine::TweenRotation(player._fbx_t, {0, 179, 0}, 0.2f);
}

void MotionCrawl() {
    Player& player = *Player::_this;
    Quest::SaveQuestData("doCrawlWalk");
    if (!HasHands(player)) return;
    // The crouched sizes come from the stored standing ones, not from the current ones, so
    // crawling twice does not shrink the avatar twice: a height of 3 becomes 1 and stays 1. The
    // box loses height only and keeps its width and depth.
    Player::_Collider->SetSize(player._Collider_size / Vec3(1, 3, 1));
    Player::_Collider->SetCenter(player._Collider_center / 3.0f);
    player._charactorController->SetHeight(player._charactorController_height / 3);
    player._charactorController->SetCenter(player._charactorController_center / 3.0f);
}

void MotionSleep() {
    if (HasHands(*Player::_this)) SetFace("Sleep", *Player::_this);
}

void MotionDrunk() {
    // For avatars that are not students this ends with a notice, and no quest is reported.
    if (!Player::_this->IsStudent()) {
        return Com::AddAnimeTxt(White(Tr("This motion is \n notyet this charactor", "このキャラはまだ未対応です")));
    }
    GameManager::SetRagDoll(*Player::_this);
    Quest::SaveQuestData("pressDrunkBtn");
}

}  // namespace Btn
