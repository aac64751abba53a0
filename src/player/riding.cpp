/*
 * Carries a ride from the fusion to its end. `StartRide` begins with the usual seat and view,
 * passes one `Ride` through the seating steps, each of which may overrule those before, and only
 * then moves the model, the thing and the camera. What happens depends on the player's vehicle
 * flags, which must be set before the call, apart from those the scooter and tank step sets
 * itself. `LiftOff` and `SpinRotors` move a helicopter during the ride, and `EndRide` stops the
 * sounds, clears the flags and restores the standing shape.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/base/strings.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/ride.h"

using engine::Contains;

namespace {

constexpr float kVehicleKasoku = 3;
// The largest share of a rider's height that may lie below the deck before `RaiseIntoSight` steps
// in.
constexpr float kMaxHiddenShare = 0.45f;

constexpr float kLiftDelaySec = 0.5f;
constexpr float kLiftSec = 2.5f;
constexpr float kCruiseHeight = 4;
constexpr float kRotorDegPerSec = 1000;

struct Motor {
    // The flag on the player that selects the row. The first row whose flag is set is used, so one
    // engine starts even if two flags are set.
    CharaKind::Flag vehicle;
    std::string_view quest;
    void (*startLoop)();
    // Empty where the vehicle has no sound for starting.
    std::string_view startSound;
    bool silencesMusic;
};

// A row holds one function, so the two loops of an ambulance need this wrapper. `EndRide` has to
// stop both.
void StartAmbulanceLoops() {
    Sound::SndSE_siren();
    Sound::SndSE_bus();
}

// clang-format off
constexpr Motor kMotors[] = {
    {&CharaKind::_isAmbulance, "rideAmbulance",  StartAmbulanceLoops,  "",                 false},
    {&CharaKind::_isBus,       "rideSchoolBus",  Sound::SndSE_bus,     "",                 false},
    {&CharaKind::_isNormalCar, "rideNormalCar",  Sound::SndSE_car,     "SE_patocar_start", false},
    {&CharaKind::_isPatoCar,   "ridePatoCar",    Sound::SndSE_patocar, "SE_patocar_start", true},
    {&CharaKind::_isHeri,      "rideHelicopter", Sound::SndSE_heri,    "SE_heri_start",    true},
};

/// The lowest place in a vehicle where a rider can be seen: its roof, or the bottom of its windows.
constexpr std::pair<std::string_view, float> kDeckHeights[] = {
    {"PatoCar",    1.3f},
    {"SchoolBus",  1.66f},
    {"Ambulance",  1.66f},
    {"Helicopter", 1.43f},
};

// A vehicle that counts towards a quest when it is joined with a helicopter.
struct Airlift {
    CharaKind::Flag vehicle;
    std::string_view name;
    std::string_view quest;
};

constexpr Airlift kAirlifts[] = {
    {&CharaKind::_isPatoCar, "PatoCar",    "fusion_patocar_heri"},
    {&CharaKind::_isBus,     "SchoolBus",  "fusion_bus_heri"},
    {&CharaKind::_isTank,    "TankSensya", "fusion_tank_heri"},
};
// clang-format on

void ReportAirlifts(const Player& player) {
    // Either half of the pair may be the player and the other a fused thing, or both may be fused,
    // so the order in which they were joined does not matter.
    if (!player._isHeri && player.GetFusionCount("Helicopter") == 0) return;
    for (const Airlift& airlift : kAirlifts) {
        if (player.*airlift.vehicle || player.GetFusionCount(airlift.name) > 0) Quest::SaveQuestData(airlift.quest);
    }
}

// The rider is the player, who carries the flags of the animal and of the vehicle at once. Both
// choose the seat.
RidePose CarPose(const CharaKind& rider) {
    const CameraView camera = rider._isBus         ? CameraView(Vec3(0.6f, 1.4f, -8.8f), 6.33f)
                              : rider._isAmbulance ? CameraView(Vec3(0, 2, -9), 19.6f)
                                                   : CameraView(Vec3(0, 2.48f, -6.3f), 25);
    const float roof = rider._isHuman ? 1.4f : 1.6f;
    // The sum of the two heights is where the car stands above the player's feet: 1.4 - 1.3 = 0.1
    // for a human, 1.6 - 1 = 0.6 for most animals and 1.6 - 0.5 = 1.1 for a hippo.
    if (rider._isPatoCar) return {roof, rider._isHipo ? -0.5f : rider._isHuman ? -1.3f : -1, camera};
    if (!rider._isHipo) return {0.9f, -0.95f, camera};
    if (rider._isBus) return {1.2f, -0.95f, camera};
    // Reached by a hippo in an ambulance or in a car that has no case above.
    return {roof, rider._isAmbulance ? -0.13f : -0.5f, camera};
}

/// A rider who would all but vanish in the usual seat stands on the deck.
void RaiseIntoSight(Player::Ride& ride, float riderHeight) {
    for (const auto& [vehicle, deck] : kDeckHeights) {
        // How far the rider's feet are below the deck. The thing's height is negative in a normal
        // seat, so a deck at 1.3 on a car at -1 gives 0.3. Both heights can be read without a
        // check because `StartRide` fills them and `Take` never empties them.
        const float depth = deck + *ride.pose.thingY;
        // With a depth of 0.3, a rider of 0.6 is raised, since 0.6 * 0.45 = 0.27, and one of 1 is
        // not. The model goes up by the depth and the car down by as much against it, for example
        // from 1.6 and -1 to 1.9 and -1.3. The sum stays 0.6, so the car itself does not move.
        if (ride.name == vehicle && depth > riderHeight * kMaxHiddenShare)
            ride.Take({*ride.pose.modelY + depth, -deck});
    }
}

bool GoesOnTheHead(std::string_view name, bool isAvatarLarge) {
    const bool isFurniture = name == "SchoolBag_F" || name == "SchoolBag_M" || Contains(name, "Desk") ||
                             Contains(name, "Chair") || Contains(name, "Ball");
    // The chances multiply: a "_big" desk lands on the head of an avatar that is not large in
    // about 0.33 * 0.2 = 6.6% of cases. Otherwise it keeps the seat it had.
    return isFurniture && (!Contains(name, "_big") || Chance(0.33f)) && (isAvatarLarge || Chance(0.2f));
}

}  // namespace

void Player::StartRide(ObjectHandle m, Handle<NPC> npc) {
    // Both heights get a value here, which the later steps and the final placement rely on.
    Ride ride{.thing = m,
              .npc = npc,
              .name = npc ? npc->_prefabName : m->Name(),
              .pose = {_fbx_t->LocalPosition().y, 0, CameraView::Default()}};

    if (_isHeri || _isCar) _kasoku = kVehicleKasoku;
    if (_isHeri) SetColiiderSize(0.2f, 1.64f, "Helicopter");
    ReportAirlifts(*this);
    // From here on the order decides, as a later step overrules an earlier one. Human characters
    // skip `SeatOnLarge`, while objects and animals go through it.
    SeatOnSmall(ride);
    if (!npc || npc->_isAnimal) SeatOnLarge(ride);
    StartEngine(m);
    SeatInVehicle(ride);
    // Keeps a helicopter that has a tank with it in its own seat, and keeps `_isCar` from being
    // set for it.
    if (!_isHeri) SeatOnScooterOrTank(ride);

    // Must come before the box and the sword, which set angles of their own.
    m->SetRotation(_fbx_t->Rotation());
    if (_isCardboardBox) {
        HideInBox(ride);
    } else if (ride.name == "densetu_sword") {
        ride.PlaceThing({0.2f, 1, 0});
        m->SetEuler({45, 0, 0});
    }

    // Moves just the controller's centre. `EndRide` puts it back through `SetColiiderSize`.
    if (_isNormalCar) _charactorController->SetCenter({0, _isTucano ? 0 : 0.4f, 0});
    if (_isPatoCar) _charactorController->SetCenter({0, 0.9f, 0});
    // Comes after `SeatOnLarge`, whose mass of 8 it replaces.
    if (Contains(ride.name, "tucano_bird")) _rigidbody->SetMass(0.5f);

    _fbx_t->SetLocalPosition({0, *ride.pose.modelY, 0});
    // `thingXZ` is a pair, so its `y` holds the z position.
    m->SetLocalPosition({ride.thingXZ.x, *ride.pose.thingY, ride.thingXZ.y});
    // Needs the vehicle's final local position, so both placements above have to be done. A tank
    // gets here too, since `SeatOnScooterOrTank` has just set `_isCar`.
    if (_isCar && !_isHeri) SettleOnWheels();
    ride.pose.camera.Show();
}

// The seats say how the avatar and the vehicle lie to each other. Together they rest on the road.
void Player::SettleOnWheels() {
    // Looks for the first vehicle in the list and not the latest thing, so a passenger who joins
    // later does not change what rests on the road.
    const auto vehicle = std::ranges::find_if(_rideList, [](ObjectHandle m) { return IsVehicle(m->Name()); });
    const auto box = vehicle == _rideList.end() ? nullptr : (*vehicle)->GetComponent<engine::BoxCollider>();
    if (!box) return;
    // The bottom of the vehicle's box, measured from the model. A vehicle at -1.3 with a box that
    // starts at 0 gives -1.3.
    const float wheelsY = (*vehicle)->LocalPosition().y + box->LocalBounds().min.y * (*vehicle)->LocalScale().y;
    // Replaces the model height that the seats chose and leaves the vehicle's place against the
    // model alone. If the controller's feet are level with the player, wheels at -1.3 put the
    // model at 1.3.
    _fbx_t->SetLocalPosition({0, _charactorController->FeetHeight() - _t->Position().y - wheelsY, 0});
}

void Player::StartEngine(ObjectHandle m) {
    // Asks for the player's flag and not for the thing's name, so this also runs when something
    // else is fused during the ride.
    const auto motor = std::ranges::find_if(kMotors, [this](const Motor& row) { return this->*row.vehicle; });
    if (motor == std::end(kMotors)) return;
    if (motor->silencesMusic) Sound::StopBGM();
    motor->startLoop();
    if (!motor->startSound.empty()) Sound::SndSE(motor->startSound);
    Quest::SaveQuestData(motor->quest);

    // The thing may be a passenger without wheels. Leaving here keeps the wheels found earlier
    // from being replaced by empty handles.
    if (!_isNormalCar || !m->FindChild("Body/Wheel_Left_Back")) return;
    _Wheel_Left_Back = m->FindChild("Body/Wheel_Left_Back");
    _Wheel_Left_Font = m->FindChild("Body/Wheel_Left_Font");
    _Wheel_Right_Back = m->FindChild("Body/Wheel_Right_Back");
    _Wheel_Right_Front = m->FindChild("Body/Wheel_Right_Front");
}

void Player::SeatInVehicle(Ride& ride) {
    if (_isCar) {
        ride.Take(CarPose(*this));
    } else if (_isHeri) {
        ride.Take({.camera = {Vec3(0, 0.87f, -6.93f), 12.8f}});
        ride.PlaceThing({0, -0.8088317f, 1.610048f});
    } else {
        // An avatar without a size class gets an empty pose, which changes nothing.
        ride.Take(FindRidePose(*this, ride.name, ride.npc.Get()).value_or(RidePose()));
        if (Contains(ride.name, "SchoolKitchenSeats")) ride.PlaceThing({1.029978f, 2.35f, 3.210207f});
    }
    // Needs the seat that was chosen above, and goes by the height of the avatar's own mesh.
    RaiseIntoSight(ride, _smr->LocalBounds().max.y);
    // Comes last so that furniture on the head overrules every seat above. An avatar 1.6 tall
    // carries it at 0.7 * 1.6 = 1.12.
    if (GoesOnTheHead(ride.name, _isLarge)) ride.PlaceThing({0, 0.7f * _smr->WorldBounds().Size().y, 0});
}

void Player::SeatOnScooterOrTank(Ride& ride) {
    if (ride.name == "Gentuki") {
        _isBike = true;
        ride.Take({.modelY = 0.2f, .camera = {{}, 7.36f}});
        ride.PlaceThing({0, -0.2f, 0});
        Sound::SndSE_bike();
        Sound::WalkEnd();
    } else if (_isTank) {
        // Set after `SeatInVehicle` has looked at the flag. If it was not set before, the first
        // fusion skips `CarPose`; on later ones `CarPose` runs and the lines below overrule it.
        _isCar = true;
        ride.Take({.modelY = _isHipo ? 2.4f : 1.6f, .camera = {Vec3(0.609f, 1.66f, -6.76f), 5.92f}});
        ride.PlaceThing({0, _isHipo ? -1.46f : -1.6f, 0});
        Sound::SndSE_tank();
        Sound::WalkEnd();
    }
}

void Player::HideInBox(Ride& ride) {
    HideInnnerObj(_fbx, true);
    // Must follow `HideInnnerObj`, so that the box shows even if that call hid it with the rest.
    ride.thing->SetActive(true);
    ride.thing->SetLocalEuler({0, 180, 180});
    ride.PlaceThing(Vec3(0));
    ride.Take({.modelY = 0.93f, .camera = {Vec3(0.609f, 0.23f, -2), 17}});

    Quest::SaveQuestData("fusionCardboardBox");
    GameManager::EndAllAngry(true);
    GameManager::_isYandereMode = false;
    Sound::SndBGM("BGM_game");
}

// The controller does the lifting, so that a roof stops it. A helicopter that is higher already stays there.
void Player::LiftOff() {
    _charactorController->SetCenter({0, -0.5f, 0});
    const auto rise = [this, risen = 0.0f](float fraction) mutable {
        // The tween reports the whole progress, but the controller needs single steps, so this is
        // the share of the remaining climb. From 0.25 to 0.5 it is 0.25 / 0.75, a third of what is
        // left, which keeps the climb even although the rest is measured anew each time. At 1
        // nothing is left, and the test avoids a division by zero.
        const float shareOfRest = risen < 1 ? (fraction - risen) / (1 - risen) : 0;
        risen = fraction;
        _charactorController->Move(engine::kUp * std::max(kCruiseHeight - _t->LocalPosition().y, 0.0f) * shareOfRest);
    };
    _liftTween = engine::TweenValue(_t, "lift", kLiftSec, rise).SetDelay(kLiftDelaySec);
}

void Player::SpinRotors() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.02 seconds turn
    // the rotors by 20 degrees.
    const float turnDeg = kRotorDegPerSec * engine::Time().DeltaSec();
    for (const ObjectHandle& m : _rideList) {
        if (const ObjectHandle rotor = m->FindChild("Rotor")) rotor->Rotate({0, turnDeg, 0});
        if (const ObjectHandle rotor = m->FindChild("TailRotor")) rotor->Rotate({turnDeg, 0, 0});
    }
}

void Player::EndRide() {
    // Stops the loops without asking which vehicle it was. The helicopter follows separately
    // because it also has a closing sound.
    for (const auto stop : {Sound::Stop_SE_bus, Sound::Stop_SE_siren, Sound::Stop_SE_patocar, Sound::Stop_SE_bike,
                            Sound::Stop_SE_tank, Sound::Stop_SE_car}) {
        stop();
    }
    if (_isHeri) {
        Sound::Stop_SE_heri();
        Sound::SndSE("SE_heri_end");
        // Without this the tween would go on lifting the player after the ride.
        _liftTween.Kill();
        _jumpSpeed = 0;
    }
    if (_isAmbulance || _isPatoCar || _isHeri) Sound::SndBGM("BGM_game");
    if (_isCardboardBox) HideInnnerObj(_fbx, false);

    // The flags are cleared only now because the sounds, the music and the box above still depend
    // on them.
    _isHeri = _isPatoCar = _isBus = _isNormalCar = _isAmbulance = _isCar = false;
    _isTank = _isBike = _isCardboardBox = _isForceSeiza = false;
    _kasoku = 1;
    // Any type but "Helicopter" has the same effect. It also undoes the centres that the ride
    // moved.
    SetColiiderSize(0.3f, 1.64f, "human");
    _fbx_t->SetLocalPosition(Vec3(0));
    // Brings back the avatar's own default view in place of the ride's camera.
    UpdateCameraPos(_fbxName, _smr_player);
}
