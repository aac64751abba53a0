/*
 * Checks the district of the running game in two ways. The first test probes the scenery with rays
 * and spheres, to show that the named objects exist and that a person fits wherever warps,
 * character records and crowd plans put someone. The second runs once for each entry of `kRoutes`
 * and steers the player along its waypoints, comparing the height of the player at each with the
 * height noted there. Both preset a returning player and then add a setting of their own, before
 * `EnterGame` goes on with the store as it is.
 */
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/warp_table.h"
#include "npc/animal_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/population/plans.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

namespace {

// Centres of the probing spheres stay below this height, so the topmost one sits at 1.6.
constexpr float kPersonHeight = 1.64f;

// clang-format off
/// What the game finds by name, or knows by name when it is touched.
constexpr const char* kNamedObjects[] = {
    "School", "Classroom1_1", "MyHome", "MyHomeBathHit", "ToiletMyHome", "Conbini", "ConbiniATM", "TapiokaStore",
    "WaterPlane", "MagicCircleCenterHit", "LockerEternalHit", "Door07aNazonoKobeya",
    "SchoolBus", "PatoCar", "Ambulance", "Helicopter", "TankSensya", "Gentuki",
    "NormalCar/Body/Wheel_Left_Back", "NormalCar/Body/Wheel_Left_Font",
    "NormalCar/Body/Wheel_Right_Back", "NormalCar/Body/Wheel_Right_Front",
    "Zihanki", "PostBox", "BBS_plane_front", "ZyankenCube", "Hasigo/posBottom", "Hasigo/posTop", "FireExtinguisher",
    "SuccerBall_big", "SchoolBag_M_big", "findBigChair", "piano_chair", "DrumSet", "Electric Guitar",
    "SchoolDesk_KoucyouKatana", "KatanaKoucyouRoomDesk", "OchimusyaGirl",
    "SyakaikaGlobeBall", "WaterCooler_b03", "BasketBall_big", "PingPongTable01", "SportKozel", "SportMattress",
    "SchoolDesk_LegendSword/densetu_sword", "SchoolBag_M_purple", "Whale", "HalloweenBear", "Human_yandere",
    "AkibaGate_Cube", "AkibaStartWall", "ManseiMonumentCube_1", "IceCube", "WhaleWhite", "twizberry",
    "005339_08932_water.001", "005339_08932_-9020801.005", "005339_08932_-9020801.008",
    "005339_08932_-10538201.005", "005339_08932_-10538201.008",
    "Snibbet", "PosterFandrel", "PosterSablotty", "PosterTwizBerry", "PosterZeppily", "PosterGrissolt", "PosterOttleby",
};
// clang-format on

std::string Describe(Vec3 point) { return testing::PrintToString(std::tuple(point.x, point.y, point.z)); }

struct Needs {
    // The search ray starts this far above the feet and is twice as long, so it ends equally far
    // below them.
    float floorWithin;  ///< Above or below the feet.
    float radius;       ///< Of the room needed, from `roomFrom` above the floor up to the head.
    float roomFrom;
};

// The feet must be within 0.05 of a floor. The lowest sphere spans 0.05 to 0.55 above that floor,
// so it does not count the floor itself as an obstacle.
constexpr Needs kWarp{0.05f, 0.25f, 0.3f};

/// A warp to a vehicle ends in mid-air, over the place where it is parked.
constexpr Needs kVehicleWarp{4.5f, 0.25f, 0.3f};

/// Characters may be dropped from a little way up, and are pushed off low furniture. Walls must keep clear of them.
constexpr Needs kSpawn{0.9f, 0.02f, 1.3f};

// Looks for a floor first, then stacks spheres on the point that was hit, not on `feet`, so a spot
// slightly above its floor is judged by where someone would end up. With `kWarp` the centres run
// from 0.3 to 1.6 in steps of 0.1, which makes fourteen overlapping spheres; with `kSpawn` there
// are four small ones, from 1.3 to 1.6.
testing::AssertionResult CanStandAt(Vec3 feet, const Needs& needs) {
    // A collider with a body is ignored, so things that can move neither serve as floor nor take
    // up room, wherever they happen to be at that moment.
    const engine::QueryFilter scenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};
    const auto floor =
        engine::Raycast(feet + engine::kUp * needs.floorWithin, -engine::kUp, 2 * needs.floorWithin, scenery);
    if (!floor) return testing::AssertionFailure() << "no floor at " << Describe(feet);
    for (float height = needs.roomFrom; height < kPersonHeight; height += 0.1f) {
        if (!engine::OverlapSphere(floor->point + engine::kUp * height, needs.radius, scenery).empty()) {
            return testing::AssertionFailure() << "no room at " << Describe(feet);
        }
    }
    return testing::AssertionSuccess();
}

using DistrictTest = GameTest;

TEST_F(DistrictTest, HasEveryNamedObjectAndRoomToStandWhereverSomeoneIsPut) {
    PresetReturningPlayer();
    // Set after the preset, so that the preset cannot overwrite it, and before the game scene is
    // loaded.
    Store().SetInt("quality", 3);
    // A fatal failure in a helper returns from the helper alone. Without this wrapper the test
    // would go on in the wrong scene.
    ASSERT_NO_FATAL_FAILURE(EnterGame());

    // Expectations rather than assertions, so that one run reports all the names and places that
    // fail.
    for (const char* path : kNamedObjects) EXPECT_TRUE(Game().Object(path)) << path;

    // The first destination is left out of the check. One with a vehicle may hang up to 4.5 over
    // its floor.
    for (const Warp::Destination& warp : std::span(Warp::kDestinations).subspan(1)) {
        EXPECT_TRUE(CanStandAt(warp.position, warp.vehicle.empty() ? kWarp : kVehicleWarp)) << warp.key;
    }

    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(GameManager::_charaPopDataList.empty());
    for (const CharaPopData& record : GameManager::_charaPopDataList) {
        EXPECT_TRUE(CanStandAt(record._pos, kSpawn)) << record._name;
    }

    // Every plan draws new points in the spawn boxes, so many of them cover the boxes.
    for (int plan = 0; plan < 50; ++plan) AnimalManager::InitCrowds();
    for (const Vec3 point : AnimalManager::_popPosList) EXPECT_TRUE(CanStandAt(point, kSpawn));
}

struct Route {
    // Becomes the end of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    std::vector<Vec3> waypoints;  ///< Each with the height of the floor there.
};

// GoogleTest finds this overload through the namespace of `Route`, and `PrintToStringParamName`
// takes the test names from it. Without it the name would be made from a dump of the value.
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// clang-format off
const Route kRoutes[] = {
    {"SchoolRoof", {
        {-20, -1.3f, 26.5f}, {-6, -1.26f, 26},
        {1.8f, 0.74f, 25.7f}, {1.8f, 0.74f, 23.2f}, {-5.2f, 1.74f, 23.2f}, {-5.2f, 1.74f, 25.7f},
        {1.8f, 3.74f, 25.7f}, {1.8f, 3.74f, 23.2f}, {-5.2f, 4.74f, 23.2f}, {-5.2f, 4.74f, 25.7f},
        {1.8f, 6.74f, 25.7f}, {1.8f, 6.74f, 23.2f}, {-6.2f, 7.74f, 23.2f}, {-6, 7.74f, 30}}},
    {"Pool", {
        {-21.5f, -1.3f, 31}, {-21.5f, -1.3f, 35.5f}, {-19.4f, -1.3f, 37}, {-19.4f, -1.3f, 46}, {-21, -1.3f, 93},
        {-21, 1.01f, 101}, {-18.5f, 1.01f, 108}, {-10.5f, -0.92f, 108}, {-18.5f, 1.01f, 108}}},
    {"UniversityUpperFloorAndRoof", {
        {-36.5f, -1.3f, 29.5f}, {-36.5f, -1.3f, 65.5f}, {-121.5f, -1.3f, 65.5f}, {-121.5f, -0.8f, 125},
        {-122.5f, -0.8f, 131.2f}, {-114.8f, 0.96f, 131.2f}, {-114.8f, 0.96f, 133.7f}, {-127.5f, 2.75f, 133.7f},
        {-127.5f, 2.75f, 136.8f}, {-114.5f, 7.16f, 136.8f}}},
    {"Bedroom", {
        {-36.5f, -1.3f, 30}, {-50, -1.3f, 32.3f}, {-180, -1.3f, 32.3f}, {-186, -1.3f, 28}, {-197, -0.8f, 28},
        {-200.5f, -0.8f, 29}, {-204, -0.8f, 29}, {-206.9f, -0.8f, 35}, {-197.6f, 2.83f, 35}, {-198, 2.83f, 29}}},
    {"TownBridgeAndRiver", {
        {-36.5f, -1.3f, 26}, {-43, -1.3f, 24}, {-43, -1.2f, -126}, {-61, -1.2f, -126}, {-61, -1.2f, -145},
        {-62, -1.2f, -129.5f}, {-78.7f, -1.2f, -129.5f}, {-78.7f, -1.2f, -134.1f}, {-88, -4.22f, -134.1f}}},
};
// clang-format on

class DistrictWalkTest : public GameTest, public testing::WithParamInterface<Route> {
protected:
    /// Steers by the joystick alone. False when the player gets stuck on the way.
    bool WalkTo(Vec3 goal) {
        constexpr float kArrivedM = 0.2f, kSlowestMetresPerSec = 1;
        // Height is left out, so a waypoint counts as reached from the storey below too. That is
        // why the test compares the heights afterwards.
        const auto remaining = [&] { return (goal - Player::_m->Position()) * Vec3(1, 0, 1); };
        // Two seconds to get going and one more per metre: a leg of 130 metres may take 132
        // seconds.
        const float maxSec = 2 + glm::length(remaining()) / kSlowestMetresPerSec;
        for (int frame = 0; frame < maxSec * Driver::kFramesPerSec; ++frame) {
            if (glm::length(remaining()) < kArrivedM) return true;
            // There is always a direction to normalize here, since anything nearer than
            // `kArrivedM` has returned above.
            const Vec3 way = glm::normalize(remaining());
            // The stick is relative to the player, so the direction in the world is projected on
            // the player's own axes. A goal straight to the right gives {1, 0}. This is done anew
            // each frame, as both position and heading may have changed.
            Game().Stick({glm::dot(way, Player::_m->Right()), glm::dot(way, Player::_m->Forward())});
            Game().Wait(0);
        }
        return false;
    }
};

TEST_P(DistrictWalkTest, IsReachedFromTheStartWithoutJumping) {
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    ASSERT_NO_FATAL_FAILURE(EnterGame());

    for (const Vec3 waypoint : GetParam().waypoints) {
        // Each leg starts where the one before it ended, so nothing useful can follow a failed
        // one.
        ASSERT_TRUE(WalkTo(waypoint)) << "stuck at " << Describe(Player::_m->Position());
        ASSERT_NEAR(Player::_m->Position().y, waypoint.y, 0.15f) << "at " << Describe(waypoint);
    }
}

// Gives one test per route, such as
// `Places/DistrictWalkTest.IsReachedFromTheStartWithoutJumping/Pool`, which can be picked by that
// name with a filter.
INSTANTIATE_TEST_SUITE_P(Places, DistrictWalkTest, testing::ValuesIn(kRoutes), testing::PrintToStringParamName());

}  // namespace
