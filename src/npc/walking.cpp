/*
 * Moves a character by pushes, turns and poses. ChangeSpeed draws a walking force into _tx and
 * _tz, setCharaMoveRotation turns the body to suit, and Wander pushes with the length of that
 * force. PaceCorridor and Follow steer by themselves, and Escape turns at intervals. _nowTween
 * holds the turn under way, and _walkOnSec the time until which a blocked walker stands and turns.
 */
#include <cmath>

#include "core/objects.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/footing.h"
#include "npc/npc.h"
#include "player/player.h"

// Which way a character goes: wandering, pacing the corridor, following and running away.

using Com::GameTime;
using Com::R;

namespace {

constexpr float kRestAfterTouchSec = 2;
constexpr float kTurnIntervalSec = 0.5f;
constexpr float kQuickTurnSec = 0.4f;
constexpr float kFollowSec = 10;
constexpr float kOneAxisChance = 0.6f;
constexpr int kDrawsForClearWay = 6;

constexpr float kCorridorNorthZ = 70;
constexpr float kCorridorSouthZ = -6;

// From the wanted way itself to the opposite one, the smaller swerves first.
constexpr float kEscapeSwervesDeg[] = {0, 45, -45, 90, -90, 135, -135, 180};

}  // namespace

void NPC::Wander() {
    if (_isStaying) return PlayPose("idle");
    const bool isHeld = GameTime() - _hitPlayerTime <= kRestAfterTouchSec || _isStop || _isDontMove;
    if (_follow) {
        // Its own walk goes on beside the following, and bends its way.
        if (isHeld) return;
        PushAlso({_tx, 0, _tz});
        return PlayPose(_now_walk_motion);
    }
    if (isHeld) {
        // Any other state was asked for by whoever stopped it, as for a hug.
        if (_anime->CurrentState() == "walk" || _anime->CurrentState() == "run") PlayPose("idle");
        return;
    }

    // One who keeps facing the player could only walk into them.
    if (_isFreezUntilHit || _isAutoRotate) return PlayPose("idle");

    if (IsBlocked()) {
        // Set before ChangeSpeed, because setCharaMoveRotation compares it with the clock to
        // choose the quick turn.
        _walkOnSec = GameTime() + kQuickTurnSec;
        // With no clear way, or when frozen, it stays, and later calls stop at the idle pose until
        // the flag is cleared.
        _isStaying = !ChangeSpeed();
    }
    if (GameTime() < _walkOnSec) return PlayPose("idle");
    // A force of 30 along x and -40 along z gives a push of 50; the signs matter only for the
    // heading.
    Push(Gait::Walk, std::hypot(_tx, _tz));
    PlayPose(_now_walk_motion);
}

void NPC::PaceCorridor() {
    PlayPose(_now_walk_motion, 0);
    const float z = _t->Position().z;
    // Between the two ends the direction is kept: past 70 it heads south, and turns north again
    // only below -6.
    if (z > kCorridorNorthZ) _isPacingNorth = false;
    if (z < kCorridorSouthZ) _isPacingNorth = true;
    if (_isStop || GameManager::_this->_isStopChara || GameManager::_this->_isStopNPCMove) return;

    // Straight up and down the corridor. Whoever stands in the way holds it up, and nothing turns it into a room.
    _nowTween.Kill();
    // Set outright, after the kill above, since a turn still running would pull it off the line.
    _t->SetEuler({0, _isPacingNorth ? 0 : 180, 0});
    Push(Gait::Walk, _speed);
}

void NPC::Follow() {
    Com::LookAt(Player::_m->Position(), _t);
    Push(Gait::Run, _speed * 2);
    PlayPose(IsBlocked() ? "idle" : _now_walk_motion);
    if (GameTime() - _followStartTime > kFollowSec) _follow = {};
}

void NPC::Escape() {
    if (IsTurnDue()) setCharaMoveRotation();
    Push(Gait::Run, _speed);
    _anime->CrossFade(IsBlocked() ? "idle" : "run", 0.3f);
}

bool NPC::ChangeSpeed() {
    if (_isFreezUntilTouch || _isFreezUntilHit) return false;

    bool isClear = false;
    for (int draw = 0; draw < kDrawsForClearWay && !isClear; ++draw) {
        DrawWalkingForce();
        isClear = Footing::IsWayClear(*_bodyCollider, Footing::YawOf({_tx, 0, _tz}));
    }
    // Comes after the draws, as it reads the force they leave. If all six were blocked, it turns
    // to the last one.
    setCharaMoveRotation();
    return isClear;
}

void NPC::DrawWalkingForce() {
    _tx = R(_speedMin, _speedMax);
    _tz = R(_speedMin, _speedMax);
    // Of all draws, 30% lose x, 30% lose z and 40% stay diagonal.
    if (Chance(kOneAxisChance)) (Chance(0.5f) ? _tz : _tx) = 0;
    if (Chance(0.5f)) _tx = -_tx;
    if (Chance(0.5f)) _tz = -_tz;
}

bool NPC::IsTurnDue() {
    // A true answer also books the next turn half a second on, so asking twice in a row gives
    // false the second time.
    if (GameTime() < _nextLockAtSec) return false;
    _nextLockAtSec = GameTime() + kTurnIntervalSec;
    return true;
}

void NPC::setCharaMoveRotation() {
    if (!Player::_this || _isNotRotation || _isPlayerHand || _isThrowing || _isSitting || _hp <= 0) return;
    const bool isPlayerBusy = Player::_this->_anime_force_label == "greet" || Player::_isFollowMe;
    if (isPlayerBusy || _isHitPlayer || GameTime() - _hitPlayerTime < kRestAfterTouchSec) return;

    const Vec3 toPlayer = Player::_m->Position() - _t->Position();
    const Vec3 drawnWay{_tx, 0, _tz};
    if (_attackerType == AttackerType::Escaper) {
        // In attack mode an escaper heads straight away from the player, otherwise along its drawn
        // way. If no swerve is clear, it takes that heading anyway.
        const float yawDeg = Footing::YawOf(_isAttackMode ? -toPlayer : drawnWay);
        TurnTo(Footing::FirstClearWay(*_bodyCollider, yawDeg, kEscapeSwervesDeg).value_or(yawDeg), kQuickTurnSec);
    } else if (_isAttackMode) {
        _nowTween.Kill();
        _t->SetRotation(engine::LookRotation(toPlayer, _t->Rotation()));
    } else if (!_isAutoRotate && drawnWay != Vec3(0)) {
        TurnTo(Footing::YawOf(drawnWay), GameTime() < _walkOnSec ? kQuickTurnSec : _rotateSec);
    }
}

void NPC::TurnTo(float yawDeg, float sec) { _nowTween = engine::TweenRotation(_t, {0, yawDeg, 0}, sec); }
