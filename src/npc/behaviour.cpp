/*
 * Runs a character's behaviour from a timer of 0.02 seconds that each run sets again. Tick works
 * down a ladder: global stops, distance to the player, poses imposed from outside, then Behave,
 * which picks between pacing, chairs, following, fleeing, attacking and wandering. A step that
 * claims the character ends the tick, so the order of the checks is the order of priority.
 * Decisions rest on deadlines such as _nextActionSec, which Decide and OnAttackEnd move on.
 */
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
constexpr float kChargeSpeed = 1;
constexpr float kPosedActionSec = 10;
constexpr float kPosedChairLookSec = 15;
constexpr float kPoseFadeRange = 10;
constexpr float kStayChance = 0.2f;

Vec3 PlayerPosition() { return Player::_m->Position(); }

}  // namespace

void NPC::Move(float nameHeight) {
    ChangeSpeed();
    _nextActionSec = GameTime() + 1 + R(0, 10);
    DrawMoveType();
    _nextChairLookSec = GameTime() + R(10, 30);
    InitOverhead(nameHeight);
    ScheduleTick();
}

void NPC::ScheduleTick() {
    const Action tick = [this] {
        // This return and the one below leave before the next run is set, which ends the loop.
        if (!_m) return Destroy();
        if (!GameManager::_this || !Player::_this) return;
        engine::RunGuarded([this] {
            Tick();
            MatchStrideToSpeed();
            if (_m->IsActive()) PlaceOverhead();
        });
        ScheduleTick();
    };
    _updateTween = Com::SetTimeout(tick, kTickSec).BindTo(this);
}

void NPC::PauseTick(bool isPause) {
    _gait = Gait::Stand;
    isPause ? _updateTween.Pause() : _updateTween.Resume();
}

void NPC::Tick() {
    _gait = Gait::Stand;
    _extraPush = Vec3(0);
    if (HoldsStill()) return;
    if (!MeasurePlayer()) return Rest();
    if (IsPosedByOthers()) return;
    if (!_isActive) return Rest();

    const bool wasJustTouched = GameTime() - _lastUserHitTime < kNameAfterTouchSec;
    // The name stays up for 3 seconds after a touch, and a boss shows it within a distance of 8;
    // the character being ridden shows none here.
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
    // Characters marked _isKoteiChara, bosses and those in attack mode go on moving under this
    // flag.
    if (GameManager::_this->_isStopNPCMove && !_isKoteiChara && !_isBoss && !_isAttackMode) {
        PlayPose("idle", 0);
        return true;
    }
    if (_isThrowing) return true;
    // Counts up as it tests: from 0, the first two calls that get here return true and the third
    // lets the tick go on.
    return _warmUpTicks < kWarmUpTicks && ++_warmUpTicks;
}

bool NPC::MeasurePlayer() {
    const Vec3 toPlayer = PlayerPosition() - _t->Position();
    _lastDistance = glm::length(toPlayer);
    _lastDistance_y = std::abs(toPlayer.y);

    const bool isNear = _lastDistance < kNearRange && _lastDistance_y <= kNearHeight;
    // A boss or the character being ridden stays switched on out of range, yet the result is still
    // false, so Tick lets it rest.
    _m->SetActive(isNear || _isBoss || Player::_rideNPC.Get() == this);
    return isNear;
}

void NPC::Rest() {
    ShowName(false);
    Com::Hide(_fukidasi);
    // The dead and the seated keep the pose they have.
    if (_hp > 0 && !_isSitting) PlayPose("idle");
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

    if (_isAutoRotate) {
        // The factor removes the height, so that it turns about the vertical axis only.
        _t->SetRotation(engine::LookRotation((PlayerPosition() - _t->Position()) * Vec3(1, 0, 1), _t->Rotation()));
    }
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
        // Decide may have struck a blow in this tick, so charging waits for a later one.
        if (_isAttackMode) return;
    } else if (IsTurnDue()) {
        setCharaMoveRotation();
    }

    if (_isAttackMode) return Charge();
    Wander();
}

void NPC::Charge() {
    // Sliding along in a guard would look like skating.
    _anime->CrossFade(GroundSpeed() > kChargeSpeed && !_isHitPlayer ? "run" : "kamae", 0.3f);
    Com::LookAt(PlayerPosition(), _t);
    if (_isHitPlayer) return;

    // Running on while it turns, it would circle a player who stands close, and every swing would go wide.
    const Vec3 toPlayer = engine::Normalized((PlayerPosition() - _t->Position()) * Vec3(1, 0, 1));
    // At 20 degrees off, the cosine is 0.94 and it runs; at 30 degrees it is 0.87 and it only
    // turns.
    if (glm::dot(_t->Forward(), toPlayer) > kMinChargeAlignment) Push(Gait::Run, _speed);
}

void NPC::Decide() {
    _nextActionSec = GameTime() + 1 + R(0, 2);
    DrawMoveType();
    ChangeSpeed();
    if (!_isAttackMode) return;

    if (_lastDistance < kAttackRange && _lastDistance_y < kAttackHeight) AttackNPC();
    // Set even when the player was out of reach, so the next try is timed by OnAttackEnd either
    // way. The handle covers a character that is gone by then.
    GameManager::After(_anime->LengthSec("attack"), [self = Handle<NPC>(this)] {
        if (self) self->OnAttackEnd();
    });
}

void NPC::OnAttackEnd() {
    _isActionNow = false;
    // The wait is 0.25 seconds, 0.7 to 1, or 1 to 5, in the order of the cases.
    _nextActionSec = GameTime() + (_isYandere ? 0.25f : _isMouzyuu ? R(0.7f, 1) : 1 + R(0, 4));
    DrawMoveType();
    ChangeSpeed();
}

void NPC::DrawMoveType() { _isStaying = Chance(kStayChance); }

void NPC::TakePose(std::string_view label) {
    // Held as a pose, the walk would go on while it stands, and take the place of its blows.
    _anime_force_label = label == "walk" ? "" : label;
    StandUp();
    _nextActionSec = kPosedActionSec;
    _nextChairLookSec = GameTime() + kPosedChairLookSec;
    _rigidbody->SetVelocity(Vec3(0));
    // Otherwise only the label is kept, and PlayPose picks it up when the character next idles.
    const bool isNear = Player::_m && glm::distance(PlayerPosition(), _t->Position()) <= kPoseFadeRange;
    if (isNear && _hp > 0) _anime->CrossFade(label, 0.25f);
}

void NPC::PlayPose(std::string_view unforcedState, float fadeSec) {
    // A label without a matching state is passed over, and the caller's own state plays.
    const bool isForced = !_anime_force_label.empty() && _anime->HasState(_anime_force_label);
    _anime->CrossFade(isForced ? _anime_force_label : unforcedState, fadeSec);
}
