/*
 * Gives the vehicles their behaviour: quests for touching them, a rescue for those that sink, a
 * car that drives round a fixed course, and a quest for leaping off the roof on a bike. Each
 * behaviour runs on timers or tweens started by its Init function and keeps its state in the
 * closures. Rescue and car both leave a vehicle alone while the player carries it.
 */
#include "catalogues/quest.h"
#include "core/objects.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/place_map.h"
#include "game/set_pieces.h"
#include "game/warp.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kSunkDepth = 0.5f;
constexpr float kLiftHeight = 1;

/// A stretch of the car's round.
struct Leg {
    Vec3 end;
    float yawDeg;
    float durationSec;
};

// clang-format off
constexpr Leg kLegs[] = {
    {{-177.9702f, -0.927177f, 39.65253f}, 270, 30},
    {{-182.2197f, -0.927177f, 53.72931f}, 0,   5},
    {{-41.18364f, -0.927177f, 53.63259f}, 90,  30},
    {{-41.18364f, -0.927177f, 38.35861f}, 180, 5},
};
// clang-format on

constexpr std::string_view kWheelPaths[] = {"Body/Wheel_Left_Back", "Body/Wheel_Left_Font", "Body/Wheel_Right_Back",
                                            "Body/Wheel_Right_Front"};
constexpr float kCarStartDelaySec = 5;
constexpr float kCarTurnSec = 0.5f;
constexpr float kWheelStepDeg = 10;

constexpr PlaceBox kJumpRoof{{-8, 4}, {-7, 81}, Above(7)};
constexpr float kJumpCheckSec = 0.5f;

// Counts up and is not reset here, so names do not repeat. The first added tank is TankSensya1,
// distinct from the plain TankSensya that the rental looks up.
int _tankCount = 0;

// With a parked height of 2, a vehicle at 1.6 is left alone and one at 1.4 is put at 3, to drop
// back into place. Its velocity is cleared, or the speed gained in sinking would carry on after
// the lift.
void LiftIfSunk(ObjectHandle vehicle, float parkedY) {
    if (!vehicle || Player::_this->IsCarried(vehicle)) return;
    if (vehicle->LocalPosition().y >= parkedY - kSunkDepth) return;
    Com::PosY(vehicle, parkedY + kLiftHeight);
    vehicle->GetComponent<engine::RigidBody>()->SetVelocity(Vec3(0));
}

/// The tweens are the car's own, so fusing with it ends the round.
void Drive(ObjectHandle car, std::size_t legIndex) {
    // A leg stores just its end. It starts wherever the car stands, so the first one leads from
    // the parking place into the round.
    const Leg& leg = kLegs[legIndex];
    const auto roll = [car, from = car->Position(), to = leg.end](float fraction) {
        car->SetPosition(glm::mix(from, to, fraction));
        // A fixed turn for each update of the tween, not tied to the distance covered.
        for (const std::string_view wheel : kWheelPaths) car->FindChild(wheel)->Rotate({kWheelStepDeg, 0, 0});
    };
    engine::TweenRotation(car, {0, leg.yawDeg, 0}, kCarTurnSec);
    engine::TweenValue(car, "drive", leg.durationSec, roll).SetEase(engine::Ease::Linear).OnComplete([car, legIndex] {
        // The index wraps: after leg 3 comes (3 + 1) % 4 = 0.
        Drive(car, (legIndex + 1) % std::size(kLegs));
    });
}

}  // namespace

void InitTouchiSink(const std::string& name) {
    ReportTouches(name, "touch" + name);
    const ObjectHandle vehicle = engine::Find(name);
    if (vehicle) Every(1, [vehicle, parkedY = vehicle->LocalPosition().y] { LiftIfSunk(vehicle, parkedY); });
}

void Init_Scooter() { ReportTouches("Gentuki", "findScooter"); }

void InitAICar() {
    const ObjectHandle car = engine::Find("NormalCar");
    After(kCarStartDelaySec, [car] {
        // Tested once, when the delay ends. A car that is being carried at that moment does not
        // start its round later.
        if (car && !Player::_this->IsCarried(car)) Drive(car, 0);
    });
}

void checkLoofTopGentuki() {
    // The live position: the map's snapshot would still be on the roof when a warp has already been counted.
    Every(kJumpCheckSec, [wasOnRoof = false, warpCount = 0]() mutable {
        const bool isOnRoof = kJumpRoof.Contains(_player->Position());
        if (Player::_this->_isBike) {
            // Counts when the last check was on the roof, this one is not, and no warp came
            // between. The warp count is refreshed only on the bike, but wasOnRoof at each check,
            // so mounting after a fall on foot earns nothing.
            if (wasOnRoof && !isOnRoof && warpCount == Warp::_nowWarpCount) {
                engine::LogInfo("L2842 高校から飛び降りＯＫ");
                Quest::SaveQuestData("jumpOffRoofTopScooter");
            }
            warpCount = Warp::_nowWarpCount;
        }
        wasOnRoof = isOnRoof;
    });
}

void AddTank(Vec3 pos) { Com::AddChild("Prefab/TankSensya", {}, "TankSensya" + std::to_string(++_tankCount), pos); }

}  // namespace GameManager
