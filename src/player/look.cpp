#include <algorithm>

#include "engine/time/clock.h"
#include "engine/ui/drag_area.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "player/camera_boom.h"
#include "player/player.h"

namespace {

// Rates for each unit of the drag vector. They run on real time, so the camera also turns in a paused game.
constexpr float kTurnDegPerSec = 4.8f;
constexpr float kDeadTurnDegPerSec = 8;
constexpr float kHelicopterClimbPerSec = 0.15f;
constexpr float kToucanClimbPerSec = 0.125f;
constexpr float kDiveFactor = 2;

constexpr float kMaxPitchDeg = 70;
constexpr float kMinPitchDeg = -35;
constexpr float kMinDeadPitchDeg = -20;
constexpr float kMinCarPitchDeg = -10;

}  // namespace

Vec2 Player::DragVector() const {
    const Handle<ui::DragArea> onGameOver = GameManager::rotationTouchArea2;
    if (onGameOver && onGameOver->IsPressed()) return onGameOver->Vector();

    // The keys steer through the main area too, but a dead player cannot let go of them.
    const Handle<ui::DragArea> area = GameManager::rotationTouchArea;
    return area && (area->IsPressed() || !_isDead) ? area->Vector() : Vec2(0);
}

void Player::Look() {
    const Vec2 drag = DragVector() * engine::Time().RealDeltaSec();
    const Vec2 turnDeg = drag * (_isDead ? kDeadTurnDegPerSec : kTurnDegPerSec);

    const Quat heading = _fbx_t->Rotation();
    _t->SetLocalEuler({0, _t->LocalEuler().y + turnDeg.x, 0});
    if (turnDeg.x != 0) _fbx_t->SetRotation(heading);

    const float minPitchDeg = _isCar ? kMinCarPitchDeg : _isDead ? kMinDeadPitchDeg : kMinPitchDeg;
    Boom().SetPitchDeg(std::clamp(Boom().PitchDeg() + turnDeg.y, minPitchDeg, kMaxPitchDeg));

    // In flight, looking up climbs and looking down dives.
    if (_isDead || !(_isHeri || IsToucanFlight())) return;
    if (drag.y * _jumpSpeed > 0) _jumpSpeed = 0;
    _jumpSpeed -= drag.y * (drag.y > 0 ? kDiveFactor : 1) * (_isHeri ? kHelicopterClimbPerSec : kToucanClimbPerSec);
}

CameraBoom& Player::Boom() { return *GameManager::_CameraPivot->GetComponent<CameraBoom>(); }
