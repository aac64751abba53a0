/*
 * Moves the avatar and picks its animation. Update reads the input each frame, turns the model and
 * chooses the clip, while FixedUpdate moves the body through the character controller at each
 * physics step. They meet in shared state: the joystick, the run clock _moveStartSec, and
 * _jumpSpeed and _isJump, which Jump sets and a timer or the landing resets. Steer works in the
 * frame of the body, which Look turns with the camera, so FaceStick has to turn the model
 * separately. Neither update moves anything until _isInitEnd is set.
 */
#include "catalogues/quest.h"
#include "core/nearest.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/clock.h"
#include "engine/ui/joystick.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/warp.h"
#include "npc/npc.h"
#include "player/player.h"

using GameManager::movementJoystick;

namespace {

constexpr float kWalkUnitsPerSec = 6;
constexpr float kDashFactor = 3;
constexpr float kJumpUnitsPerSec = 3;
constexpr float kJumpSec = 0.37f;
constexpr float kToucanJumpSec = 2;
constexpr float kTurnSharePerSec = 20;
constexpr float kWheelDegPerSec = 300;
constexpr float kRunOverDistance = 3;

// The dash is offered during this part of a straight run. A reversal or a jerk of the camera starts a new run.
constexpr float kDashOfferFromSec = 0.6f;
constexpr float kDashOfferUntilSec = 3;
constexpr float kCameraJerk = 20;

// The order of these heights matters. Ground is remembered only above -7, so the spot to return to
// lies clear of -10, where the rescue begins; below -20 the warp screen is shown instead.
constexpr float kLowestGroundY = -7;
constexpr float kFallenY = -10;
constexpr float kLostY = -20;

}  // namespace

void Player::Update() {
    _mutekiTime -= engine::Time().DeltaSec();
    if (!_isInitEnd || !GameManager::_this || !movementJoystick) return;

    DropDestroyed();
    DropStaleHighlight();
    CheckAddBtnThrow();
    if (!_getItem && _anime_force_label.empty() && _Collider->Size() != _Collider_size) RestoreStandingShape();
    // A dead avatar can still look around, but everything below is skipped: keys, walking,
    // animation and the rescue from a fall.
    if (_isDead) return Look();

    // Has to come before moveKeyboard, which may press the stick in this very frame; the test
    // would then miss the start of the run.
    if (!movementJoystick->IsPressed() && engine::Input().WasAnythingPressed()) _moveStartSec = Com::GameTime();
    moveKeyboard();

    _isMove = _isJump || movementJoystick->IsPressed();
    if (_isMove) {
        // Move does nothing while the controller is off, so a pose that switched it off ends here
        // as soon as the avatar moves.
        _charactorController->SetEnabled(true);
        if (_isCar || _isHeri) RunOverNearest();
        FaceStick();
    } else {
        Sound::WalkEnd();
    }
    if (_isHeri) SpinRotors();
    Look();
    ChooseAnimation();
    RecoverFromFall();
}

void Player::FixedUpdate() {
    if (!_isInitEnd) return;
    ++_updateCount;
    Move(engine::kPhysicsStepSec);
    Shake();
}

void Player::Move(float deltaTime) {
    if (_isDead || _hp < 1 || GameManager::_isUI || !GameManager::_this) return;

    const bool isPushed = movementJoystick->IsPressed();
    if (isPushed) {
        GameManager::_this->_takaraWalkTime += deltaTime;
    } else {
        Com::Hide(GameManager::_BtnDash);
        _isDash = false;
    }
    if (!_charactorController->IsEnabled() || _glideTween) {
        // Clears the fall speed built up so far, or the avatar would drop with it once the glide
        // is over.
        moveDirection = Vec3(0);
        return;
    }

    const bool isGrounded = _charactorController->IsGrounded();
    if (isGrounded && _t->LocalPosition().y > kLowestGroundY) _lastGround = _t->LocalPosition();

    // A fall that is no jump cannot be steered.
    const bool isAloft = _isJump || _isHeri || _isFly || IsToucanFlight();
    // Otherwise moveDirection is left as it was: the avatar keeps its sideways speed over an edge,
    // and the gravity below adds up from step to step.
    if (isGrounded || isAloft) {
        Steer(isPushed ? movementJoystick->Vector() : Vec2(0));
        // Set afresh in each steered step, so gravity takes off only one step's worth here instead
        // of adding up.
        moveDirection.y = _jumpSpeed;

        // What is left of a jump is spent on landing, as one small hop.
        if (!isAloft) _jumpSpeed = 0;
    }
    if (!_isFly) moveDirection.y -= gravity * deltaTime;
    _charactorController->Move(moveDirection * deltaTime);
}

void Player::Steer(Vec2 stick) {
    const Vec2 drag = DragVector();
    // A product is negative only when an axis changes sign: from 0.8 to -0.8 restarts the run,
    // from 0.8 to 0 does not.
    const bool hasReversed = stick.x * _inputVector_preb.x < 0 || stick.y * _inputVector_preb.y < 0;
    if (hasReversed || std::abs(drag.x - _cameraVector_preb.x) > kCameraJerk) _moveStartSec = Com::GameTime();
    _inputVector_preb = stick;
    _cameraVector_preb = drag;

    const float runSec = movementJoystick->IsPressed() ? Com::GameTime() - _moveStartSec : 0;
    if (!_isDash && runSec > kDashOfferFromSec && runSec <= kDashOfferUntilSec) Com::Show(GameManager::_BtnDash);

    // Used by Jump in flight, where a dash doubles the lift gained from each press.
    _nowKasoku_jump = _isDash ? 2 : 1;
    const float speed = kWalkUnitsPerSec * _speedRate * _kasoku * (_isDash ? kDashFactor : 1);
    // With all other factors at 1, a key tilt of 0.8 walks at 0.8 * 6 = 4.8 units a second and
    // dashes at 14.4.
    moveDirection = _t->TransformDirection(Vec3(stick.x, 0, stick.y) * speed);
}

void Player::FaceStick() {
    const Vec2 stick = movementJoystick->Vector();
    // A centred stick has no direction to face, so the model keeps its heading and the wheels
    // stand still.
    if (stick == Vec2(0)) return;

    const float deltaSec = engine::Time().DeltaSec();
    if (!_isRagDoll || IsStudent()) {
        const Quat heading = engine::LookRotation({stick.x, 0, stick.y});
        // Closes a share of the remaining turn: at 60 frames a second 20 / 60, a third of it per
        // frame, so the turn slows down towards the end.
        _fbx_t->SetLocalRotation(engine::Nlerp(_fbx_t->LocalRotation(), heading, deltaSec * kTurnSharePerSec));
    }
    if (!_isNormalCar) return;
    for (const ObjectHandle wheel : {_Wheel_Left_Back, _Wheel_Left_Font, _Wheel_Right_Back, _Wheel_Right_Front}) {
        if (wheel) wheel->Rotate({kWheelDegPerSec * deltaSec, 0, 0});
    }
}

void Player::RunOverNearest() {
    // Skips about half of the frames, and with them the search for the nearest character.
    if (!Chance(0.5f)) return;
    const Handle<NPC> npc = Com::GetNearChara();
    if (npc && glm::distance(npc->_t->LocalPosition(), _t->LocalPosition()) < kRunOverDistance) SetCarDamage(*npc);
}

void Player::ChooseAnimation() {
    // In these states another step has chosen the clip, and a cross-fade from here would cut it
    // off.
    if (_isSitDown || _isDead || _holdTween || _isJump || _isAttack || _isFollowMe || !_anime) return;

    // A toucan in the air keeps flapping while the stick is let go, rather than stand folded on nothing.
    std::string_view state = _anime_force_label;
    if (_isForceSeiza) {
        state = "seiza";
    } else if (movementJoystick->IsPressed() || (_isTucano && !_charactorController->IsGrounded())) {
        // A forced pose survives walking only with _isSameRunAnime; otherwise "run" replaces it
        // until the stick is let go.
        if (state.empty() || !_isSameRunAnime) state = "run";
    } else if (state == "crawl") {
        state = "crawl_pause";
    }
    _anime->CrossFade(state.empty() ? "idle" : state, 0.3f);
}

void Player::RecoverFromFall() {
    const float height = _t->LocalPosition().y;
    if (height < kLostY) {
        GameManager::WarpShow(true, true);
    } else if (height < kFallenY) {
        _lastGround.z -= _fbx_t->Forward().z;
        Warp(_lastGround);
    }
}

// A rag-doll without limbs to flail is flung about instead, and is heavy enough meanwhile to knock things over.
void Player::Shake() {
    const bool flailsByItself = IsStudent() && GameManager::_ragDollCount % 2 == 1;
    if (!_isRagDoll || flailsByItself || _updateCount % 3 != 0) {
        // Only every third physics step shakes, and the next one restores the mass. So _mass is
        // read from the body's own value each time: 5 becomes 50 and then 5 again, never 500.
        if (_isBerserk) _rigidbody->SetMass(_mass);
        _isBerserk = false;
        return;
    }

    checkBerserkQuest();
    _isBerserk = true;
    _mass = _rigidbody->Mass();
    _rigidbody->SetMass(_mass * 10);
    engine::TweenLocalRotation(_fbx_t, Vec3{Com::R(0, 359), Com::R(0, 359), Com::R(0, 359)}, 0.1f);
}

bool Player::IsToucanFlight() const { return _isTucano || (_rideNPC && _rideNPC->_isTucano); }

void Player::Jump() {
    if (!_this || _isDead) return;
    Player& player = *_this;
    SetSitDown(false);
    player._anime->Rewind("jump");
    player._anime->CrossFade("jump", 0.3f);
    for (const auto& [object, npc] : player._rideNPCMap) {
        if (npc && npc->_anime) npc->_anime->CrossFade("jump", 0.2f);
    }
    Quest::SaveQuestData("doFly");
    Sound::WalkEnd();
    Sound::SndSE("SE_jump_light");
    GameManager::After(0.6f, [] { Sound::SndSE("SE_jump_end"); });

    const bool isFlapping = player.IsToucanFlight();
    // In flight each press adds to the present speed, so repeated presses climb faster; on foot
    // the speed is set to 3, whatever it was.
    player._jumpSpeed = isFlapping || player._isHeri ? player._jumpSpeed + player._nowKasoku_jump : kJumpUnitsPerSec;
    player._isJump = true;
    // Without this the timer of an earlier jump would end the new one: a second flap 1.5 s after
    // the first would last 0.5 s instead of 2.
    player._jumpTween.Kill();
    player._jumpTween = player.After(isFlapping ? kToucanJumpSec : kJumpSec, [&player] { player._isJump = false; });
}

void Player::WalkEnd() {
    if (movementJoystick) movementJoystick->SetPressed(false);
    Sound::WalkEnd();
}

void Player::Warp(Vec3 pos) {
    _t->SetPosition(pos);
    _charactorController->SetEnabled(true);
    // Drops the speed of the fall that may have led here, so the avatar does not arrive still
    // plunging.
    moveDirection = Vec3(0);
}

Tween Player::After(float delaySec, Action step) { return Com::SetTimeout(std::move(step), delaySec).BindTo(*this); }
