/*
 * Fills the shells with rooms on two storeys and connects them. BuildInterior adds the halls, the
 * west wing and the gymnasium once, then the north and east wings once per level from tables of
 * rooms. A room's volume comes first, then the openings in its sides, then a furnish function that
 * gets the finished space. Positions are campus coordinates, so neighbours fit only because their
 * numbers agree: volumes joined by a door stand 0.2 or 0.4 apart, while those that run into each
 * other share an edge.
 */
#include "architecture/furniture.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "university/university.h"

namespace art::university {
namespace {

using namespace palette;

// Must stay unscoped with Lower at 0: AddHall computes level + 1, which picks Landscape 1 for the
// lower hall and 2 for the upper.
enum Level { Lower, Upper };

// Ceilings stop this far below the floor or roof above, and the stair shafts cut exactly this
// thickness, so both have to use the same value.
constexpr float kSlabM = 0.25f;
constexpr Vec2 kWindow{2.2f, 1.7f};

constexpr RoomStyle kPassage{Rgb(0xe6ddd0), Finish::Checks, kCream, Rgb(0xb9855c), kWalnut, kWhite, 1, 4.5f};
constexpr RoomStyle kStudy{kPine, Finish::Planks, kCream, Rgb(0xc9dcb0)};
constexpr RoomStyle kLab{Rgb(0xbfd6cf), Finish::Tiles, kWhite, Rgb(0xa9d4e6), kSteel};
constexpr RoomStyle kOffice{Rgb(0x9fb0cc), Finish::Tiles, kWhite, Rgb(0xe8dcc0), kOak};
constexpr RoomStyle kPanelled{Rgb(0xa8744e), Finish::Planks, kCream, Rgb(0x9a6845), kWalnut, kWhite, 1.3f};
constexpr RoomStyle kBlueTiles{Rgb(0xd3e6f2), Finish::Tiles, kWhite, kSky, kBlue, kWhite, 1.2f};
constexpr RoomStyle kPinkTiles{Rgb(0xf5e0e4), Finish::Tiles, kWhite, Rgb(0xf7bfd0), kPink, kWhite, 1.2f};
constexpr RoomStyle kBare{kStone, Finish::Grit, Rgb(0xe4e0d4), kSteel, kSlate};
constexpr RoomStyle kPurpleDen{Rgb(0x7a4aa8), Finish::Checks, Rgb(0xa878d4), Rgb(0x5c3585), kInk, Rgb(0x5c3585), 1, 0};

Volume OnLevel(const Area& area, Level level) {
    return level == Lower ? Volume(area, kLowerFloorY, kUpperFloorY - kSlabM)
                          : Volume(area, kUpperFloorY, kRoofY - kSlabM);
}

// One row of a wing's table. The north wing reads from, to and door as x, the east wing as z, and
// neighbours on a level leave 0.2 between one row's to and the next row's from. The furnish member
// is a plain function pointer, so a lambda in a table can't capture and has to name its colour in
// its body.
struct SideRoom {
    const char* japanese;
    const char* english;
    Level level;
    float from, to, door;  ///< Along the corridor.
    RoomStyle style;
    void (*furnish)(const Space&);
};

// clang-format off
constexpr SideRoom kNorthRooms[] = {
    {"パソコン室", "Computer Room",   Lower, -112.9f, -101.6f, -103.7f, kOffice,   FurnishComputerRoom},
    {"理科室",     "Science Room",    Lower, -101.4f, -90.1f,  -92.7f,  kLab,      FurnishScienceRoom},
    {"図工室",     "Craft Room",      Lower, -89.9f,  -78.1f,  -80.8f,  kStudy,    FurnishCraftRoom},
    {"社会科室",   "Social Studies",  Lower, -77.9f,  -66,     -68.1f,  kStudy,    FurnishSocialStudiesRoom},
    {"第一講義室", "Lecture Room 1",  Upper, -112.9f, -102.1f, -104.1f, kStudy,    FurnishLectureRoom},
    {"生徒会室",   "Student Council", Upper, -101.9f, -93.6f,  -95.4f,  kStudy,    FurnishCouncilRoom},
    {"理事長室",   "Director",        Upper, -93.4f,  -90.1f,  -91.9f,  kPanelled, FurnishDirectorsOffice},
    {"学生課",     "Student Affairs", Upper, -89.9f,  -78.1f,  -79.9f,  kOffice,   FurnishStudentAffairs},
    {"第二講義室", "Lecture Room 2",  Upper, -77.9f,  -66,     -68,     kOffice,   FurnishLectureRoom},
};

constexpr SideRoom kEastRooms[] = {
    {"体育倉庫",   "Gym Storeroom",    Lower, 114.2f, 118.4f, 116.7f, kBare,      FurnishGymStore},
    {"女子更衣室", "Women's Lockers",  Lower, 118.6f, 122.4f, 120,    kPinkTiles, [](const Space& room) { FurnishChangingRoom(room, kPink); }},
    {"男子更衣室", "Men's Lockers",    Lower, 122.6f, 126.8f, 124.2f, kBlueTiles, [](const Space& room) { FurnishChangingRoom(room, kSky); }},
    {"？？？",     "Keep Out",         Upper, 114.2f, 117.9f, 116.5f, kPurpleDen, FurnishMysteriousRoom},
    {"女子トイレ", "Women's Restroom", Upper, 118.1f, 121.9f, 119.4f, kPinkTiles, [](const Space& room) { FurnishRestroom(room, kPink); }},
    {"男子トイレ", "Men's Restroom",   Upper, 122.1f, 126.8f, 124.1f, kBlueTiles, [](const Space& room) { FurnishRestroom(room, kSky); }},
};
// clang-format on

void AddNorthWing(Building& building, Level level) {
    // The dividing wall stands 2 further south upstairs, which makes the upper corridor 2.9 deep
    // instead of 4.9 and its rooms 7.9 instead of 5.9. It also ends the upper corridor at z 129.9,
    // just before the stairwell that begins at 130.
    const float wallZ = level == Lower ? 132 : 130;
    const Space corridor = building.Room(level == Lower ? "Lower corridor" : "Upper corridor",
                                         OnLevel({-113.1f, -66, 127, wallZ - 0.1f}, level), kPassage);
    // The windows stop at x -79 because the east wing's rooms begin at -78 and lie against the
    // rest of this side.
    building.Windows(corridor, Side::South, {-112, -79}, 8, kWindow);
    building.Window(corridor, Side::East, (127 + wallZ) / 2, {1.6f, 1.7f});
    // The variant advances just for rooms that get a picture, so each level hangs landscapes 0 to
    // 3 and the director's room uses none up.
    for (int variant = 0; const SideRoom& plan : kNorthRooms) {
        if (plan.level != level) continue;
        const Space room =
            building.Room(plan.english, OnLevel({plan.from, plan.to, wallZ + 0.1f, 138}, level), plan.style);
        building.Door(room, Side::South, plan.door);
        // One window for each full 3.2 of width: 11.3 gives 3, the director's 3.3 gives 1, and a
        // room under 3.2 would get none.
        building.Windows(room, Side::North, {plan.from, plan.to}, static_cast<int>((plan.to - plan.from) / 3.2f),
                         {2.2f, 1.5f}, 1.35f);
        plan.furnish(room);

        DoorPlate(corridor.Wall(Side::North, plan.door - 1), Label(plan.japanese, plan.english), 2.55f);
        // The farther picture is 1.2 wide and centred 5.4 west of the door, so it reaches exactly
        // 6; with less wall it would hang in front of the next room. The director's door is 1.5
        // from the room's edge, so that room gets the door plate alone.
        if (plan.door - plan.from < 6) continue;
        Framed(corridor.Wall(Side::North, plan.door - 3), 1.8f, {2, 0.9f}, Notices(), kWalnut);
        Framed(corridor.Wall(Side::North, plan.door - 5.4f), 1.8f, {1.2f, 0.85f}, Landscape(variant++), kYellow);
        if (level == Lower) Bench(corridor.At(plan.door - 5.4f, wallZ - 0.4f), 2);
    }
}

void AddEastWing(Building& building, Level level) {
    // The north edge at z 127 is also the south edge of the north wing's corridor, so the two run
    // into each other without a door.
    const Space corridor = building.Room(level == Lower ? "Lower east corridor" : "Upper east corridor",
                                         OnLevel({-70.9f, -66, 114.2f, 127}, level), kPassage);
    building.Windows(corridor, Side::East, {114.5f, 126.5f}, 3, kWindow);
    PottedPlant(corridor.At(-66.5f, 114.8f), 1.7f);
    for (const SideRoom& plan : kEastRooms) {
        if (plan.level != level) continue;
        const Space room = building.Room(plan.english, OnLevel({-78, -71.1f, plan.from, plan.to}, level), plan.style);
        building.Door(room, Side::East, plan.door, {1.4f, 2.2f});
        plan.furnish(room);
        Framed(corridor.Wall(Side::West, plan.door), 2.62f, {1.3f, 0.42f},
               Label(plan.japanese, plan.english, kWhite, Darker(plan.style.trim)), plan.style.trim, Finish::LitSign);
    }
}

// Takes both halls because the lower flights are set out from the lower floor, and the guard rails
// and roof flight from the upper one. The main stair doubles back: east along the south half of
// the well to a landing, then west along the north half.
void AddHallStairs(Building& building, const Space& lower, const Space& upper) {
    constexpr Area kWell{-121, -113.1f, 130, 135};
    constexpr float kLandingX = -116.5f, kLandingRiseM = 1.76f, kStoreyM = kUpperFloorY - kLowerFloorY;
    constexpr Color kCarpet = Rgb(0xb8505a);
    const Builder below = lower.Floor(), above = upper.Floor();
    const float run = kLandingX - kWell.west;
    building.Shaft({kWell, kUpperFloorY - kSlabM, kUpperFloorY});
    // A flight is placed by its foot and climbs in the direction of its yaw, 90 being east. Both
    // flights run 4.5. The first rises 1.76 between z 130 and 132.5; the second starts at that
    // height and takes the rest of the storey between 132.5 and 135.
    Stairs(below.At({kWell.west, 0, 131.25f}, 90), {2.5f, run, kLandingRiseM, kCarpet});
    Landing(below, {kLandingX, kWell.east, kWell.south, kWell.north}, kLandingRiseM, kCarpet);
    Stairs(below.At({kLandingX, kLandingRiseM, 133.75f}, 270), {2.5f, run, kStoreyM - kLandingRiseM, kCarpet});
    for (const float z : {130.05f, 132.45f}) Railing(below, {kWell.west, 0, z}, {kLandingX, kLandingRiseM, z}, kWalnut);
    for (const float z : {132.55f, 134.95f})
        Railing(below, {kLandingX, kLandingRiseM, z}, {kWell.west, kStoreyM, z}, kWalnut);
    for (const float z : {130.05f, 134.95f})
        Railing(below, {kLandingX, kLandingRiseM, z}, {kWell.east, kLandingRiseM, z}, kWalnut);
    for (const float z : {129.95f, 135.05f}) Railing(above, {kWell.west, 0, z}, {kWell.east, 0, z}, kWalnut);
    // The west side is railed only up to z 132.5, since the second flight arrives through the
    // other half. The east side needs no rail because the well ends at the hall's own edge.
    Railing(above, {kWell.west - 0.05f, 0, kWell.south}, {kWell.west - 0.05f, 0, 132.5f}, kWalnut);

    // The foot at x -126 lies 3 west of the hatch, so the first 3 of the flight's run of 10 pass
    // under the slab. On the roof the hatch is left open to the east, where the flight ends, and
    // its north edge is the edge of the hall.
    constexpr Area kHatch{-123, -116, 135.6f, 138};
    constexpr float kFootX = -126, kRoofRiseM = kRoofY - kUpperFloorY;
    const Builder outside = above.Middle();
    building.Shaft({kHatch, kRoofY - kSlabM, kRoofY});
    Stairs(outside.At({kFootX, 0, 136.8f}, 90), {kHatch.Depth(), kHatch.east - kFootX, kRoofRiseM});
    Railing(outside, {kFootX, 0, kHatch.south + 0.05f}, {kHatch.east, kRoofRiseM, kHatch.south + 0.05f}, kTeal);
    Railing(outside, {kHatch.west, kRoofRiseM, kHatch.south - 0.05f}, {kHatch.east, kRoofRiseM, kHatch.south - 0.05f},
            kTeal);
    Railing(outside, {kHatch.west - 0.05f, kRoofRiseM, kHatch.south}, {kHatch.west - 0.05f, kRoofRiseM, kHatch.north},
            kTeal);
    Framed(upper.Wall(Side::North, -125.4f), 2.2f, {1.3f, 0.5f}, Label("屋上へ", "To the roof", kTeal, kWhite), kWhite);
}

Space AddHall(Building& building, Level level) {
    Space hall = building.Room(level == Lower ? "Lower hall" : "Upper hall",
                               OnLevel({-131.9f, -113.1f, 122, 138}, level), kPassage);
    for (const float x : {-129.2f, -114.9f}) building.Window(hall, Side::South, x, kWindow);
    building.Window(hall, Side::East, 124.4f, kWindow);
    for (const Vec2 at : {Vec2(-131.2f, 122.7f), {-113.8f, 122.7f}, {-131.2f, 137.3f}})
        PottedPlant(hall.At(at.x, at.y), 2);
    for (const float z : {125, 133}) Sofa(hall.At(-131.4f, z, 90), 2.2f, level == Lower ? kTeal : Rgb(0xb8505a));
    Framed(hall.Wall(Side::West, 133), 1.9f, {1.8f, 1.2f}, Landscape(level + 1), kYellow);
    Framed(hall.Wall(Side::West, 125), 1.9f, {2.4f, 1.1f}, Notices(), kWalnut);
    // Hangs at z 129, where AddWestWing cuts the doors of the cafeteria and the theatre, so the
    // sign and both doors have to move together.
    Framed(hall.Wall(Side::West, 129), 2.85f, {1.8f, 0.5f},
           level == Lower ? Label("学生食堂", "Cafeteria", kOrange, kWhite) : Label("演劇室", "Theatre", kRed, kWhite),
           kWhite, Finish::LitSign);
    return hall;
}

void AddHalls(Building& building) {
    const Space lower = AddHall(building, Lower), upper = AddHall(building, Upper);
    building.Door(lower, Side::South, kFrontDoorX, {4, 2.7f});
    building.Door(lower, Side::North, kBackDoorX, {2.6f, 2.4f});
    lower.At(kFrontDoorX, 126, 180).Inlay({0, 0.012f, 0}, {3.6f, 3.6f}, Crest(kNavy));
    const Builder cabinet = lower.Wall(Side::North, -122.5f);
    Counter(cabinet, {4, 1, 0.5f}, kWalnut, kOak);
    for (const float x : {-1.5f, -0.75f, 0.0f, 0.75f, 1.5f}) Trophy(cabinet.At({x, 1, 0.25f}));
    Framed(cabinet, 2.2f, {3.4f, 0.9f}, Label("ようこそ さくら坂大学へ", "Welcome to the University", kNavy, kWhite),
           kYellow);
    Framed(lower.Wall(Side::North, kBackDoorX), 2.85f, {1.8f, 0.5f},
           Label("グラウンド", "Sports Ground", kGreen, kWhite), kWhite, Finish::LitSign);
    AddHallStairs(building, lower, upper);
}

void AddWestWing(Building& building) {
    const Space cafeteria = building.Room("Cafeteria", OnLevel({-146, -132.1f, 119.1f, 138}, Lower),
                                          {Rgb(0xf3d9a8), Finish::Checks, kCream, Rgb(0xf5b57a)});
    building.Door(cafeteria, Side::East, 129, {2.6f, 2.4f});
    building.Windows(cafeteria, Side::West, {120.5f, 137.5f}, 5, kWindow);
    building.Windows(cafeteria, Side::North, {-145, -133}, 3, kWindow);
    FurnishCafeteria(cafeteria);

    // The kitchen touches the cafeteria at z 119.1 and gets no door. The serving counter that
    // FurnishCafeteria places straddles that line.
    const Space kitchen = building.Room("Kitchen", OnLevel({-146, -132.1f, 109, 119.1f}, Lower), kBlueTiles);
    building.Windows(kitchen, Side::West, {110, 118}, 2, {2.2f, 1.2f}, 1.45f);
    building.Windows(kitchen, Side::East, {110, 118}, 2, {2.2f, 1}, 2.1f);
    FurnishKitchen(kitchen);

    const Space theatre =
        building.Room("Theatre", OnLevel({-146, -132.1f, 109, 138}, Upper),
                      {Rgb(0x8a5a78), Finish::Checks, Rgb(0xd9b48f), kWalnut, kYellow, Rgb(0x6f6488), 1.1f, 6});
    building.Door(theatre, Side::East, 129, {2.6f, 2.4f});
    building.Windows(theatre, Side::North, {-145, -133}, 3, kWindow, 1.4f);
    FurnishTheatre(theatre);
}

void AddGym(Building& building) {
    // OnLevel doesn't fit here: the gymnasium is one volume from the lower floor to the roof slab,
    // which gives it the wall height for windows set at 4.2.
    const Space gym = building.Room("Gymnasium", {{-85, -67, 80, 113.8f}, kLowerFloorY, kRoofY - kSlabM},
                                    {Rgb(0xefc484), Finish::Planks, kCream, kOak, kWalnut, Rgb(0xdfe6e8), 2.6f, 6});
    building.Door(gym, Side::West, kGymDoorZ, {2.6f, 2.3f});
    // Leads to the lower east corridor, which starts 0.4 further north and spans x -70.9 to -66.
    building.Door(gym, Side::North, -68.7f, {2.2f, 2.3f});
    for (const Side side : {Side::West, Side::East}) building.Windows(gym, side, {81, 113}, 7, {3.2f, 2.2f}, 4.2f);
    building.Windows(gym, Side::South, {-84, -68}, 3, {3.2f, 2.2f}, 4.2f);
    FurnishGym(gym);
}

}  // namespace

void BuildInterior(Building& building) {
    AddHalls(building);
    AddWestWing(building);
    AddGym(building);
    for (const Level level : {Lower, Upper}) {
        AddNorthWing(building, level);
        AddEastWing(building, level);
    }
}

}  // namespace art::university
