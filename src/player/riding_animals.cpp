/*
 * Seats the player on animals, and prepares the camera, the mass and the box for large things.
 * `StartRide` calls `SeatOnSmall` first and then, for objects and animals, `SeatOnLarge`, so the
 * large seat wins where both apply. Both look the animal up by name in a table and hand its row to
 * `SeatOnMount`, which writes into the shared `Ride`; nothing is moved to its seat until
 * `StartRide` has finished with it.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "core/hub.h"
#include "core/random.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "npc/npc.h"
#include "player/ride.h"

using engine::Contains;

/// An animal that is fused during a ride.
struct Player::Mount {
    // When the row's heights are used. Half the time means a new draw at each fusion, kneeling
    // affects only humans, and on the head replaces the row's height for the thing.
    enum Seat { kAlways, kHalfTheTime, kKneeling, kOnTheHead };

    std::string_view name;  ///< Also the end of the quest's key.
    // Empty keeps the value the player has.
    std::optional<float> kasoku;
    RidePose pose;
    Seat seat = kAlways;
    std::optional<float> nearClip;
};

namespace {

using Mount = Player::Mount;

/// Any nearer, and the depth buffer can no longer tell a distant sign from its board.
constexpr float kLargeRideNearClip = 0.15f;

const CameraView kBehind(Vec3(0, 0.4, -2.5));

// clang-format off
const Mount kSmallMounts[] = {
    {"box_turtle",    0.5, {}, Mount::kOnTheHead},
    {"chicken",       {},  {}},
    {"chick",         0.8, {}, Mount::kOnTheHead},
    {"comodo_dragon", 0.8, {{}, 0, {Vec3(0.6, -0.1, -2), 25}}, Mount::kKneeling},
    {"deer",          {},  {{}, 0, {Vec3(0, 0.4, -2.5), 6}}},
};

// The rhinoceros gives just a camera, since its heights depend on the rider and are set in
// `SeatOnLarge`.
const Mount kLargeMounts[] = {
    {"bear",            {},  {0.5,  -0.5,   {Vec3(0, 0.4, -2.4), 13.42}}, Mount::kAlways, 0.5},
    {"hipo",            {},  {1,    -1,     {Vec3(0, 0.89, -3.2), 12}},   Mount::kAlways, 0.5},
    {"camel",           {},  {0.23, -0.249, {Vec3(0, 0.4, -3), 3}},       Mount::kHalfTheTime},
    {"cape_buffalo",    {},  {0.5,  -0.5,   {Vec3(0, 0.4, -2.5), 8}}},
    {"cattle",          {},  {0.5,  -0.5,   {Vec3(0, 0.4, -2.5), 8}}},
    {"crocodile",       0.8, {{},   0,      {Vec3(0.6, 0.2, -2.5), 14.4}}, Mount::kKneeling},
    {"tiger",           1.2, {{},   0,      kBehind}},
    {"horse",           1.3, {0.45, -0.5,   kBehind}, Mount::kHalfTheTime},
    {"zebra",           1.4, {0.45, -0.5,   kBehind}, Mount::kHalfTheTime},
    {"rhinoceros",      {},  {{},   {},     {Vec3(0.6, -0.4, -2.6), -7.18}}},
    {"indian_elephant", {},  {2,    -2,     {Vec3(0.6, 0.7, -3.53), 0.62}}},
};
// clang-format on

const Mount* FindMount(std::span<const Mount> mounts, std::string_view name) {
    // The first name found inside the thing's name wins. That is why "chicken" stands above
    // "chick" in its table: it contains the shorter word and would otherwise get that row.
    const auto mount = std::ranges::find_if(mounts, [name](const Mount& row) { return Contains(name, row.name); });
    return mount == mounts.end() ? nullptr : &*mount;
}

/// The tiger has a row, but like any other thing it is large only if it measures so.
bool IsLarge(const engine::SceneObject& thing, std::string_view name) {
    if (FindMount(kLargeMounts, name) && !Contains(name, "tiger")) return true;
    const auto box = thing.GetComponentInChildren<engine::BoxCollider>();
    // Height and length count, but not width. A thing without a box is not large, nor is a
    // "comodo_dragon" of any size.
    return box && std::max(box->Size().y, box->Size().z) > 1 && !Contains(name, "comodo_dragon");
}

}  // namespace

void Player::SeatOnMount(Ride& ride, const Mount& mount) {
    Quest::SaveQuestData("gattai_" + std::string(mount.name));
    _kasoku = mount.kasoku.value_or(_kasoku);
    // An empty value keeps the current distance. For a large ride that is the one `SeatOnLarge`
    // has just set.
    Com::_camera->nearClip = mount.nearClip.value_or(Com::_camera->nearClip);

    // The chance is drawn only for this kind of seat. In the half that keeps its seat a horse
    // still brings its camera, but not its 0.45 and -0.5.
    const bool keepsSeat = mount.seat == Mount::kHalfTheTime && !Chance(0.5f);
    ride.Take(keepsSeat ? RidePose{.camera = mount.pose.camera} : mount.pose);
    if (mount.seat == Mount::kKneeling && _isHuman) _isForceSeiza = true;
    // The box stands on the player's feet, so twice its centre is its top: 2 * 0.82 = 1.64 for the
    // usual shape.
    if (mount.seat == Mount::kOnTheHead) ride.pose.thingY = 2 * _Collider->Center().y;
}

void Player::SeatOnSmall(Ride& ride) {
    if (_isPenguin) ride.Take({.camera = {Vec3(0.609f, 0.23f, -1.894f), 25}});
    if (!ride.npc || !ride.npc->_isAnimal) return;
    if (const Mount* mount = FindMount(kSmallMounts, ride.name)) SeatOnMount(ride, *mount);
    if (_isPenguin && Contains(ride.name, "rabbit")) ride.Take({.camera = {Vec3(0.609f, 0.23f, -2), 10}});
}

void Player::SeatOnLarge(Ride& ride) {
    // In a car or helicopter whatever joins counts as large, however small it is.
    if (!_isHeri && !_isCar && !IsLarge(*ride.thing, ride.name)) return;
    Com::_camera->nearClip = kLargeRideNearClip;
    _rigidbody->SetMass(8);

    if (!ride.npc) {
        if (_isCar || _isHeri) Quest::SaveQuestData(_isCar ? "gattai_patocar" : "gattai_heri");
        if (_isCar) {
            // Lifts the box with the rider but keeps its standing size.
            _Collider->SetCenter({0, 1.5f, 0});
            _Collider->SetSize(_Collider_size);
        }
    } else if (const Mount* mount = FindMount(kLargeMounts, ride.name)) {
        SeatOnMount(ride, *mount);
        // Replaces just the heights; the camera from the row stays.
        if (ride.npc->_isRhino && _isHuman) ride.Take({0.45f, -0.5f});
        if (ride.npc->_isRhino && _isPenguin) ride.Take({1.6f, -1.6f});
    } else {
        // A large animal without a row. The box grows to its height but is never lower than 1.64.
        SetColiiderSize(0.2f, std::max(ride.npc->_smr->WorldBounds().Size().y, 1.64f), "human");
    }
    // Must stay last: `SetColiiderSize` above puts the controller's centre back, and `LiftOff`
    // sets its own.
    if (_isHeri) LiftOff();
}
