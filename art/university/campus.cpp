/*
 * Lays out the university's grounds, with paving, fence, gate, planting and horizon, around wings
 * that are built elsewhere. BuildCampus raises one builder to kGroundY and passes it to every
 * step, so the heights here count from the ground while x and z remain world coordinates. The
 * avenue, the fence and the fountain act as shared anchors: paths, gate and benches are measured
 * from them. Only the west and north sides get a horizon.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "university/university.h"

namespace art::university {
namespace {

using namespace palette;

constexpr Area kPlot{-222, -33, 64, 217};
constexpr Area kFenced{-162, -50.4f, 67.4f, 210};
constexpr Area kAvenue{-129, -114, 64, 121.7f};
constexpr Vec3 kFountain{-99, 0, 109};

void LayGround(const Builder& level) {
    Ground ground(level, kPlot, kLawn);
    ground.Lay(kAvenue, kFootway);
    // A 5 m strip of brick down the middle of the 15 m avenue. It has to follow the footway, which
    // would otherwise cover it.
    ground.Lay({-124, -119, kAvenue.south, kAvenue.north}, kBrickPath);
    ground.Lay({kAvenue.east, kGymWing.west, 81, 85}, kFootway);
    ground.Lay({kAvenue.east, -105, 107, 111}, kFootway);
    // A 12 m square centred on kFountain. The path before it arrives at its west side and the one
    // after it at its south side, so all of these move with the fountain.
    ground.Lay({-105, -93, 103, 115}, kBrickPath);
    ground.Lay({-101, -97, 85, 103}, kFootway);
    ground.Lay({-130, -126, kHallWing.north, 144}, kFootway);
    ground.Lay({-160, -57, 144, 206}, {Rgb(0xe0a27a), Finish::Grit});
    // Lies inside the grit laid just before and leaves a border of 12 to 15 m around the grass.
    ground.Lay({-142, -72, 156, 192}, {Rgb(0x7fc465), Finish::Grass});
    // Cuts the wings out of the ground, with each hole 2 cm smaller per side so that the paving
    // runs slightly under the walls.
    for (const Area& wing : kWings) ground.Clear(wing.Grown(-0.02f));
    ground.Build();
}

void BuildGate(const Builder& level) {
    const float west = kAvenue.west - 0.7f, east = kAvenue.east + 0.7f;
    // Runs around the grounds from one side of the gate to the other. Six corners give five
    // lengths of fence, and the opening between x -129.7 and -113.3 is never closed.
    const Vec2 corners[] = {{west, kFenced.south},         {kFenced.west, kFenced.south}, {kFenced.west, kFenced.north},
                            {kFenced.east, kFenced.north}, {kFenced.east, kFenced.south}, {east, kFenced.south}};
    for (std::size_t i = 1; i < std::size(corners); ++i) Fence(level, {corners[i - 1], corners[i]}, kBrick, kInk);

    // Turned to face south, away from the campus. The piers stand 8.2 m to either side of
    // kFrontDoorX, so they meet the ends of the fence only if that is the avenue's middle, x
    // -121.5.
    const Builder gate = level.At({kFrontDoorX, 0, kFenced.south}, 180);
    const float half = (east - west) / 2;
    for (const float side : {-1, 1}) {
        const Builder pier = gate.At({side * half, 0, 0});
        GatePier(pier, {1.4f, 3.6f, 1.4f}, kBrick);
        Framed(pier.At({0, 0, 0.7f}), 2, {0.55f, 2.3f}, Banner(side > 0 ? "さくら坂大学" : "正門", kCream, kInk),
               kWalnut);
    }
    // Two parallel arches from pier to pier, with their tops at 4.6 and 5.1 m; the name hangs at
    // 4.75.
    for (const float rise : {0.0f, 0.5f}) {
        gate.Add(Tube(Spline({{-half, 2.9f + rise, 0},
                              {-half / 2, 4.2f + rise, 0},
                              {0, 4.6f + rise, 0},
                              {half / 2, 4.2f + rise, 0},
                              {half, 2.9f + rise, 0}},
                             3),
                      0.07f, {.sides = 4})
                     .Paint(kInk));
    }
    for (const float yawDeg : {0, 180}) {
        // The step of 0.07 after the turn equals the tubes' radius, so the sign rests on their
        // surface on both sides.
        Framed(gate.At({0, 0, 0}, yawDeg).At({0, 0, 0.07f}), 4.75f, {5, 1.1f},
               Label("さくら坂大学", "Sakurazaka University", kNavy, kWhite), kYellow, Finish::LitSign);
    }
}

void PlantCampus(const Builder& level) {
    for (const float z : {74, 89, 101}) {
        for (const float x : {-131.5f, -111.5f}) CherryTree(level.At({x, 0, z}), z < 80);
    }
    for (const float z : {79, 95, 113}) {
        for (const float x : {-128.4f, -114.6f}) GardenLamp(level.At({x, 0, z}));
    }
    for (const float z : {83, 98}) ParkBench(level.At({-128.2f, 0, z}, 90));
    for (const float x : {-128.6f, -114.6f}) FlowerBed(level.At({x, 0, 120.9f}), {3.2f, 1.1f});
    Signpost(level.At({-112.8f, 0, 79.5f}, 200), 1.9f, {1.4f, 0.55f}, Label("体育館 →", "Gymnasium", kTeal, kWhite));

    Fountain(level.At(kFountain));
    // The benches stand north and east of the fountain because the paths come in from the west and
    // south. At 5.4 m they are still on the brick, which reaches 6 m.
    for (const float yawDeg : {0, 90}) ParkBench(level.At(kFountain, yawDeg).At({0, 0, 5.4f}, 180));
    for (const float x : {-103, -95}) FlowerBed(level.At({x, 0, 101.8f}), {3.2f, 1.1f});
    Hedge(level, {{-111, 125.6f}, {-80, 125.6f}}, 0.9f);
    Hedge(level, {{-86.4f, 87}, {-86.4f, 113}}, 0.9f);
    for (const Vec2 at : {Vec2(-107, 121), {-88, 120.5f}, {-91, 94}}) CherryTree(level.At({at.x, 0, at.y}));
    for (const Vec2 at : {Vec2(-155, 74),
                          {-144, 82},
                          {-154, 98},
                          {-156, 112},
                          {-155, 132},
                          {-100, 73},
                          {-84, 72},
                          {-66, 73},
                          {-57, 88},
                          {-57, 106},
                          {-56, 136},
                          {-42, 80},
                          {-41, 104},
                          {-42, 128},
                          {-41, 160},
                          {-42, 190}}) {
        ShadeTree(level.At({at.x, 0, at.y}));
    }

    Dice dice = level.Roll();
    // One tree per 24 m tile, west of the fence. An offset of at most 7 m from the tile's centre
    // keeps a tree 5 m from the tile's edge, so two trees are never closer than 10 m.
    for (const Area& tile : Tiles({-216, -168, 72, 216}, 24)) {
        // The dice are shared by all tiles and the braces fix the order x, then z, then the kind
        // of tree. An extra roll would change every tree after it.
        const Vec3 offset{dice.Between(-7, 7), 0, dice.Between(-7, 7)};
        (dice.Chance(0.5f) ? ShadeTree : PineTree)(level.At(tile.Center(0) + offset));
    }
}

void CloseHorizon(const Builder& level) {
    const Stretch west{{kPlot.west, kPlot.south}, {kPlot.west, kPlot.north}};
    const Stretch north{{kPlot.west, kPlot.north}, {kPlot.east, kPlot.north}};
    // Both edges run with the plot on their right, seen on a map with north up, as the town's
    // edges do.
    for (const Stretch& edge : {west, north}) {
        WorldEdge(level, edge);
        Woods(level, edge);
        Hills(level, edge);
    }
    // This area runs on to z 420 and so takes in the north-west corner; the next one starts at the
    // plot's west edge and does not overlap it.
    Outskirts(level, {-420, kPlot.west, kPlot.south, 420});
    Outskirts(level, {kPlot.west, kPlot.east, kPlot.north, 420});
}

}  // namespace

void BuildCampus(const Builder& world) {
    const Builder level = world.At({0, kGroundY, 0});
    LayGround(level);
    BuildGate(level);
    PlantCampus(level);
    BuildSportsGround(level);
    CloseHorizon(level);
}

}  // namespace art::university
