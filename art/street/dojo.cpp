/*
 * Builds the dojo: a walled hall with a square, two-tiered roof and a decorated front. BuildDojo
 * declares the shell, hall and openings on a Building, has Furnish fill the hall, calls Build, and
 * then adds the roof and the outdoor pieces in world or wall frames. The beams, wall posts, side
 * windows and sword racks share one 4.8 m rhythm along the hall, spread over BuildDojo, Furnish
 * and its loops. Most decorations are set in pairs by a side factor of -1 and 1 about the door's
 * axis.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

namespace art::street {
namespace {

using namespace palette;

constexpr float kFloorY = -1.12f;
constexpr float kWallHeightM = 4.4f;
constexpr float kDoorX = -65;
constexpr Color kRoofTiles = Rgb(0x5d6b82);
constexpr Color kTatami = Rgb(0xc9d18c);

/// Eaves that sweep out all round, and a gable on top of them.
void TempleRoof(const Builder& at, float side) {
    constexpr float kSkirtM = 2, kInnerShare = 0.6f;
    // A four-sided Lathe measures its radius to the corners, so the half diagonal is needed: a
    // side of 10 gives 7.07. The 45 degree turn below then lines the flat sides up with the walls.
    const float corner = side * std::sqrt(0.5f), inner = side * kInnerShare;
    const Shape eaves = Lathe({{corner, 0},
                               {corner + 2.4f, -0.1f},
                               {corner + 2.4f, 0.1f},
                               {corner - 0.6f, 0.7f},
                               {corner * kInnerShare, kSkirtM}},
                              4, 10);
    at.Add(eaves.Turn({0, 45, 0}).Paint(kRoofTiles), Finish::Bricks);
    at.Solid({0, 0, 0}, {inner, kSkirtM, inner});
    // One ramp on each side follows the slope of the eaves up to the solid middle block. For a
    // side of 10 it climbs from 6.6 m out at height 0.1 to 3 m out at height 2. The ramps are as
    // wide as the inner square, so the corners of the eaves have none.
    for (const float yawDeg : {0, 90, 180, 270})
        at.At({0, 0, 0}, yawDeg).Ramp({0, 0.1f, side / 2 + 1.6f}, {0, kSkirtM, inner / 2}, inner);
    GableRoof(at.At({0, kSkirtM, 0}, 90), {inner, 3, inner}, kRoofTiles, kWhite);
    Framed(at.At({0, 0, inner / 2}), kSkirtM + 1.1f, {1.4f, 1.4f}, Label("武", "", kWalnut, kYellow), kYellow);
}

void StoneLantern(const Builder& at) {
    at.Add(Lathe({{0.36f, 0}, {0.16f, 0.25f}, {0.16f, 0.9f}, {0.36f, 1.05f}, {0, 1.05f}}, 6).Paint(kStone));
    at.Box({0, 1.05f, 0}, {0.32f, 0.32f, 0.32f}, kLamplight, Finish::Glow);
    at.Add(Lathe({{0, 1.37f}, {0.52f, 1.37f}, {0.1f, 1.68f}, {0, 1.86f}}, 6).Paint(kStone));
    at.Solid({0, 0, 0}, {0.45f, 1.6f, 0.45f});
}

void Drum(const Builder& at) {
    const Shape barrel =
        Lathe({{0, -0.45f}, {0.46f, -0.45f}, {0.6f, 0}, {0.46f, 0.45f}, {0, 0.45f}}, 12).Paint(Rgb(0xa8483a));
    // The ends are coloured while the barrel still stands upright, because Above and Below test
    // its height. Only then is it laid on its side. Its widest part reaches down to 0.5 and so
    // sinks 0.08 into the stand.
    at.Add(barrel.Mark(Above(0.37f), kCream).Mark(Below(-0.37f), kCream).Turn({90, 0, 0}).Move({0, 1.1f, 0}));
    at.Box({0, 0, 0}, {0.8f, 0.58f, 0.7f}, kWalnut);
    at.Solid({0, 0, 0}, {1.1f, 1.6f, 0.9f});
}

void SwordRack(const Builder& at) {
    for (const float x : {-0.45f, 0.45f}) at.Box({x, 0.9f, 0.05f}, {0.07f, 1.3f, 0.1f}, kWalnut);
    // Gives five swords, from 1.05 to 2.05; the next step, 2.3, would be above the posts, which
    // end at 2.2.
    for (float y = 1.05f; y < 2.2f; y += 0.25f) {
        at.Bar({-0.8f, y, 0.13f}, {0.8f, y, 0.13f}, 0.025f, kPine);
        at.Box({0.55f, y - 0.05f, 0.13f}, {0.02f, 0.1f, 0.1f}, kInk);
    }
}

void Furnish(const Space& hall) {
    const Area plan = hall.Plan();
    const Builder floor = hall.Floor();
    const Area mats = plan.Grown(-2.6f);
    floor.Floor(mats, 0.01f, kTatami, Finish::Checks);
    Border(floor.At({0, 0.01f, 0}), mats.Grown(-1.4f), 0.7f, Rgb(0xd2604f));

    const Builder head = hall.Wall(Side::South, kDoorX);
    head.Block(Volume::On({0, 0, 0.7f}, {7, 0.25f, 1.4f}), kWalnut, kOak, Finish::Planks);
    Framed(head, 1.8f, {0.9f, 2.3f}, Banner("百獣之王", kCream, kInk), kNavy);
    Framed(head, 3.5f, {3, 0.7f}, Label("心技体", "Mind, Skill, Body", kCream, kInk), kWalnut);
    for (const float side : {-1, 1}) {
        PaperLantern(head.At({side * 2.2f, 0, 0.5f}), 2.6f, kOrange);
        // The plants stand on the 0.25 m platform. The drums below are 5.6 m out, past its edge at
        // 3.5, and so stand on the floor, turned 20 degrees towards the middle.
        PottedPlant(head.At({side * 1.4f, 0.25f, 0.5f}), 1);
        Drum(head.At({side * 5.6f, 0, 1.2f}, -20 * side));
    }
    for (const Side side : {Side::West, Side::East}) {
        for (const float z : {5.9f, 10.7f, 15.5f}) SwordRack(hall.Wall(side, z));
    }
    // A split curtain hangs just inside the door, and shoes come off beneath it.
    const Builder noren = hall.Wall(Side::North, kDoorX).At({0, 0, 0.15f});
    noren.Bar({-1.75f, 2.45f, 0}, {1.75f, 2.45f, 0}, 0.025f, kWalnut);
    // Two quads back to back make the cloth visible from both sides. Panels 1.06 wide at a spacing
    // of 1.1 leave the 0.04 slits between them.
    const Shape cloth = Quad({1.06f, 0.62f}) + Quad({1.06f, 0.62f}).Turn({0, 180, 0});
    for (const float x : {-1.1f, 0.0f, 1.1f}) noren.Add(cloth.Move({x, 2.13f, 0}).Paint(kNavy));
    // The half turn faces the emblem towards the door, and the 0.01 offset keeps it in front of
    // the cloth on that side.
    noren.At({0, 0, -0.01f}, 180).Sign({0, 2.13f, 0}, {0.46f, 0.46f}, Label("武", "", kNavy, kWhite));
    floor.Floor({kDoorX - 1.7f, kDoorX + 1.7f, plan.north - 1.1f, plan.north}, 0.012f, kPine, Finish::Planks);
    for (const float x : {kDoorX - 2.8f, kDoorX + 2.8f})
        Cubbies(hall.Wall(Side::North, x), {1.8f, 1.1f, 0.4f}, {5, 3}, kWalnut);
    // Beams stand at 3.5, 8.3, 13.1 and 17.9. The sword racks at 5.9, 10.7 and 15.5 are midway
    // between them, and the three side windows share the same range, so a new spacing has to be
    // carried to all of these.
    for (float z = 3.5f; z < 19; z += 4.8f) {
        floor.Slab({{plan.west, plan.east, z - 0.14f, z + 0.14f}, hall.Height() - 0.35f, hall.Height()}, kWalnut);
        for (const Side side : {Side::West, Side::East})
            hall.Wall(side, z).Box({0, 0, 0.06f}, {0.28f, hall.Height(), 0.12f}, kWalnut);
    }
}

}  // namespace

void BuildDojo(const Builder& world) {
    Building dojo(world);
    const Space shell = dojo.Shell({kDojo, kGroundY, kGroundY + kWallHeightM},
                                   {kWhite, Finish::Matte, kWalnut, kWalnut, kRoofTiles, Finish::Matte, 1.3f});
    const Space hall = dojo.Room("Dojo", {kDojo.Grown(-0.25f), kFloorY, kFloorY + 4},
                                 {kOak, Finish::Planks, kCream, Rgb(0x9a6845), kWalnut, kPine, 1.2f, 4.8f});
    dojo.Door(hall, Side::North, kDoorX, {3.4f, 2.5f});
    for (const Side side : {Side::West, Side::East}) dojo.ShopWindows(hall, side, {3.5f, 17.9f}, 3, {3.4f, 0.9f}, 2.5f);
    for (const float x : {-70.8f, -59.4f}) dojo.ShopWindow(hall, Side::North, x, {3.4f, 1.2f}, 1.6f);
    Furnish(hall);
    dojo.Build();

    TempleRoof(world.At(kDojo.Center(kGroundY + kWallHeightM)).Far(), kDojo.Width());
    const Builder front = shell.Wall(Side::North, kDoorX);
    Framed(front, 3.4f, {2.4f, 0.95f}, Label("道場", "Dojo", kPine, kInk), kWalnut, Finish::LitSign);
    front.Box({0, 0, 0.3f}, {3.8f, 0.09f, 0.6f}, kStone);
    for (const float side : {-1, 1}) {
        // The -0.2 shifts all four posts the same way, so they are not symmetrical about the door:
        // they stand at 2.2 and 9.1 on one side and at -2.6 and -9.5 on the other.
        for (const float x : {2.4f, 9.3f}) front.Box({side * x - 0.2f, 0, 0.06f}, {0.3f, kWallHeightM, 0.12f}, kWalnut);
        PaperLantern(front.At({side * 2.9f, 0, 0.5f}), 2.7f, kRed);
        StoneLantern(front.At({side * 3.4f, 0, 4.6f}));
        Shrub(front.At({side * 7.6f, 0, 1.2f}), 0.9f);
    }
    ShopFlag(front.At({5.4f, 0, 2}), Banner("挑戦者求む", kNavy));
}

}  // namespace art::street
