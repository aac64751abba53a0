/*
 * Seats a character on a nearby chair for a while and gets it up again. IsBusyWithChair first ends
 * a sit whose chair is gone, loose or carried, and looks for a new one only once _nextChairLookSec
 * has passed. SitOn holds the body kinematic and starts the timer; StandUp undoes both, whether
 * the timer or a lost chair leads to it.
 */
#include <algorithm>

#include "core/nearest.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/footing.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

constexpr float kChairRange = 2;
constexpr float kSlideSec = 0.4f;
constexpr float kTurnSec = 0.2f;
constexpr float kSitSec = 8;
constexpr float kSeatedYaw = 179;
constexpr float kSeatRadius = 0.3f;

/// Not knocked loose, and not being carried about.
bool IsStanding(const engine::SceneObject& chair) {
    const auto body = chair.GetComponent<engine::RigidBody>();
    return !(body && body->IsLoose()) && !chair.GetComponentInParent<Chara>();
}

bool IsOn(const engine::SceneObject& sitter, const engine::SceneObject& chair) {
    return glm::distance(sitter.Position(), chair.Position()) < kSeatRadius;
}

}  // namespace

bool NPC::IsBusyWithChair() {
    if (_isSitting && !(_chair && IsStanding(*_chair))) StandUp();
    if (_isSitting) return true;
    if (Com::GameTime() <= _nextChairLookSec) return false;

    // Set before the search, so that a look that finds nothing has to wait as well.
    _nextChairLookSec = Com::GameTime() + Com::R(10, 30);
    const ObjectHandle chair = Com::GetNearGameObject(GameManager::_chairsList, _t, kChairRange);
    if (!chair || !IsStanding(*chair) || IsOn(*Player::_m, *chair)) return true;

    // A chair takes one sitter at a time.
    const auto hasIt = [chair](Handle<NPC> other) { return other && other->_isSitting && other->_chair == chair; };
    if (std::ranges::none_of(GameManager::_allNPCList, hasIt)) SitOn(chair);
    return true;
}

void NPC::SitOn(ObjectHandle chair) {
    _isSitting = true;
    _chair = chair;
    _anime->CrossFade("sitdown", 0.3f);

    // Seated, the body overlaps the chair and the desk. It is held there, and let go only beside them.
    _rigidbody->SetKinematic(true);
    engine::TweenPosition(_t, chair->Position(), kSlideSec);
    engine::TweenRotation(_t, {0, kSeatedYaw, 0}, kTurnSec);

    const Action getUp = [this] {
        PlayPose(_now_walk_motion);
        engine::TweenPosition(_t, StandingPlace(), kSlideSec).OnComplete([this] { StandUp(); });
    };
    _standUpTween = Com::SetTimeout(getUp, kSitSec).BindTo(_m);
}

Vec3 NPC::StandingPlace() const { return _isSitting ? Footing::ClearSpotNear(_t->Position(), _m) : _t->Position(); }

void NPC::StandUp() {
    if (!_isSitting) return;
    // Must run while _isSitting is still true: after that, StandingPlace gives back the spot on
    // the chair itself.
    if (_chair && IsOn(*_t, *_chair)) _t->SetPosition(StandingPlace());
    _isSitting = false;
    // A timer left running could cut a later sit short.
    _standUpTween.Kill();
    engine::KillTweens(_t);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    // Replaces the time set by the look. A look at 100 that drew 10 would allow the next at 110,
    // barely after an 8-second sit.
    _nextChairLookSec = Com::GameTime() + Com::R(10, 20);
}
