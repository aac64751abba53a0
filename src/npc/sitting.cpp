#include "core/nearest.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/npc.h"

namespace {

constexpr float kChairRange = 2;
constexpr float kSlideSec = 0.4f;
constexpr float kTurnSec = 0.2f;
constexpr float kSitSec = 8;
constexpr float kSeatedYaw = 179;

/// Not knocked loose, and not being carried about.
bool IsStanding(const engine::SceneObject& chair) {
    const auto body = chair.GetComponent<engine::RigidBody>();
    return !(body && body->IsLoose()) && !chair.GetComponentInParent<Chara>();
}

}  // namespace

bool NPC::IsBusyWithChair() {
    if (_isSitting) return true;
    if (Com::GameTime() <= _nextChairLookSec) return false;

    _nextChairLookSec = Com::GameTime() + Com::R(10, 30);
    const ObjectHandle chair = Com::GetNearGameObject(GameManager::_chairsList, _t, kChairRange);
    if (chair && IsStanding(*chair)) SitOn(chair);
    return true;
}

void NPC::SitOn(ObjectHandle chair) {
    _isSitting = true;
    _anime->CrossFade("sitdown", 0.3f);

    // Seated, the body overlaps the chair and the desk. It is held there, and later put back where it came from.
    const Vec3 standingPlace = _t->Position();
    _rigidbody->SetKinematic(true);
    engine::TweenPosition(_t, chair->Position(), kSlideSec);
    engine::TweenRotation(_t, {0, kSeatedYaw, 0}, kTurnSec);

    const Action getUp = [this, standingPlace] {
        PlayPose(_now_walk_motion);
        engine::TweenPosition(_t, standingPlace, kSlideSec).OnComplete([this] { StandUp(); });
    };
    _standUpTween = Com::SetTimeout(getUp, kSitSec).BindTo(_m);
}

void NPC::StandUp() {
    if (!std::exchange(_isSitting, false)) return;
    _standUpTween.Kill();
    engine::KillTweens(_t);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    _nextChairLookSec = Com::GameTime() + Com::R(10, 20);
}
