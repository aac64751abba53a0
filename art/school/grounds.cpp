/*
 * Lays out everything outdoors: ground surfaces, fence and gate, trees and fittings, and the
 * scenery that closes the view. All of it is placed relative to one builder raised to ground
 * level, so the steps share a height and a set of coordinates but no other state. Areas are
 * written as west, east, south, north, with z growing to the north.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "school/school.h"

namespace art::school {
namespace {

using namespace palette;

constexpr Area kPlot{-33, 45, -27, 215};
constexpr Area kFenced{-32, 40, -25, 138};
constexpr Area kYard{11, 37, -14, 84};
// The clear opening of the gate. Fence ends and piers are set 0.5 outside it, and as a pier is 1
// wide, its inner face falls exactly on these values.
constexpr float kGateSouth = 22, kGateNorth = 32;

void LayGround(const Builder& level) {
    Ground ground(level, kPlot, kLawn);
    ground.Lay(kYard, kBareEarth);
    ground.Lay({-23, -19, -18, 94}, kFootway);
    ground.Lay({-19, 8, -18, -14.5f}, kFootway);
    ground.Lay({-19, 8, 86, 90}, kFootway);
    ground.Lay({4.8f, 8, -14.5f, 86}, kFootway);
    ground.Lay({-31, -19, 15, 34}, kFootway);
    ground.Lay({-19, -14, 19, 21}, kFootway);
    ground.Lay({-31, -19, 34, 47}, kRoad);
    ground.Lay({-33, -31, kGateSouth, kGateNorth}, kFootway);
    // Laid after the paving it crosses. It is centred on z = 26.5, in line with the entrance door.
    ground.Lay({-33, -19, 24.3f, 28.7f}, kBrickPath);
    // Buildings are cut out after all surfaces are laid. Each hole is 0.02 smaller than the
    // building on every side, so the ground runs slightly under the walls and leaves no slit.
    for (const Area& building : {kMainBlock, kNorthBlock, kEntranceBlock, kPoolDeck})
        ground.Clear(building.Grown(-0.02f));
    ground.Build();

    for (const float z : {34.3f, 37.6f, 43.0f, 46.7f}) Line(level, {{-30, z}, {-20.5f, z}}, 0.12f);
    // Each radius draws one closed track line: two half circles joined by straights at 26 - radius
    // and 26 + radius. For 8.5 those are x = 17.5 and 34.5.
    for (const float radius : {8.5f, 9.7f}) {
        Arc(level.At({26, 0, 66}), radius, 0.12f, kWhite, -90, 90);
        Arc(level.At({26, 0, 4}), radius, 0.12f, kWhite, 90, 270);
        for (const float x : {26 - radius, 26 + radius}) Line(level, {{x, 4}, {x, 66}}, 0.12f);
    }
}

void Enclose(const Builder& level) {
    // The corners run round the plot from one side of the gate to the other. The list is not
    // closed, and the missing stretch is the gateway.
    const Vec2 corners[] = {{kFenced.west, kGateNorth + 0.5f}, {kFenced.west, kFenced.north},
                            {kFenced.east, kFenced.north},     {kFenced.east, kFenced.south},
                            {kFenced.west, kFenced.south},     {kFenced.west, kGateSouth - 0.5f}};
    for (std::size_t i = 1; i < std::size(corners); ++i) Fence(level, {corners[i - 1], corners[i]}, kCream, kTeal);
    for (const float z : {kGateSouth - 0.5f, kGateNorth + 0.5f})
        GatePier(level.At({kFenced.west, 0, z}), {1, 2.3f, 1}, kBrick);
    Framed(level.At({kFenced.west - 0.5f, 0, kGateNorth + 0.5f}, 270), 1.25f, {0.42f, 1.8f},
           Banner("さくら坂高校", kCream, kInk), kWalnut);
    Framed(level.At({kFenced.west - 0.5f, 0, kGateSouth - 0.5f}, 270), 1.5f, {0.7f, 0.7f}, Crest(kNavy), kWhite);
}

void PlantForecourt(const Builder& level) {
    // Naming Vec2 once lets the other entries be plain braces. The y of each point is used as z.
    for (const Vec2 at :
         {Vec2(-16.6f, 36), {-16.8f, 16.2f}, {-11.5f, 12.5f}, {-12.5f, 41}, {-29.5f, 18}, {-25.5f, 8}}) {
        CherryTree(level.At({at.x, 0, at.y}), true);
    }
    FlowerBed(level.At({-19.55f, 0, 22.3f}, 90), {2.3f, 0.9f});
    FlowerBed(level.At({-26, 0, 21.6f}), {5, 1.1f});
    FlowerBed(level.At({-24.2f, 0, 32.9f}), {3, 0.9f});
    FlowerBed(level.At({-18.2f, 0, 12}, 90), {4.5f, 1.1f});
    FlowerBed(level.At({-29.3f, 0, 32.9f}), {2.4f, 0.9f});
    for (const Vec2 at : {Vec2(-22.6f, 21.6f), {-26.4f, 33.2f}}) GardenLamp(level.At({at.x, 0, at.y}));
    for (const Vec2 at :
         {Vec2(-17.6f, 32.9f), {-15.6f, 32.8f}, {-13.4f, 32.9f}, {-13, 20.2f}, {-18.2f, 18}, {-18.1f, 15}}) {
        Shrub(level.At({at.x, 0, at.y}));
    }
    ParkBench(level.At({-26.4f, 0, 15.6f}));
    ParkBench(level.At({-18.4f, 0, 39.5f}, 270));
}

void BicycleShed(const Builder& at) {
    at.Add(Box({9, 0.08f, 2.6f}).Turn({-7, 0, 0}).Move({0, 2.3f, 0.3f}).Paint(kTeal));
    // The collision slab stays level while the visible roof is tilted by 7 degrees.
    at.Solid({0, 2.2f, 0.3f}, {9, 0.15f, 2.6f});
    // The posts stand 1.1 behind the roof's centre, where the tilt lowers it by about 0.135 to
    // 2.165, so a height of 2.16 just meets it.
    for (const float x : {-4.2f, 0.0f, 4.2f}) at.Post({x, 0, -0.8f}, 0.06f, 2.16f, kWhite, 5);
    for (const float x : {-3.4f, -2.5f, -0.9f, 0.9f, 1.7f, 3.3f}) Bicycle(at.At({x, 0, 0.2f}, 180));
}

void HorizontalBars(const Builder& at) {
    for (int i = 0; i < 3; ++i) {
        const float height = 1.2f + 0.35f * i;
        // Each bar has its own two posts, 1.7 apart, with 0.1 between sets. The colour index
        // reaches 6, so kBrights needs at least seven entries.
        for (const float x : {1.8f * i, 1.8f * i + 1.7f}) at.Post({x, 0, 0}, 0.05f, height + 0.05f, kBrights[i * 3], 5);
        at.Bar({1.8f * i, height, 0}, {1.8f * i + 1.7f, height, 0}, 0.025f, kSteel);
    }
}

void PlantGrounds(const Builder& level) {
    for (const float z : {-12, -2, 57, 67, 77, 87}) CherryTree(level.At({-27, 0, z}));
    for (const float z : {-8, 1, 49, 59, 69, 79}) CherryTree(level.At({-15.5f, 0, z}));
    for (const float z : {-4, 8, 52, 62, 72, 84}) GardenLamp(level.At({-23.5f, 0, z}));
    // The gap from z = 18 to 37 leaves room for the entrance hall.
    for (const Stretch& hedge : {Stretch{{-8.7f, -7}, {-8.7f, 18}}, {{-8.7f, 37}, {-8.7f, 80}}})
        Hedge(level, hedge, 0.75f);
    // This corner would read as a classroom, so nobody may stand in it.
    Hedge(level, {{1.75f, 69.4f}, {1.75f, 81}}, 2.6f, 4);

    for (const float z : {5, 16, 46, 58, 74}) CherryTree(level.At({9.5f, 0, z}));
    // Steps of 14 change the remainder by 2, so the kinds alternate: -18 gives a shade tree, -4 a
    // pine, 10 a shade tree again.
    for (float z = -18; z < 96; z += 14) (static_cast<int>(z) % 4 ? ShadeTree : PineTree)(level.At({38.3f, 0, z}));
    for (const float x : {-27, -10, 5, 27}) ShadeTree(level.At({x, 0, -22}));
    for (const float x : {-10, 6, 28}) ShadeTree(level.At({x, 0, 95}));
    for (const float z : {11, 52, 66}) ParkBench(level.At({9.5f, 0, z}, 90));
    BicycleShed(level.At({-29.8f, 0, 4}, 90));
    HorizontalBars(level.At({13, 0, 76}, 90));

    Dice dice = level.Roll();
    // One tree for each 16 by 16 tile. Shifts of up to 5 keep trees in neighbouring tiles at least
    // 6 apart.
    for (const Area& tile : Tiles({-32, 32, 144, 208}, 16)) {
        // Braces evaluate from left to right, so x is drawn before z, and the kind of tree after
        // both. An extra draw here would shift the rolls of every later tree.
        const Vec3 offset{dice.Between(-5, 5), 0, dice.Between(-5, 5)};
        (dice.Chance(0.5f) ? ShadeTree : PineTree)(level.At(tile.Center(0) + offset));
    }
}

void CloseHorizon(const Builder& level) {
    const Stretch north{{kPlot.west, kPlot.north}, {kPlot.east, kPlot.north}};
    const Stretch east{{kPlot.east, kPlot.north}, {kPlot.east, kPlot.south}};
    // Stops at x = -18, short of the plot's west corner, and the west side has no edge at all.
    const Stretch south{{kPlot.east, kPlot.south}, {-18, kPlot.south}};
    for (const Stretch& edge : {north, east, south}) {
        WorldEdge(level, edge);
        Woods(level, edge);
    }
    Hills(level, north);
    // Runs 60 past the plot's north edge and well past its south, so the hills continue beyond the
    // corners.
    Hills(level, {{kPlot.east, kPlot.north + 60}, {kPlot.east, -140}});
    Outskirts(level, {kPlot.east, 250, kPlot.south, 420});
    // Meets the eastern area along the plot's east edge without overlapping it; together they form
    // an L.
    Outskirts(level, {kPlot.west, kPlot.east, kPlot.north, 420});
}

}  // namespace

void BuildGrounds(const Builder& world) {
    const Builder level = world.At({0, kGroundY, 0});
    LayGround(level);
    Enclose(level);
    PlantForecourt(level);
    PlantGrounds(level);
    CloseHorizon(level);
}

}  // namespace art::school
