/*
 * Builds the three stairwells and the stair house on the roof. Each well is one tall room, open
 * from the ground floor to its top, and a climb is repeated inside it for every storey it serves.
 * Heights within a well are measured from its own floor, so storey n begins at 3n. A well that
 * climbs all the storeys also gets a shell on the roof and a door out to it.
 */
#include <fmt/core.h>

#include "architecture/furniture.h"
#include "architecture/stairs.h"
#include "school/school.h"

namespace art::school {
namespace {

using namespace palette;

// The corridor's east edge and, below, its north end, which have to match kCorridor in the
// schoolhouse.
constexpr float kCorridorX = -4.5f;
constexpr float kCorridorEndZ = 69;
constexpr float kDeckX = -2;
constexpr float kLandingX = 0.5f;
constexpr float kBackX = 3.55f;
constexpr float kLandingRiseM = 2;
constexpr float kStairHouseTopY = 10.5f;
constexpr Color kTread = Rgb(0xc9a273);

struct Stairwell {
    const char* name;
    float south, north;
    float upSide;  ///< 1 when the flight that leaves the corridor is the northern one, otherwise -1.
    int storeys;   ///< How many it climbs.

    float Middle() const { return (south + north) / 2; }
    float FlightWidth() const { return (north - south) / 2; }
    float UpZ() const { return Middle() + upSide * FlightWidth() / 2; }
    float ReturnZ() const { return Middle() - upSide * FlightWidth() / 2; }
};

constexpr Stairwell kStairwells[] = {
    {"Front stairs", -8, -3.5f, 1, 2},
    {"Middle stairs", 22, 27, 1, 3},
    {"Back stairs", 66, kCorridorEndZ, -1, 2},
};

/// The landing is two thirds of the way up, which leaves standing room in the nook beneath it.
void AddClimb(const Builder& floor, const Stairwell& well) {
    // `floor` has y 0 at the storey being left. The first flight goes east, 5 m along and 2 m up;
    // the second comes back 2.5 m and rises the last metre, so both have the same slope. The deck
    // at the top covers just the return side, which keeps headroom over the first flight.
    const float width = well.FlightWidth(), middle = well.Middle();
    Stairs(floor.At({kCorridorX, 0, well.UpZ()}, 90), {width, kLandingX - kCorridorX, kLandingRiseM, kTread});
    Landing(floor, {kLandingX, kBackX, well.south, well.north}, kLandingRiseM, kTread);
    Stairs(floor.At({kLandingX, kLandingRiseM, well.ReturnZ()}, 270),
           {width, kLandingX - kDeckX, kStoreyM - kLandingRiseM, kTread});
    Landing(floor, {kCorridorX, kDeckX, well.ReturnZ() - width / 2, well.ReturnZ() + width / 2}, kStoreyM, kTread);

    const float up = middle + well.upSide * 0.06f, back = middle - well.upSide * 0.06f;
    // At 0.4 m into a slope of 2 in 5 the flight has risen 0.16 m, so the rail starts on the
    // slope.
    Railing(floor, {kCorridorX + 0.4f, 0.16f, up}, {kLandingX, kLandingRiseM, up}, kTeal);
    Railing(floor, {kLandingX, kLandingRiseM, back}, {kDeckX, kStoreyM, back}, kTeal);
    Railing(floor, {kDeckX, kStoreyM, back}, {kCorridorX, kStoreyM, back}, kTeal);
}

void FurnishNook(const Space& room, const Stairwell& well) {
    Shelves(room.Wall(Side::East, well.Middle()), {2.2f, 1.4f, 0.5f}, Stock::Cartons, kSteel);
    Bin(room.At(2.4f, well.south + 0.4f), kBlue);
    Carton(room.At(2.3f, well.north - 0.5f, 12), {0.6f, 0.34f, 0.5f});
}

/// On the wall that faces whoever comes up the corridor.
void HangNotices(const Space& room) {
    for (int storey = 0; storey < kStoreys; ++storey) {
        Framed(room.Wall(Side::North, -3.75f), storey * kStoreyM + 1.55f, {1.1f, 0.55f}, Notices());
    }
}

void AddStairHouse(Building& school, const Space& room, const Stairwell& well) {
    ShellStyle style = kWalls;
    style.plinthHeight = 0.4f;
    // The shell is 0.25 m larger than the well to the north, south and west, which leaves room for
    // its walls.
    const Space house = school.Shell({{kCorridorX - 0.25f, kMainBlock.east, well.south - 0.25f, well.north + 0.25f},
                                      FloorY(kStoreys),
                                      kStairHouseTopY},
                                     style);
    house.Belt(house.Height() - 0.2f, 0.2f, kBrick);
    // The door belongs to the tall room, so its height is counted from the ground floor: 9 m up is
    // roof level. It opens on the return side, where the last deck arrives.
    school.Door(room, Side::West, well.ReturnZ(), {1.7f, 2.15f}, kStoreys * kStoreyM);
    Framed(house.Wall(Side::West, well.UpZ()), 1.6f, {1.2f, 0.5f}, Label("屋上", "Rooftop"), kTeal);
    Clock(house.Wall(Side::North, -0.5f), 1.5f, 0.7f, kTeal);
}

}  // namespace

void BuildStairwells(Building& school) {
    for (const Stairwell& well : kStairwells) {
        const bool reachesRoof = well.storeys == kStoreys;
        // The middle stairs run up into the stair house, to 10.26. The others stop at the ceiling
        // of the storey they reach, 4.74 + 2.76 = 7.5.
        const float topY = reachesRoof ? kStairHouseTopY - 0.24f : FloorY(well.storeys) + kRoomHeightM;
        const Space room = school.Room(well.name, {{kCorridorX, kBackX, well.south, well.north}, FloorY(0), topY},
                                       {.floor = Rgb(0xd9d2bd), .floorFinish = Finish::Tiles, .lampSpacing = 5});
        for (int storey = 0; storey < well.storeys; ++storey) {
            const float base = storey * kStoreyM;
            AddClimb(room.Floor().At({0, base, 0}), well);
            school.Window(room, Side::East, well.Middle(), {well.FlightWidth(), 1.3f}, base + kLandingRiseM + 0.9f);
            Framed(room.Wall(well.upSide > 0 ? Side::North : Side::South, -3.4f), base + 2, {0.6f, 0.4f},
                   Label(fmt::format("{}F", storey + 1), "", kTeal, kWhite), kWhite);
        }
        const float top = well.storeys * kStoreyM;
        const float wall = well.upSide > 0 ? well.north : well.south;
        // No flight leaves the top level, so the side where one would start is railed off from the
        // drop.
        Railing(room.Floor(), {kCorridorX + 0.04f, top, well.Middle()}, {kCorridorX + 0.04f, top, wall}, kTeal);
        FurnishNook(room, well);
        if (reachesRoof) AddStairHouse(school, room, well);
        // The exact comparison holds because the back stairs take their north end from this same
        // constant.
        if (well.north == kCorridorEndZ) HangNotices(room);
    }
}

}  // namespace art::school
