/*
 * Feeds key presses into the on-screen controls: the walking keys tilt the joystick, and the arrow
 * keys fill the vector of the drag area that turns the camera. Player::Update calls moveKeyboard
 * before it decides whether the avatar moves. The automatic wandering presses random entries of
 * the same key table.
 */
#include "core/random.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/input/input.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "player/player.h"

using engine::Input;
using GameManager::movementJoystick;

namespace {

constexpr float kKeyTilt = 0.8f;
constexpr Vec2 kKeyDrag{28, 20};
constexpr float kAutoTurnSec = 0.3f;

enum StickAxis { kSideways, kForwards };

struct WalkKey {
    std::string_view name;
    void (*press)();
    void (*release)();
};

constexpr WalkKey kWalkKeys[] = {
    {"w", Player::OnW, Player::UpW},
    {"a", Player::OnA, Player::UpA},
    {"s", Player::OnS, Player::UpS},
    {"d", Player::OnD, Player::UpD},
};

void SetTilt(StickAxis axis, float tilt) {
    // Keeps the other axis of a stick in use, so W and then D give (0.8, 0.8); a stick at rest
    // starts from zero.
    Vec2 stick = movementJoystick->IsPressed() ? movementJoystick->Vector() : Vec2(0);
    stick[axis] = tilt;
    movementJoystick->SetVector(stick);
}

void Press(StickAxis axis, float direction) {
    SetTilt(axis, direction * kKeyTilt);
    movementJoystick->SetPressed(true);
    Sound::WalkStart();
}

/// The keys that are still held go on working.
void LetGo(StickAxis axis) {
    SetTilt(axis, 0);
    bool isAnyHeld = false;
    for (const WalkKey& key : kWalkKeys) {
        if (!Input().IsKeyHeld(key.name)) continue;
        // With W and S held, letting go of W first zeroes the axis, then S sets it to -0.8.
        key.press();
        isAnyHeld = true;
    }
    if (!isAnyHeld) Player::WalkEnd();
}

float KeyAxis(std::string_view less, std::string_view more) {
    return Input().IsKeyHeld(more) - Input().IsKeyHeld(less);
}

}  // namespace

void Player::OnW() { Press(kForwards, 1); }
void Player::OnA() { Press(kSideways, -1); }
void Player::OnS() { Press(kForwards, -1); }
void Player::OnD() { Press(kSideways, 1); }
void Player::UpW() { LetGo(kForwards); }
void Player::UpA() { LetGo(kSideways); }
void Player::UpS() { LetGo(kForwards); }
void Player::UpD() { LetGo(kSideways); }

void Player::moveKeyboard() {
    const bool isListening = !GameManager::_isUI && !ui::WantsTextInput();
    const Vec2 arrows(KeyAxis("left", "right"), KeyAxis("down", "up"));
    // Written every frame, so that letting go of an arrow key stops the turn. Right alone gives
    // (28, 0), which Look turns into 28 * 4.8 = 134 degrees a second.
    GameManager::rotationTouchArea->SetVector(isListening ? arrows * kKeyDrag : Vec2(0));

    for (const WalkKey& key : kWalkKeys) {
        if (isListening && Input().WasKeyPressed(key.name)) key.press();
        // Heard even while a menu is open, or a key let go there would leave the stick tilted.
        if (Input().WasKeyReleased(key.name)) key.release();
    }
    if (isListening && Input().WasKeyPressed("e")) AttackPlayer();
    if (isListening && Input().WasKeyPressed("q")) Jump();
}

void Player::StartAuto() {
    EndAuto();
    Auto();
}

void Player::EndAuto() { _this->_autoTween.Kill(); }

void Player::Auto() {
    _this->_moveStartSec = Com::GameTime();
    // Frees the stick first, so that SetTilt starts from zero and each leg runs along one axis.
    WalkEnd();
    RandomOf(kWalkKeys).press();
    _this->_autoTween = _this->After(kAutoTurnSec, Auto);
}
