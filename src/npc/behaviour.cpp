#include <cmath>

#include "core/objects.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/npc.h"
#include "player/player.h"

using Com::GameTime;
using Com::R;

namespace {

constexpr float kTickSec = 0.02f;
constexpr int kWarmUpTicks = 2;

// Further from the player than this, a character's object is switched off.
constexpr float kNearRange = 17;
constexpr float kNearHeight = 8;

constexpr float kAttackRange = 12;
constexpr float kAttackHeight = 2.9f;
constexpr float kMinChargeAlignment = 0.9f;  ///< The cosine of about 25 degrees.
constexpr float kNameRange = 3;
constexpr float kBossNameRange = 8;
constexpr float kNameAfterTouchSec = 3;
constexpr float kRestAfterTouchSec = 2;
constexpr float kTurnIntervalSec = 0.5f;
constexpr float kFollowSec = 10;
constexpr float kPosedActionSec = 10;
constexpr float kPosedChairLookSec = 15;
constexpr float kPoseFadeRange = 10;
constexpr float kStayChance = 0.2f;
constexpr float kOneAxisChance = 0.6f;
constexpr float kCorridorNorthZ = 70;
constexpr float kCorridorSouthZ = -6;

Vec3 PlayerPosition() { return Player::_m->Position(); }

}  // namespace

void NPC::Move(float nameHeight) {
    _nextLockAtSec = GameTime() + kTurnIntervalSec;
    ChangeSpeed();
    _nextActionSec = GameTime() + 1 + R(0, 10);
    DrawMoveType();
    _nextChairLookSec = GameTime() + R(10, 30);
    InitOverhead(nameHeight);
    ScheduleTick();
}

void NPC::ScheduleTick() {
    const Action tick = [this] {
        if (!_m) return Destroy();
        if (!GameManager::_this || !Player::_this) return;
        engine::RunGuarded([this] { Tick(); });
        ScheduleTick();
    };
    _updateTween = Com::SetTimeout(tick, kTickSec).BindTo(this);
}

void NPC::Tick() {
    _gait = Gait::Stand;
    if (HoldsStill() || !MeasurePlayer() || IsPosedByOthers()) return;
    if (!_isActive) return ShowName(false);

    const bool wasJustTouched = GameTime() - _lastUserHitTime < kNameAfterTouchSec;
    ShowName(Player::_rideNPC.Get() != this && (wasJustTouched || (_isBoss && _lastDistance < kBossNameRange)));
    UpdateBubble();
    Behave();
}

bool NPC::HoldsStill() {
    if (GameManager::_this->_isStopChara) {
        _anime->Play("idle");
        _anime->Rewind();
        return true;
    }
    if (GameManager::_this->_isStopNPCMove && !_isKoteiChara && !_isBoss && !_isAttackMode) {
        PlayPose("idle", 0);
        return true;
    }
    if (_isThrowing) return true;
    return _warmUpTicks < kWarmUpTicks && ++_warmUpTicks;
}

bool NPC::MeasurePlayer() {
    const Vec3 toPlayer = PlayerPosition() - _t->Position();
    _lastDistance = glm::length(toPlayer);
    _lastDistance_y = std::abs(toPlayer.y);

    const bool isNear = _lastDistance < kNearRange && _lastDistance_y <= kNearHeight;
    _m->SetActive(isNear || _isBoss || Player::_rideNPC.Get() == this);
    return isNear;
}

bool NPC::IsPosedByOthers() {
    if (_isAttackAnime) {
        _anime->CrossFade("attack", 0.1f);
        return true;
    }
    if (_isPlayerHand) {
        ShowName(false);
        Com::Hide(_fukidasi);
        Player::_isMove ? _anime->CrossFade(_now_walk_motion.empty() ? "run" : _now_walk_motion, 0.3f)
                        : PlayPose("idle");
        _t->SetRotation(Player::_this->_fbx_t->Rotation());
        return true;
    }
    if (_hp <= 0) {
        ShowName(_lastDistance < (_isBoss ? kBossNameRange : kNameRange));
        Com::Hide(_fukidasi);
        _anime->Play("dead");
        return true;
    }

    if (_isAutoRotate)
        _t->SetRotation(engine::LookRotation((PlayerPosition() - _t->Position()) * Vec3(1, 0, 1), _t->Rotation()));
    if (!_isFreezUntilTouch && !_t->IsWithin(*Player::_m)) return false;
    ShowName(false);
    PlayPose("idle");
    return true;
}

void NPC::Behave() {
    if (_isRoukaWalker) return PaceCorridor();
    if (_isActionNow) return;
    if (_isGreeting) return Com::LookAt(PlayerPosition(), _t);
    if (_isHuman && IsBusyWithChair()) return;

    if (_follow) Follow();
    if (_attackerType == AttackerType::Escaper) return Escape();

    if (GameTime() > _nextActionSec) {
        Decide();
        if (_isAttackMode) return;
    } else if (!_follow) {
        TurnWhenDue();
    }

    if (_isAttackMode) {
        Charge();
    } else if (!_follow) {
        Wander();
    }
}

void NPC::Charge() {
    _anime->CrossFade("kamae", 0.3f);
    Com::LookAt(PlayerPosition(), _t);

    // Running on while it turns, it would circle a player who stands close, and every swing would go wide.
    const Vec3 toPlayer = engine::Normalized((PlayerPosition() - _t->Position()) * Vec3(1, 0, 1));
    if (glm::dot(_t->Forward(), toPlayer) > kMinChargeAlignment) Push(Gait::Run, _speed);
}

void NPC::PaceCorridor() {
    PlayPose(_now_walk_motion, 0);
    const float z = _t->Position().z;
    if (z > kCorridorNorthZ) _isPacingNorth = false;
    if (z < kCorridorSouthZ) _isPacingNorth = true;
    if (_isStop || GameManager::_this->_isStopNPCMove) return;

    _nowTween.Kill();
    _t->SetEuler({0, _isPacingNorth ? 0 : 180, 0});
    Push(Gait::Walk, _speed);
}

void NPC::Follow() {
    Com::LookAt(PlayerPosition(), _t);
    Push(Gait::Run, _speed * 2);
    PlayPose(_now_walk_motion);
    if (GameTime() - _followStartTime > kFollowSec) _follow = {};
}

void NPC::Escape() {
    TurnWhenDue();
    Push(Gait::Run, _speed);
    _anime->CrossFade("run", 0.3f);
}

void NPC::Decide() {
    _nextActionSec = GameTime() + 1 + R(0, 2);
    DrawMoveType();
    ChangeSpeed();
    if (!_isAttackMode) return;

    if (_lastDistance < kAttackRange && _lastDistance_y < kAttackHeight) AttackNPC();
    GameManager::After(_anime->LengthSec("attack"), [self = Handle<NPC>(this)] {
        if (self) self->OnAttackEnd();
    });
}

void NPC::OnAttackEnd() {
    _isActionNow = false;
    _nextActionSec = GameTime() + (_isYandere ? 0.25f : _isMouzyuu ? R(0.7f, 1) : 1 + R(0, 4));
    DrawMoveType();
    ChangeSpeed();
}

void NPC::Wander() {
    if (_isStaying) return PlayPose("idle");
    if (GameTime() - _hitPlayerTime <= kRestAfterTouchSec || _isStop || _isDontMove) {
        // Any other state was asked for by whoever stopped it, as for a hug.
        if (_anime->CurrentState() == "walk") PlayPose("idle");
        return;
    }

    // A character that has never drawn a force stays on its spot.
    if (_isFreezUntilHit) return PlayPose("idle");
    Push(Gait::Walk, std::hypot(_tx, _tz));
    PlayPose(_now_walk_motion);
}

void NPC::DrawMoveType() { _isStaying = Chance(kStayChance); }

void NPC::ChangeSpeed() {
    if (_isFreezUntilTouch || _isFreezUntilHit) return;
    _tx = R(_speedMin, _speedMax);
    _tz = R(_speedMin, _speedMax);
    if (Chance(kOneAxisChance)) (Chance(0.5f) ? _tz : _tx) = 0;
    if (Chance(0.5f)) _tx = -_tx;
    if (Chance(0.5f)) _tz = -_tz;
    setCharaMoveRotation();
}

void NPC::TurnWhenDue() {
    if (GameTime() < _nextLockAtSec) return;
    _nextLockAtSec = GameTime() + kTurnIntervalSec;
    setCharaMoveRotation();
}

void NPC::setCharaMoveRotation() {
    if (!Player::_this || _isNotRotation || _isPlayerHand || _isThrowing || _isSitting || _hp <= 0) return;
    const bool isPlayerBusy = Player::_this->_anime_force_label == "greet" || Player::_isFollowMe;
    if (isPlayerBusy || _isHitPlayer || GameTime() - _hitPlayerTime < kRestAfterTouchSec) return;

    if (_isAttackMode) {
        _nowTween.Kill();
        const Vec3 toPlayer = PlayerPosition() - _t->Position();
        _t->SetRotation(
            engine::LookRotation(_attackerType == AttackerType::Escaper ? -toPlayer : toPlayer, _t->Rotation()));
    } else if (!_isAutoRotate) {
        const Quat heading = engine::LookRotation({_tx, 0, _tz}, _t->Rotation());
        _nowTween = engine::TweenRotation(_t, engine::ToEuler(heading), _rotateSec);
    }
}

void NPC::TakePose(std::string_view label) {
    _anime_force_label = label;
    StandUp();
    _nextActionSec = kPosedActionSec;
    _nextChairLookSec = GameTime() + kPosedChairLookSec;
    _rigidbody->SetVelocity(Vec3(0));
    const bool isNear = Player::_m && glm::distance(PlayerPosition(), _t->Position()) <= kPoseFadeRange;
    if (isNear && _hp > 0) _anime->CrossFade(label, 0.25f);
}

void NPC::PlayPose(std::string_view unforcedState, float fadeSec) {
    const bool isForced = !_anime_force_label.empty() && _anime->HasState(_anime_force_label);
    _anime->CrossFade(isForced ? _anime_force_label : unforcedState, fadeSec);
}
