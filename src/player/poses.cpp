/*
 * Sets the shape of the player's box and character controller, seats the player and stands them up
 * again, and finds animation clips. The standing shape is read from saved fields that `InitBody`
 * fills, so that must run before a shape is changed here. Rides change the shape through
 * `SetColiiderSize`, and `EndRide` uses the same method to get back to a standing one.
 */
#include "core/clips.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "player/player.h"

namespace {

constexpr float kRotorSpan = 2.52935f;

}  // namespace

void Player::RestoreStandingShape() {
    _Collider->SetSize(_Collider_size);
    _Collider->SetCenter(_Collider_center);
    _charactorController->SetHeight(_charactorController_height);
    _charactorController->SetCenter(_charactorController_center);
}

void Player::SetColiiderSize(float x, float y, std::string_view type) {
    if (type == "Helicopter") {
        _Collider->SetCenter({0, 1.628832f, -2.305082f});
        // `x` and `y` are ignored here; the height stays the saved one.
        return ResetRadius(kRotorSpan);
    }
    // Puts the centres back first, since a ride may have moved them.
    RestoreStandingShape();
    ResetRadius(x);
    _Collider->SetSize({x, y, x});
}

void Player::ResetRadius(float scale) {
    // A scale of -1 means the saved size. Any other scale replaces the width and depth: 0.3 with a
    // saved height of 1.64 gives 0.3 by 1.64 by 0.3.
    _Collider->SetSize(scale == -1 ? _Collider_size : Vec3(scale, _Collider_size.y, scale));
    // Only a tiny positive scale switches the controller off, so 0 and -1 leave it on.
    _charactorController->SetEnabled(!(scale > 0 && scale < 0.01f));
}

void Player::SetSitDown(bool isSet) {
    // A forced label other than "sitdown" belongs to something else and survives standing up.
    if (_isSitDown && !isSet && _this->_anime_force_label == "sitdown") _this->_anime_force_label.clear();
    _isSitDown = isSet;
    _rigidbody->SetGravity(!isSet);
    _Collider->SetEnabled(!isSet);
    if (isSet) return;

    Player& player = *_this;
    if (!player._chair) return;
    GameManager::SetLayer(player._chair, player._chairLayer);
    player._chair = {};
    player._glideTween.Kill();
    player._charactorController->SetEnabled(true);
}

Tween Player::GlideTo(Vec3 pos, float durationSec) { return _glideTween = engine::TweenPosition(_t, pos, durationSec); }

void Player::HoldAnimation(float sec) {
    _holdTween.Kill();
    _holdTween = After(sec, [] {});
}

ClipRef Player::GetAnimationClip(std::string_view label) {
    if (label == "punch") return GameManager::_this->_anime_punch;
    if (label == "punch2") return GameManager::_this->_anime_punch2;
    if (label == "kick2") return GameManager::_this->_anime_kick2;
    return FindClip(Com::_clipMap, label);
}

void Player::SetRunAnimeLabel() {
    _isSameRunAnime = !_anime_force_label.empty() && _anime_force_label != "walk" && _anime_force_label != "idle";
}
