/*
 * Appends spawn points for the crowd to `_popPosList`, either copied from fixed tables or drawn at
 * random inside boxes. InitStreetCrowd and InitCrowds do the filling. Both add to the end and
 * leave earlier entries alone, so calling one twice doubles its points. IsSparse thins the batches
 * and some of the tables. SpawnPlaces describes the same places without drawing anything, so a new
 * table or batch in the Init functions needs an entry there too.
 */
#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "core/random.h"
#include "core/save.h"
#include "game/game_manager.h"
#include "npc/animal_manager.h"
#include "npc/population/plans.h"

namespace AnimalManager {
namespace {

/// How many points; one when sparse.
struct Batch {
    // Both ends are inclusive: Draw hands RandomInt `max + 1`, so {2, 4} can give 2, 3 or 4.
    int min;
    int max;
};

// The zero `max` is what Draw tests, so that an empty batch stays empty when sparse instead of
// becoming one point.
constexpr Batch kNone{0, 0};
constexpr Batch kOne{1, 1};
constexpr Batch kTwo{2, 2};

// A box with two batches, whose counts are drawn separately and add up. The name is read by
// SpawnPlaces, not when points are made.
struct Room {
    SpawnBox box;
    Batch first;
    Batch second;
    std::string_view name;
};

// clang-format off
constexpr Vec3 kStreet[] = {
    {-53.55286f, -1.289998f, 27.42286f}, {-73.41267f, -1.289998f, 42.6786f}, {-86.01565f, -1.289998f, 34.63356f},
    {-105.7272f, -1.289998f, 35.2971f}, {-136.2264f, -1.289998f, 27.58455f}, {-137.1341f, -1.289998f, 15.90801f},
    {-167.4372f, -1.289998f, 33.55669f},
};

// The order matters: the first entry is the one that remains when sparse. The same goes for the
// street, the shoe lockers and the campus.
constexpr Vec3 kSchoolGrounds[] = {
    {-24.13037f, -1.3f, 26.79692f}, {-12.54341f, -1.3f, 52.89089f}, {-4.010155f, -1.3f, 89.02032f},
    {17.25101f, -1.3f, 92.49162f}, {8.478937f, -1.3f, 24.73537f}, {9.740954f, -1.3f, -2.366193f},
    {0.1138529f, -1.3f, -15.9476f}, {-14.33f, -1.3f, 6.640003f}, {-28.57927f, -1.3f, 12.15895f},
    {-9.780142f, -1.3f, 19.84365f}, {-11.03474f, -1.3f, 35.30299f}, {-28.13906f, -1.3f, 50.25914f},
    {-18.68551f, -1.3f, -19}, {17, -1.3f, -20},
};

constexpr Vec3 kShoeLockers[] = {
    {-12.26871f, -1.3f, 30.1088f}, {-12.26871f, -1.3f, 24},
};

// These two points lie inside the box of "classroom 3" on the lowest floor and come on top of the
// batches drawn there.
constexpr Vec3 kClassroom1_3[] = {
    {-0.9801682f, -1.248f, 31.02603f}, {2.412215f, -1.248f, 36},
};

constexpr Vec3 kSchoolRoof[] = {
    {-4.970231f, 7.842f, 76.6321f}, {-3.046376f, 7.842f, 57.13834f}, {-3.109191f, 7.842f, 48},
};

// Two stairwells, one at each end of the building, each with a landing between floors 1 and 2
// (1.121) and one between floors 2 and 3 (4.121).
constexpr Vec3 kLandings[] = {
    {1.366f, 1.121f, -5.5f}, {1.366f, 4.121f, -5.5f}, {1.366f, 1.121f, 68}, {1.366f, 4.121f, 68},
};

/// The campus paths, both floors of the university, and the way home.
constexpr Vec3 kCampus[] = {
    {-119.355f, -1.299998f, 86.77289f}, {-124, -1.3f, 76}, {-122, -1.3f, 98},
    {-118, -1.3f, 110}, {-105, -1.3f, 100}, {-95, -1.3f, 118},
    {-92, -1.3f, 84}, {-140, -1.3f, 95}, {-154, -1.3f, 120},
    {-128, -1.3f, 143}, {-100, -1.3f, 147.965f}, {-60, -1.3f, 125},
    {-68.5f, -0.7772f, 118}, {-68.5f, -0.7772f, 126}, {-82, -0.7772f, 129.5f},
    {-95, -0.7772f, 129.5f}, {-108, -0.7772f, 129.5f}, {-120, -0.7772f, 126},
    {-128, -0.7772f, 126}, {-128, -0.7772f, 135}, {-115, 0.9639199f, 132.5f},
    {-127.9062f, 2.753971f, 134.574f}, {-128, 2.754f, 126}, {-118, 2.754f, 126},
    {-108, 2.754f, 128.5f}, {-98, 2.754f, 128.5f}, {-88, 2.754f, 128.5f},
    {-78, 2.754f, 128.5f}, {-68.5f, 2.754f, 124}, {-68.5f, 2.754f, 120},
    {-43.81834f, -1.3f, 62}, {-60, -1.3f, 32}, {-85, -1.3f, 61},
    {-100, -1.3f, 46}, {-120, -1.3f, 33}, {-145, -1.3f, 61},
    {-158, -1.3f, 30}, {-170, -1.3f, 61}, {-186, -1.3f, 32},
    {-192, -1.3f, 24}, {-210.6146f, -1.299998f, 26.81906f},
};

// Both points lie just outside kSportsGround in x (-139.3 against -138.75, and -74.4 against
// -76.1), so a draw from the box cannot land on them.
constexpr Vec3 kGoals[] = {{-139.3059f, -1.299998f, 174.1958f}, {-74.4281f, -1.299998f, 174.0085f}};

/// The same on every floor of the high school, which supplies the height.
constexpr Room kSchoolRooms[] = {
    {{-3.018505f, 2.727895f, 0, -1.5f, 8}, kTwo, kTwo, "classroom 1"},
    {{-3.018505f, 2.727895f, 0, 11.39252f, 19.3148f}, kTwo, kTwo, "classroom 2"},
    {{-3.018505f, 2.727895f, 0, 29, 37}, kTwo, kTwo, "classroom 3"},
    {{-3.018505f, 2.727895f, 0, 42, 51}, kTwo, kTwo, "classroom 4"},
    {{-3.018505f, 2.727895f, 0, 55, 63}, kTwo, kTwo, "classroom 5"},
    {{-7.198303f, -1.109416f, 0, 72.21523f, 79.73662f}, kOne, kOne, "side room"},  // the warehouse, the staff room and the principal's office
    {{-7, -5, 0, -2.5f, 52.5f}, {5, 6}, kNone, "corridor"},
};

constexpr SpawnBox kUniversityRoofStrips[] = {
    {-82, -68, 7.165697f, 83, 110},
    {-130, -68, 7.165694f, 128, 135},
    {-144, -135, 7.1757f, 112, 135},
};

constexpr SpawnBox kSportsGround{-138.7505f, -76.11419f, -1.299998f, 159.1896f, 189.1456f};
// Shared by two rows of kUniversityRooms, whose batches add up: 1 + 1 from the first and 2 to 4
// twice from the second, so 6 to 10 points, or 4 when sparse.
constexpr SpawnBox kCafeteria{-144.2531f, -134.8139f, -0.8f, 120, 137.2259f};

constexpr Room kUniversityRooms[] = {
    {{-82.67073f, -68.76462f, -0.8f, 82.61112f, 110.932f}, {2, 4}, {2, 4}, "gymnasium"},
    {kCafeteria, kOne, kOne, "cafeteria, come in from the hall"},
    {kCafeteria, {2, 4}, {2, 4}, "cafeteria"},
    {{-144.1671f, -134.8872f, -0.8f, 112, 117.9966f}, kOne, kOne, "kitchen"},
    {{-130.0355f, -115.3475f, -1.3f, 56.35541f, 65.42731f}, {2, 4}, {2, 4}, "main gate"},
    {{-112.8248f, -103.6976f, -0.8f, 132.8f, 136.5803f}, kOne, kOne, "computer room"},
    {{-100.4297f, -92.40378f, -0.8f, 133.1445f, 137.3499f}, kOne, kOne, "science room"},
    {{-88.50079f, -80, -0.8f, 132.8177f, 137.0081f}, kOne, kOne, "craft room"},
    {{-76.40111f, -67.71307f, -0.8f, 133.26f, 137.1762f}, kOne, kOne, "social-studies room"},
    {{-77.31203f, -72.1456f, -0.8f, 123.3416f, 126.0439f}, kOne, kOne, "boys' changing room"},
    {{-77.01067f, -72.11121f, -0.8f, 119.7045f, 121.9866f}, kOne, kOne, "girls' changing room"},
    {{-76.84103f, -71.71635f, -0.8f, 115.2218f, 118.1902f}, kOne, kOne, "gymnasium storeroom"},
    {{-145.0486f, -134.558f, 2.761254f, 115.9923f, 137.3066f}, kOne, kTwo, "theatre room"},
    {{-112.4531f, -103.146f, 2.761255f, 132.8925f, 136.1276f}, kOne, kOne, "lecture room 1"},
    {{-76.02464f, -67.51266f, 2.761255f, 133.243f, 136.532f}, kOne, kOne, "lecture room 2"},
    {{-93.09097f, -90.87592f, 2.761254f, 132.3593f, 137.4297f}, kOne, kOne, "director's office"},
    {{-99.99502f, -94.4163f, 2.761255f, 133.2449f, 137.4749f}, kOne, kOne, "student-council room"},
    {{-88.42264f, -78.77332f, 2.761255f, 132.6368f, 137.1687f}, kOne, kOne, "student-affairs room"},
    {{-77.42993f, -71.87876f, 2.761253f, 123.4633f, 125.7964f}, kOne, kOne, "boys' restroom"},
    {{-76.2569f, -73.2569f, 2.761252f, 119, 121}, kOne, kNone, "girls' restroom"},
};
// clang-format on

constexpr float kGoalChance = 0.1f;
constexpr float kRoofRowPitch = 10;
// Has to follow the upper end of the rooftop's first batch, {3, 6}, in InitHighSchoolCrowds. With
// a larger batch, SpawnPlaces would leave out the rows beyond z = 50.
constexpr int kRoofRows = 6;  ///< The most that the first batch draws.

// When sparse, {5, 6} gives 1, while {0, 0} fails the `max` test and still gives 0 from
// RandomInt(0, 1).
int Draw(Batch batch) { return batch.max > 0 && IsSparse() ? 1 : RandomInt(batch.min, batch.max + 1); }

/// `spot` is asked for each point, and told its number within its batch.
void AddBatches(Batch first, Batch second, const std::function<Vec3(int)>& spot) {
    // Both counts are drawn before the first point is made. `k` starts again at 0 for the second
    // batch, so a `spot` that places by number reuses the first positions.
    for (const int count : {Draw(first), Draw(second)}) {
        for (int k = 0; k < count; ++k) _popPosList.push_back(spot(k));
    }
}

// Calls getRadPos afresh for each point, so the characters of one room are scattered instead of
// stacked.
void AddRoom(const Room& room) {
    AddBatches(room.first, room.second, [&](int) { return getRadPos(room.box); });
}

// Takes the whole table whatever the quality; go through AddFirstOrAll for a table that should
// shrink.
void AddAll(std::span<const Vec3> points) { _popPosList.insert(_popPosList.end(), points.begin(), points.end()); }

// `first(1)` needs at least one point, so a table passed here must not be empty.
void AddFirstOrAll(std::span<const Vec3> points) { AddAll(IsSparse() ? points.first(1) : points); }

void InitHighSchoolCrowds() {
    AddFirstOrAll(kSchoolGrounds);
    AddFirstOrAll(kShoeLockers);
    // At full quality a floor gets 5 classrooms of 4, a side room of 2 and a corridor of 5 or 6,
    // so 27 or 28 points; the lowest floor gets one fewer. When sparse each non-empty batch gives
    // one, which makes 13 a floor.
    for (const float y : kSchoolFloorY) {
        for (const Room& pattern : kSchoolRooms) {
            // The table is constant and holds 0 for the height, so each floor works on a copy.
            Room room = pattern;
            room.box.y = y;
            // The address test picks out the first row and works only because `pattern` is a
            // reference into the table. The exact float comparison holds because `y` is copied
            // from that same array. When sparse this changes nothing, as the batch gives one point
            // either way.
            if (y == kSchoolFloorY[0] && &pattern == kSchoolRooms) room.first = kOne;  // 1-1 is a little quieter.
            AddRoom(room);
        }
    }
    AddAll(kClassroom1_3);
    AddAll(kLandings);

    // Point k stands in row k, at z = 10k, with only x drawn. The first batch fills rows 0 to 5 at
    // most, and the second starts again at row 0, so up to two rows get a second character.
    AddBatches({3, 6}, {1, 2}, [](int k) {
        return Vec3(Com::R(-1, 1), GameManager::_highSchoolLoofTop_y, kRoofRowPitch * static_cast<float>(k));
    });
    AddAll(kSchoolRoof);
}

void InitUniversityCrowds() {
    // The strip is chosen anew for each point, so one batch can spread over several of the three.
    AddBatches({7, 9}, {2, 3}, [](int) { return getRadPos(RandomOf(kUniversityRoofStrips)); });
    // About one point in ten goes to a goal instead of the open ground. Nothing keeps two points
    // from getting the same goal.
    AddBatches({2, 4}, {2, 4}, [](int) { return Chance(kGoalChance) ? RandomOf(kGoals) : getRadPos(kSportsGround); });
    for (const Room& room : kUniversityRooms) AddRoom(room);
    AddFirstOrAll(kCampus);
}

}  // namespace

// Reads the saved setting on each call, so a change of quality takes effect at the next Init call,
// not on points already in the list.
bool IsSparse() { return Com::LoadLocalInt("quality") <= 1; }

// Only x and z are drawn; the height is the box's own, so the box must lie on level ground.
Vec3 getRadPos(const SpawnBox& box) { return {Com::R(box.x1, box.x2), box.y, Com::R(box.z1, box.z2)}; }

void InitStreetCrowd() { AddFirstOrAll(kStreet); }

// Leaves out the street, which has its own entry point, InitStreetCrowd.
void InitCrowds() {
    InitHighSchoolCrowds();
    InitUniversityCrowds();
}

// Ignores the quality setting and lists the full tables, so a sparse crowd still falls within
// these places. Names are not unique: "classroom 3 on floor 1" comes once with its fixed points
// and once with its box.
std::vector<SpawnPlace> SpawnPlaces() {
    // Turns the position of the height in kSchoolFloorY into a number counted from 1: 1.752 is at
    // index 1, so floor 2. The search compares exactly, so `y` must be taken from that array.
    const auto floorName = [](float y) {
        return fmt::format(" on floor {}", std::ranges::find(kSchoolFloorY, y) - kSchoolFloorY + 1);
    };
    std::vector<SpawnBox> roofRows;
    for (int k = 0; k < kRoofRows; ++k) {
        // Each rooftop row becomes a box without depth, x from -1 to 1 at a single z, matching how
        // InitHighSchoolCrowds places its numbered points.
        const float z = kRoofRowPitch * static_cast<float>(k);
        roofRows.push_back({-1, 1, GameManager::_highSchoolLoofTop_y, z, z});
    }
    std::vector<SpawnPlace> places{
        {"street", {}, {std::begin(kStreet), std::end(kStreet)}},
        {"school grounds", {}, {std::begin(kSchoolGrounds), std::end(kSchoolGrounds)}},
        {"shoe lockers", {}, {std::begin(kShoeLockers), std::end(kShoeLockers)}},
        {"classroom 3 on floor 1", {}, {std::begin(kClassroom1_3), std::end(kClassroom1_3)}},
        {"stair landings", {}, {std::begin(kLandings), std::end(kLandings)}},
        {"high-school rooftop", roofRows, {std::begin(kSchoolRoof), std::end(kSchoolRoof)}},
        {"university rooftop", {std::begin(kUniversityRoofStrips), std::end(kUniversityRoofStrips)}, {}},
        {"sports ground", {kSportsGround}, {std::begin(kGoals), std::end(kGoals)}},
        {"campus", {}, {std::begin(kCampus), std::end(kCampus)}},
    };
    for (const float y : kSchoolFloorY) {
        for (const Room& room : kSchoolRooms) {
            // Puts in the floor's height just as InitHighSchoolCrowds does; without it all three
            // floors would be reported at height 0.
            SpawnBox box = room.box;
            box.y = y;
            places.push_back({std::string(room.name) + floorName(y), {box}, {}});
        }
    }
    for (const Room& room : kUniversityRooms) places.push_back({std::string(room.name), {room.box}, {}});
    return places;
}

}  // namespace AnimalManager
