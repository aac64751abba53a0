/*
 * Builds the three-storey schoolhouse and dresses its fronts and roof. A Building collects the
 * shells, rooms, doors and windows; each Room call returns a Space, whose walls and floor then
 * serve as the places to hang and stand things. Every storey repeats one plan, a corridor on the
 * west side with five classrooms to the east and one room at the north end, and the storey index
 * picks colours, signs and furniture. The stairwells and the entrance add to the same Building
 * before it is built, while the roof is drawn straight into the world.
 */
#include <fmt/core.h>

#include "architecture/ground.h"
#include "architecture/joinery.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "school/school.h"

namespace art::school {
namespace {

using namespace palette;

// Ends at z 69, and the end room begins at 69.2, so the door between them passes through a wall
// 0.2 m thick. The classrooms start at x -4.3, which leaves the same thickness on the east side.
constexpr Area kCorridor{-7.5f, -4.5f, -8, 69};
constexpr Area kEndRoom{-7.6f, -0.55f, 69.2f, 80.75f};
constexpr Vec2 kWindow{2.4f, 1.4f};

/// Each storey has a colour of its own, which tells the player where they are.
constexpr Color kStoreyColors[kStoreys] = {kMint, Rgb(0xf7cfa4), Rgb(0xb9d8f2)};

// All three are z positions in the world, and door is the middle of the doorway.
struct Classroom {
    float south, north, door;
};
// Neighbours are 0.2 m apart, except between 21 and 27.2, where the middle stairs stand. The front
// stairs come before the first room and the back stairs after the last, so changes here must agree
// with kStairwells.
constexpr Classroom kClassrooms[] = {
    {-3.3f, 8.9f, -1.2f}, {9.1f, 21, 11}, {27.2f, 39.9f, 29.9f}, {40.1f, 52.9f, 42.1f}, {53.1f, 65.8f, 54.8f},
};

// One row per storey, indexed by it. AddStorey calls furnish without a check, so a row left out
// would mean a call through a null pointer.
struct EndRoom {
    const char* japanese;
    const char* english;
    RoomStyle style;
    void (*furnish)(const Space&);
};
// clang-format off
constexpr EndRoom kEndRooms[kStoreys] = {
    {"倉庫",   "Warehouse",  {kStone, Finish::Grit, Rgb(0xe4e0d4), kSteel, kSlate},          FurnishWarehouse},
    {"職員室", "Staff Room", {Rgb(0xc5d3d6), Finish::Tiles, kWhite, Rgb(0xf7cfa4), kOak},    FurnishStaffRoom},
    {"校長室", "Principal",  {Rgb(0xa8744e), Finish::Planks, kCream, Rgb(0x9a6845), kWalnut}, FurnishPrincipalsOffice},
};
// clang-format on

Volume OnStorey(const Area& area, int storey) { return {area, FloorY(storey), FloorY(storey) + kRoomHeightM}; }

/// The leaf, slid open along the wall.
void SlidingDoor(const Builder& at) {
    at.Box({0, 0, 0.03f}, {1.4f, 2.2f, 0.05f}, kPine);
    at.Plate({0, 1.55f, 0.06f}, {0.9f, 0.7f}, Paler(kSky));
    at.Plate({0.58f, 1.0f, 0.06f}, {0.05f, 0.2f}, kSlate);
}

void FrostedWindow(const Builder& at) {
    at.Box({0, 1.15f, 0.015f}, {2.7f, 1.1f, 0.03f}, kOak);
    // Panes 0.8 m wide at steps of 0.87 m let 0.07 m of the oak board show between them as glazing
    // bars.
    for (const float x : {-0.87f, 0.0f, 0.87f}) Pane(at, {x, 1.7f, 0.04f}, {0.8f, 0.96f}, true);
}

// The box's front is 0.06 m from the wall, and the sign and plates sit at 0.07, so that they do
// not share a plane with it.
void HoseCabinet(const Builder& at) {
    at.Box({0, 0.45f, 0.03f}, {0.74f, 1.25f, 0.06f}, kRed);
    at.Sign({0, 1.1f, 0.07f}, {0.5f, 0.3f}, Label("消火栓", "Hydrant", kRed, kWhite));
    at.Plate({0, 1.42f, 0.07f}, {0.74f, 0.015f}, Darker(kRed));
    at.Plate({0.29f, 0.8f, 0.07f}, {0.04f, 0.14f}, kWhite);
    at.Add(Sphere(0.06f, 6).Move({0, 1.56f, 0.06f}).Paint(kLamplight), Finish::Glow);
}

// `storey` counts from 0 and `number` from 1, so storey 1 and number 2 give the name "2-2". The
// corridor must exist already, because the plate, leaf, window and notices hang on its east wall
// at fixed distances from the doorway. A room with its door further north needs at least 8.6 m of
// wall beyond it for the notices.
void AddClassroom(Building& school, const Space& corridor, int storey, int number) {
    const Classroom& plan = kClassrooms[number - 1];
    const std::string name = fmt::format("{}-{}", storey + 1, number);
    const Space room = school.Room(name, OnStorey({-4.3f, 3.55f, plan.south, plan.north}, storey),
                                   {.floor = Rgb(0xdcab6e), .dado = kStoreyColors[storey]});
    school.Door(room, Side::West, plan.door);
    school.Windows(room, Side::East, {plan.south + 0.6f, plan.north - 0.6f}, 3, {2.8f, 1.4f});
    FurnishClassroom(room, storey, number);

    // Just the plate changes: the room is still called "3-5" and is furnished through the same
    // call.
    const bool isMusicRoom = storey == 2 && number == 5;
    DoorPlate(corridor.Wall(Side::East, plan.door - 1), isMusicRoom ? Label("音楽室", "Music Room") : Label(name, ""));
    SlidingDoor(corridor.Wall(Side::East, plan.door + 1.6f));
    // The ground floor has no prefix: its first room gives "Room01_FrontDoor_1", the one above it
    // "F2_Room01_FrontDoor_1". The 0 is fixed text, so a room number of 10 would come out as
    // "Room010".
    const std::string floorPrefix = storey == 0 ? "" : fmt::format("F{}_", storey + 1);
    corridor.Wall(Side::East, plan.door).Object(fmt::format("{}Room0{}_FrontDoor_1", floorPrefix, number));
    FrostedWindow(corridor.Wall(Side::East, plan.door + 4.3f));
    Framed(corridor.Wall(Side::East, plan.door + 7.6f), 1.65f, {2, 0.9f}, Notices());
}

void FurnishCorridor(const Space& corridor, int storey) {
    const Artwork posters[] = {
        Poster("ろうかは歩こう", "Please walk!", kTeal),
        Poster("あいさつしよう", "Say hello!", kOrange),
        Poster("手をあらおう", "Wash your hands", kBlue),
    };
    // This poster and the next hang on either side of the middle stairs. The second takes the
    // following entry and wraps round, so the top storey shows posters 2 and 0.
    Framed(corridor.Wall(Side::East, 21.5f), 1.6f, {0.6f, 0.85f}, posters[storey], kWhite);
    Framed(corridor.Wall(Side::East, 28.1f), 1.6f, {0.6f, 0.85f}, posters[(storey + 1) % kStoreys], kWhite);
    Framed(corridor.Wall(Side::South, -6), 1.6f, {1.5f, 1}, Landscape(storey));
    Framed(corridor.Wall(Side::East, 52.9f), 1.6f, {1.2f, 0.8f}, Landscape(storey + 1));
    for (const float z : {9.2f, 40.4f}) HoseCabinet(corridor.Wall(Side::East, z));
    // On the ground floor the entrance doorway is at this spot.
    if (storey > 0) Framed(corridor.Wall(Side::West, 26.5f), 1.65f, {3.2f, 1.1f}, Notices());
    for (const float z : {20.6f, 32.6f}) PottedPlant(corridor.At(-7.25f, z), 1.1f);
    DashedLine(corridor.Floor(), {{-6, -4}, {-6, 68}});
}

void AddStorey(Building& school, int storey) {
    const Space corridor = school.Room(fmt::format("Corridor {}", storey + 1), OnStorey(kCorridor, storey),
                                       {Rgb(0xd9d2bd), Finish::Tiles, kCream, kStoreyColors[storey]});
    // The two rows of windows stop at 20.4 and resume at 33, leaving out the stretch where the
    // entrance block, z 21 to 32, adjoins. There the ground floor has a 6 m doorway, the top
    // storey two smaller windows, and the middle storey neither.
    school.Windows(corridor, Side::West, {-7.6f, 20.4f}, 8, kWindow);
    school.Windows(corridor, Side::West, {33, 68}, 10, kWindow);
    if (storey == 0) school.Door(corridor, Side::West, 26.5f, {6, 2.5f});
    if (storey == 2) school.Windows(corridor, Side::West, {21.3f, 31.7f}, 2, {1.6f, 1.4f});
    FurnishCorridor(corridor, storey);
    for (int number = 1; number <= std::ssize(kClassrooms); ++number) AddClassroom(school, corridor, storey, number);

    const EndRoom& end = kEndRooms[storey];
    const Space room = school.Room(end.english, OnStorey(kEndRoom, storey), end.style);
    school.Door(corridor, Side::North, -5.8f, {2.4f, 2.2f});
    school.Windows(room, Side::West, {70, 80.5f}, 3, kWindow);
    // The doorway is 2.2 m high and the room 2.76 m, so the sign, from 2.32 to 2.7, just fits
    // between lintel and ceiling.
    corridor.Wall(Side::North, -5.8f)
        .Sign({0, 2.51f, 0.02f}, {1.1f, 0.38f}, Label(end.japanese, end.english), Finish::LitSign);
    end.furnish(room);
}

void DressFronts(const Space& main, const Space& north) {
    for (const Space* block : {&main, &north}) {
        // The belts lie just under each multiple of the storey height, at 2.8, 5.8 and 8.8 m above
        // the foot of the shell.
        for (int storey = 1; storey <= kStoreys; ++storey) block->Belt(storey * kStoreyM - 0.2f, 0.2f, kWhite);
    }
    // Takes its height from the main block, so it suits the walls of that block alone.
    const auto pilaster = [&](const Builder& at) {
        at.Far().Box({0, 0, 0.08f}, {0.5f, main.Height(), 0.16f}, Rgb(0xeec39a));
    };
    for (const float z : {-7.8f, -0.6f, 6.4f, 13.4f, 20.4f, 33.0f, 40.0f, 47.0f, 54.0f, 61.0f, 68.6f}) {
        pilaster(main.Wall(Side::West, z));
    }
    // Apart from the first, these stand at the ends of classrooms, such as 9.0 between the rooms
    // that end at 8.9 and begin at 9.1, which keeps them off the windows.
    for (const float z : {-3.4f, 9.0f, 21.5f, 27.1f, 40.0f, 53.0f, 65.9f}) pilaster(main.Wall(Side::East, z));
    Framed(main.Wall(Side::West, 26.5f), 7.6f, {1.7f, 1.7f}, Crest(kNavy), kWhite);
    Framed(main.Wall(Side::South, -2), 5.6f, {1.1f, 5.4f}, Banner("祝・全国大会出場", kWhite, kRed), kRed);
}

void VegetableBed(const Builder& at) {
    at.Box({0, 0, 0}, {2.4f, 0.4f, 0.6f}, kOak);
    at.Box({0, 0.4f, 0}, {2.3f, 0.02f, 0.5f}, kSoil);
    // Gives six plants, from -0.95 to 0.95; the three with a positive x also bear a red fruit.
    for (float x = -0.95f; x < 1; x += 0.38f) {
        at.Add(Sphere(0.13f, 5).Move({x, 0.5f, 0}).Paint(kLeaf));
        if (x > 0) at.Add(Sphere(0.045f, 4).Move({x + 0.05f, 0.58f, 0.09f}).Paint(kRed));
    }
    at.Solid({0, 0, 0}, {2.4f, 0.45f, 0.6f});
}

void FlagPole(const Builder& at) {
    at.Post({0, 0, 0}, 0.05f, 5, kWhite, 6);
    at.Add(Sphere(0.08f, 5).Move({0, 5.05f, 0}).Paint(kYellow));
    at.Box({0.55f, 4.2f, 0}, {1.0f, 0.65f, 0.02f}, kWhite);
    // The cloth is 0.02 m thick, so 0.011 puts the disc just in front of it. Turning a copy after
    // the move places the second disc just behind, facing the other way.
    const Shape disc = Polygon(Oval(Vec2(0.16f), 10)).Move({0, 0, 0.011f});
    at.Add((disc + disc.Turn({0, 180, 0})).Move({0.55f, 4.52f, 0}).Paint(kRed));
    at.Solid({0, 0, 0}, {0.14f, 5, 0.14f});
}

void Skylight(const Builder& at) {
    at.Box({0, 0, 0}, {1.6f, 0.35f, 2.2f}, kWalls.wall);
    at.Add(Extrude({{-0.8f, 0.35f}, {0.8f, 0.35f}, {0, 0.75f}}, 2.2f).Flat().Paint(Paler(kSky, 0.3f)));
    at.Solid({0, 0, 0}, {1.6f, 0.75f, 2.2f});
}

void BuildRoof(const Builder& world) {
    // Each line lies 0.12 m inside the edge of kMainBlock or kNorthBlock, for example 3.8 - 0.12 =
    // 3.68. They are written out, so they must be changed along with those areas.
    constexpr float kWest = -7.73f, kEast = 3.68f, kNarrowEast = -0.42f, kSouth = -8.13f, kStep = 69.13f,
                    kNorth = 80.88f;
    // The gap in the east side is for jumping off on the scooter.
    constexpr float kGapSouth = 42, kGapNorth = 48;
    const Builder roof = world.At({0, FloorY(kStoreys), 0});
    // Runs from the north end of the scooter gap round the north, west and south sides and back up
    // the east side to 21.6. The next parapet resumes at 27.4, because the stair house fills the
    // edge in between.
    const Vec2 rim[] = {{kEast, kGapNorth}, {kEast, kStep},  {kNarrowEast, kStep}, {kNarrowEast, kNorth},
                        {kWest, kNorth},    {kWest, kSouth}, {kEast, kSouth},      {kEast, 21.6f}};
    for (std::size_t i = 1; i < std::size(rim); ++i) Parapet(roof, {rim[i - 1], rim[i]}, kWalls.wall, kBrick);
    Parapet(roof, {{kEast, 27.4f}, {kEast, kGapSouth}}, kWalls.wall, kBrick);
    // Twelve stripes of 0.5 m cover the 6 m gap exactly, beginning with yellow.
    for (int stripe = 0; stripe < 12; ++stripe) {
        Marking(roof, {3.1f, 3.8f, kGapSouth + stripe * 0.5f, kGapSouth + (stripe + 1) * 0.5f},
                stripe % 2 ? kInk : kYellow);
    }
    for (const float z : {kGapSouth - 0.6f, kGapNorth + 0.6f}) TrafficCone(roof.Close().At({2.9f, 0, z}));

    WaterTank(roof.At({1.8f, 0, -5.5f}));
    WaterTank(roof.At({2.2f, 0, 66.8f}));
    for (const float z : {4, 6, 14, 16, 58, 60}) AirConditioner(roof.At({3, 0, z}, 270));
    for (const float z : {8, 36, 52, 64}) {
        ParkBench(roof.At({-7, 0, z}, 90));
        FlowerBed(roof.At({-7, 0, z + 2.8f}, 90), {2.4f, 0.7f});
    }

    // The science club's corner, north of the back stairs, and skylights over the corridor. The middle of the roof,
    // where people walk out in lines, stays clear.
    WeatherBox(roof.At({-6.8f, 0, 79.9f}));
    for (const float z : {71.6f, 74.6f, 77.6f}) VegetableBed(roof.At({-1.05f, 0, z}, 90));
    FlagPole(roof.At({-7.2f, 0, 70.1f}));
    for (const float z : {2, 16, 33}) Skylight(roof.At({-4.6f, 0, z}));
    SolarPanels(roof.At({2.4f, 0, 31}, 90), 6);
    for (const float z : {51.5f, 54.5f}) VegetableBed(roof.At({3, 0, z}, 90));

    // A painted court for ball games at lunchtime; lines only, so that nothing is in the way.
    constexpr Area kCourt{-6.4f, 1.2f, 50.5f, 66.5f};
    const Builder paint = roof.At({0, 0.02f, 0});
    Border(paint, kCourt, 0.14f);
    Line(paint, {{kCourt.west, kCourt.Center(0).z}, {kCourt.east, kCourt.Center(0).z}}, 0.14f);
    Arc(paint.At(kCourt.Center(0)), 1.2f, 0.14f, kWhite);
}

}  // namespace

void BuildSchoolhouse(const Builder& world) {
    Building school(world);
    const Space main = school.Shell({kMainBlock, kGroundY, FloorY(kStoreys)}, kWalls);
    DressFronts(main, school.Shell({kNorthBlock, kGroundY, FloorY(kStoreys)}, kWalls));
    for (int storey = 0; storey < kStoreys; ++storey) AddStorey(school, storey);
    BuildStairwells(school);
    BuildEntrance(school);
    // Comes after the stairwells and the entrance, which still add rooms and openings to the same
    // Building.
    school.Build();
    BuildRoof(world);
}

}  // namespace art::school
