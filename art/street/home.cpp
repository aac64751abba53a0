/*
 * Builds the player's two-storey home with its porch and garden. BuildHome declares the outer
 * shells and then the rooms, openings, staircase and furniture on one Building, calls Build, and
 * adds the porch and garden straight to the world afterwards. The levels and the porch area at the
 * top are shared by all these steps, so moving one of them shifts shells, rooms and stairs
 * together. Room areas, doors and furniture, however, are plain world coordinates that have to be
 * kept in step by hand.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

namespace art::street {
namespace {

using namespace palette;

constexpr float kFloorY = -0.8f;
constexpr float kCeilingY = 2.58f;
// The 0.25 m above kCeilingY is the thickness of the floor between the storeys, which the stair
// shaft has to cut through.
constexpr float kBedroomY = 2.83f;
constexpr float kEavesY = 5.8f;
constexpr float kStepUpM = kFloorY - kGroundY;
constexpr Area kPorch{-202, -196, 24, 31};
constexpr float kFrontDoorZ = 29;
constexpr float kBackDoorZ = 31;
constexpr Color kRoofTiles = Rgb(0xd9674f);

void AddShells(const Builder& world, Building& house) {
    constexpr ShellStyle kLower{.wall = Rgb(0xf8e3bd), .plinthHeight = 1};
    constexpr ShellStyle kUpper{.wall = kWhite, .trim = kOak, .plinthHeight = 0};
    std::vector wings{Volume(kHome, kGroundY, kCeilingY)};
    // The porch is cut out of the ground floor only. What is left of the box comes back as several
    // volumes, each with its own shell, while the upper storey keeps the full plan and so roofs
    // the porch.
    Subtract(wings, {kPorch, kGroundY, kCeilingY});
    for (const Volume& wing : wings) house.Shell(wing, kLower);
    const Space upper = house.Shell({kHome, kCeilingY, kEavesY}, kUpper);
    upper.Belt(0, 0.25f, kOak);
    GableRoof(world.At(kHome.Center(kEavesY)).Far(), {kHome.Width(), 3.6f, kHome.Depth()}, kRoofTiles, kWhite);
    // Measured from the base of the upper shell, so the clock is at 2.58 + 4.6 = 7.18, above the
    // eaves at 5.8 and below the ridge at 9.4.
    Clock(upper.Wall(Side::East, 28), 4.6f, 0.55f, kOak);
}

void BuildPorch(const Builder& world) {
    const Builder porch = world.Inside("Porch");
    porch.Block({kPorch, kGroundY, kFloorY}, kBrick, kPine, Finish::Planks);
    // The volume has no height: it is one flat face, turned downwards, that serves as the porch
    // ceiling.
    porch.Face({kPorch, kCeilingY, kCeilingY}, 1, -1, kWhite);
    // Stairs are placed by their foot and climb along their own z axis. The foot is one run, 1.4
    // m, away from the porch, so the top step meets its edge; the back steps do the same with 1.2
    // m.
    Stairs(world.At({kPorch.east + 1.4f, kGroundY, 28}, 270), {4, 1.4f, kStepUpM, kPine, kOak});
    Stairs(world.At({kHome.west - 1.2f, kGroundY, kBackDoorZ}, 90), {2, 1.2f, kStepUpM, kPine, kOak});

    // The daily present appears on this table.
    const Builder deck = porch.At({0, kFloorY, 0});
    Table(deck.At({-200.85f, 0, 26.78f}), {1.1f, 0.773f, 1.1f}, kWhite, kWhite);
    Chair(deck.At({-200.85f, 0, 25.6f}), kSky, kWhite);
    for (const float z : {24.5f, 30.5f}) PottedPlant(deck.At({-196.5f, 0, z}), 1.4f);
    // In this frame x runs along the house wall from the middle of the front door, and z points
    // out over the deck.
    const Builder wall = deck.At({kPorch.west, 0, kFrontDoorZ}, 90);
    Framed(wall.At({1.9f, 0, 0}), 1.9f, {1, 0.45f}, Label("わが家", "My Home", kPine, kWalnut), kWalnut);
    Framed(wall.At({3.6f, 0, 0}), 1.8f, {0.8f, 1.1f}, Poster("おかえり", "Welcome home", kOrange), kWhite,
           Finish::LitSign);
    Rug(wall.At({0, 0, 0.7f}), {1.6f, 1}, kRed);
    Sofa(deck.At({-198.8f, 0, 24.5f}), 2, kMint);
    Framed(deck.At({-198.8f, 0, kPorch.south}), 1.9f, {1.2f, 0.85f}, Landscape(0), kWhite);
    Bunting(deck, {kPorch.east - 0.2f, 3.3f, kPorch.south}, {kPorch.east - 0.2f, 3.3f, kPorch.north});
    wall.Box({0, 2.5f, 0.1f}, {0.4f, 0.2f, 0.2f}, kLamplight, Finish::Glow);
}

void AddStairs(Building& house, const Space& living, const Space& bedroom) {
    constexpr Area kWell{-204.4f, -199, 34.2f, 35.75f};
    // The flight starts 1.6 m west of the well and is 7 m long. It has risen about 0.83 m where
    // the opening begins, which leaves some 2.55 m of headroom under the edge of the ceiling.
    constexpr float kFootX = -206, kRiseM = kBedroomY - kFloorY;
    house.Shaft({kWell, kCeilingY, kBedroomY});
    Stairs(living.At(kFootX, kWell.Center(0).z, 90), {kWell.Depth(), kWell.east - kFootX, kRiseM, kOak});
    Railing(living.Floor(), {kFootX, 0, kWell.south + 0.05f}, {kWell.east, kRiseM, kWell.south + 0.05f}, kOak);
    // Upstairs only the south and west edges get a railing: the stairs arrive at the east end, and
    // the north edge lies on the room's wall.
    Railing(bedroom.Floor(), {kWell.west, 0, kWell.south - 0.05f}, {kWell.east, 0, kWell.south - 0.05f}, kOak);
    Railing(bedroom.Floor(), {kWell.west - 0.05f, 0, kWell.south}, {kWell.west - 0.05f, 0, kWell.north}, kOak);
}

void AddRooms(Building& house) {
    constexpr RoomStyle kLiving{kPine, Finish::Planks, kCream, Rgb(0xf3d3a5)};
    const auto downstairs = [&](const char* name, const Area& area, const RoomStyle& style) {
        return house.Room(name, {area, kFloorY, kCeilingY}, style);
    };
    const Space living = downstairs("Living room", {-207.75f, -202.25f, 24.2f, 35.75f}, kLiving);
    // The kitchen and the living room touch at x -202.25 with no gap and share a style, and no
    // door is declared between them. The bathroom is kept 0.2 m away from its neighbours, which
    // leaves room for a wall.
    const Space nook = downstairs("Home kitchen", {-202.25f, -196.25f, 31.25f, 35.75f}, kLiving);
    const Space bath = downstairs("Bathroom", {-207.75f, -204.1f, 20.25f, 24},
                                  {Paler(kSky), Finish::Tiles, kWhite, kSky, kWhite, kWhite, 1.2f});
    const Space lavatory =
        downstairs("Lavatory", {-203.9f, -196.25f, 20.25f, 23.75f}, {kCream, Finish::Checks, kWhite, kMint, kWhite});
    const Space bedroom = house.Room("Bedroom", {kHome.Grown(-0.25f), kBedroomY, kEavesY - 0.25f},
                                     {kPine, Finish::Planks, Rgb(0xfff6e4), Rgb(0xbfe0f0), kWhite});

    house.Door(living, Side::East, kFrontDoorZ);
    house.Door(living, Side::West, kBackDoorZ);
    // These lead to the bathroom and the lavatory. FurnishLivingRoom hangs their name signs at the
    // same two x positions.
    for (const float x : {-205.4f, -203.1f}) house.Door(living, Side::South, x, {1.2f, 2.1f});
    house.Window(living, Side::West, 28.6f, {1.8f, 1.3f});
    house.Window(nook, Side::East, 33.2f, {2.4f, 1.2f}, 1.2f);
    house.Window(lavatory, Side::East, 22, {2, 1.2f}, 1.2f);
    house.Windows(bedroom, Side::East, {21, 35}, 3, {2.6f, 1.3f});
    house.Window(bedroom, Side::West, 28, {2.8f, 1.3f});
    house.Window(bedroom, Side::South, -202, {2.6f, 1.3f});

    // The staircase and furniture go in before BuildHome calls Build, since AddStairs still adds a
    // shaft to the house.
    AddStairs(house, living, bedroom);
    FurnishLivingRoom(living, nook);
    FurnishBathroom(bath);
    FurnishLavatory(lavatory);
    FurnishBedroom(bedroom);
}

void PlantGarden(const Builder& level) {
    const Vec2 hedge[] = {{-188, 25}, {-188, 17}, {-217, 17}, {-217, 40}, {-188, 40}, {-188, 33.5f}};
    // Each hedge joins a point to the one before it, hence the start at 1. The line is left open,
    // so the east side stays free between z 25 and 33.5.
    for (std::size_t i = 1; i < std::size(hedge); ++i) Hedge(level, {hedge[i - 1], hedge[i]});
    for (const float z : {25.4f, 30.6f}) GatePier(level.At({-188, 0, z}), {0.6f, 1.3f, 0.6f}, kBrick);
    // The beds reach to z 23.8 and from z 31.7, clear of the front steps between 26 and 30.
    for (const float z : {22.0f, 33.5f}) FlowerBed(level.At({-195.2f, 0, z}, 90), {3.6f, 1.1f});
    CherryTree(level.At({-191.5f, 0, 36.5f}), true);
    ShadeTree(level.At({-191, 0, 19.8f}));
    Bicycle(level.At({-193, 0, 31.2f}, 80));

    const Builder line = level.At({-213, 0, 36.5f});
    for (const float x : {-2.2f, 2.2f}) line.Post({x, 0, 0}, 0.04f, 2, kWhite, 5);
    line.Bar({-2.2f, 1.95f, 0}, {2.2f, 1.95f, 0}, 0.02f, kSky);
    // The washing is 0.75 wide at a 1 m spacing, and its top at 1.98 covers the line at 1.95. The
    // colours used are 2, 4, 6 and 8, so kBrights needs at least nine entries.
    for (int i = 0; i < 4; ++i) line.Box({i - 1.5f, 1.05f, 0}, {0.75f, 0.93f, 0.05f}, Paler(kBrights[i * 2 + 2]));
    for (int i = 0; i < 12; ++i) {
        // Two rows of six. They span x -214.6 to -211.1 and z 19.4 to 20.2, inside the soil patch
        // marked below.
        const int column = i % 6, row = i / 6;
        const Builder carrot = level.Close().At({-214.6f + 0.7f * column, 0, 19.4f + 0.8f * row});
        carrot.Add(Lathe({{0.1f, 0}, {0, 0.1f}}, 5).Paint(kOrange) +
                   Lathe({{0, 0.05f}, {0.14f, 0.4f}, {0, 0.34f}}, 4).Paint(kLeaf));
    }
    Marking(level, {-215.2f, -210.5f, 18.8f, 20.8f}, kSoil);
}

}  // namespace

void BuildHome(const Builder& world) {
    world.At(kHome.Center(kFloorY)).Object("MyHome");
    Building house(world);
    AddShells(world, house);
    AddRooms(house);
    house.Build();
    BuildPorch(world);
    PlantGarden(world.At({0, kGroundY, 0}));
}

}  // namespace art::street
