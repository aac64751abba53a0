/*
 * Builds the river channel with its walk, the railings and stairs of the banks, and the bridge
 * with its four monuments. BuildRiver expects a builder that already stands at the town's ground,
 * so water and walk have negative heights here. Channel, banks and bridge share the areas below:
 * the railings leave gaps where the stairs and the bridge are, and the bridge spans exactly the
 * channel's width. Only the part within kChannel can be walked; beyond it the river is mere
 * scenery.
 */
#include <fmt/core.h>

#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "town/town.h"

// Heights here are from the town's ground.
namespace art::town {
namespace {

using namespace palette;

constexpr float kWalkY = -4.22f - kTownY;
constexpr float kWaterY = -4.6f - kTownY;
constexpr float kWalkSouthZ = -138;
constexpr Area kBridge{kAvenue.west, kAvenue.east, kChannel.south, kChannel.north};
constexpr Area kStairHead{-80, -77.5f, -135.2f, kChannel.north};

/// The river runs on past the world's edge, into the haze.
constexpr float kSourceX = -420, kMouthX = 250;

void BuildChannel(const Builder& level) {
    const Builder far = level.Far();
    const Area river{kSourceX, kMouthX, kChannel.south, kWalkSouthZ};
    // The volume covers only the channel's own stretch, though the water drawn for the object runs
    // on to kSourceX and kMouthX.
    const Volume bed({kChannel.west, kChannel.east, river.south, river.north}, kWaterY - 2, kWaterY);
    const Builder water = far.Object("005339_08932_water.001", bed, Touch::Underfoot);
    for (const Area& reach : Tiles(river, 96))
        water.Slab({reach, kWaterY - 0.1f, kWaterY}, Rgb(0x6cc3e8), Finish::Ripples);

    const Area walk{kSourceX, kMouthX, kWalkSouthZ, kChannel.north};
    for (const Area& piece : Tiles(walk, 96)) {
        // Overlap is enough, so a piece that straddles the channel's end is built in full; one
        // that merely touches it is not. The others are drawn without collision.
        const bool isReachable = piece.east > kChannel.west && piece.west < kChannel.east;
        const Volume ledge(piece, kWaterY, kWalkY);
        // The walls end 2 cm below the town's ground, so their tops do not share a plane with it.
        const Volume northWall({piece.west, piece.east, kChannel.north, kChannel.north + 0.5f}, kWaterY, -0.02f);
        const Volume southWall({piece.west, piece.east, kChannel.south - 0.5f, kChannel.south}, kWaterY, -0.02f);
        far.Slab(southWall, kBrick, Finish::Bricks);
        if (!isReachable) {
            far.Slab(ledge, kPavement);
            far.Slab(northWall, kStone);
            continue;
        }
        far.Block(ledge, kStone, kPavement, Finish::Paving);
        // Axis 2 and -1 pick the side that looks south over the water, the one seen from the walk.
        far.Face(northWall, 2, -1, kStone, Finish::Bricks);
        far.Solid(northWall);
        far.Solid(southWall);
    }
    // Half a step, so that whoever wades can walk out again.
    level.Solid({{kChannel.west, kChannel.east, kWalkSouthZ - 0.3f, kWalkSouthZ}, kWaterY, (kWaterY + kWalkY) / 2});
}

void BuildBanks(const Builder& level) {
    // The railings stand 0.2 outside the channel on both banks.
    constexpr float kNorthZ = kChannel.north + 0.2f, kSouthZ = kChannel.south - 0.2f;
    constexpr Stretch kGuards[] = {
        {{kChannel.west, kNorthZ}, {kStairHead.west, kNorthZ}}, {{kStairHead.east, kNorthZ}, {kBridge.west, kNorthZ}},
        {{kBridge.east, kNorthZ}, {kChannel.east, kNorthZ}},    {{kChannel.west, kSouthZ}, {kBridge.west, kSouthZ}},
        {{kBridge.east, kSouthZ}, {kChannel.east, kSouthZ}},
    };
    for (const Stretch& guard : kGuards) {
        // Each piece gets a builder at its middle, hence a railing from minus half to plus half of
        // its length.
        guard.Divide(level, 24, [](const Builder& at, float length) {
            Railing(at, {-length / 2, 0, 0}, {length / 2, 0, 0}, kTeal);
        });
    }

    // The flight starts 6.5 west of the stair head, at x = -86.5 on the walk, and reaches ground
    // level at -80. Its rise is -kWalkY, so the walk has to lie below the ground.
    constexpr float kRunM = 6.5f;
    const float edge = kStairHead.south + 0.05f;
    level.Block({kStairHead, kWalkY, 0}, kStone, kPavement);
    Stairs(level.At({kStairHead.west - kRunM, kWalkY, kStairHead.Center(0).z}, 90),
           {kStairHead.Depth(), kRunM, -kWalkY});
    Railing(level, {kStairHead.west - kRunM, kWalkY, edge}, {kStairHead.west, 0, edge}, kTeal);
    Railing(level, {kStairHead.west, 0, edge}, {kStairHead.east, 0, edge}, kTeal);
    // Closes the east side as far as the street railing. The north side stays open, as that is the
    // way in from the street.
    Railing(level, {kStairHead.east, 0, edge}, {kStairHead.east, 0, kNorthZ}, kTeal);
    // The x values keep benches, and the lamps 3 to their west, off the stairs between -86.5 and
    // -77.5.
    for (const float x : {-94, -110, -126, -44}) {
        ParkBench(level.At({x, kWalkY, kChannel.north - 0.5f}, 180));
        GardenLamp(level.At({x - 3, kWalkY, kChannel.north - 0.4f}));
    }
}

// The number becomes part of the object's name, so two monuments with one number would share a
// name.
void Monument(const Builder& at, int number) {
    const Builder stone =
        at.Object(fmt::format("ManseiMonumentCube_{}", number), Volume::On({0, 0, 0}, {1.6f, 3.6f, 1.6f}));
    stone.SoftBox({0, 0, 0}, {1.6f, 0.6f, 1.6f}, kStone, 0.06f);
    stone.Box({0, 0.6f, 0}, {1.3f, 2.2f, 1.3f}, Paler(kStone, 0.35f), Finish::Bricks);
    stone.SoftBox({0, 2.8f, 0}, {1.55f, 0.2f, 1.55f}, kStone, 0.05f);
    stone.Box({0, 3, 0}, {0.7f, 0.7f, 0.7f}, kLamplight, Finish::Glow);
    // Four sides make a pyramid, turned by 45 degrees to line up with the lamp box, whose top is
    // at 3 + 0.7 = 3.7.
    stone.Add(Cone(0.8f, 0.7f, 4).Turn({0, 45, 0}).Move({0, 3.7f, 0}).Paint(kTeal));
    Framed(stone.At({0, 0, 0.65f}), 1.7f, {0.55f, 1.5f}, Banner("万世橋", kSlate), kYellow);
}

void BuildBridge(const Builder& level) {
    constexpr Area kRoadway{-66.5f, -55.5f, kBridge.south, kBridge.north};
    const Builder far = level.Far();
    const Volume deck(kBridge, -0.5f, 0);
    std::vector footways{deck};
    // Cutting the roadway out of the deck leaves the footways beside it, so the two pavings do not
    // overlap. Collision still uses the whole deck as one box.
    Subtract(footways, {kRoadway, -0.5f, 0});
    for (const Volume& footway : footways) far.Floor(footway.Plan(), 0, kFootway.color, kFootway.finish);
    far.Floor(kRoadway, 0, kRoad.color, kRoad.finish);
    far.Face(deck, 1, -1, kStone);
    far.Solid(deck);
    DashedLine(level, {{-61, kBridge.south}, {-61, kBridge.north}});

    const float half = kBridge.Depth() / 2;
    Outline arch{{-half, kWaterY}, {-half, 0}, {half, 0}, {half, -0.6f}};
    // A quarter of an ellipse, from the underside at mid-span (i = 0) down to the water, 0.5 from
    // the south end (i = 8). The north half stays a beam 0.6 deep, which keeps the walk beneath
    // open.
    for (int i = 0; i <= 8; ++i)
        arch.emplace_back(-(half - 0.5f) * std::sin(i * kPi / 16),
                          -0.6f + (kWaterY + 0.6f) * (1 - std::cos(i * kPi / 16)));
    // The counter is declared in the loop's head and lives through both rounds: the west side
    // takes 1 and 2, the east side 3 and 4, north before south.
    for (int number = 1; const float side : {-1, 1}) {
        const float x = kBridge.Center(0).x + side * (kBridge.Width() / 2 - 0.12f);
        // The outline is drawn along x, and the turn lays it along z, with its positive end to the
        // north. Lowering it 1 cm keeps its top out of the deck's plane.
        far.Add(Extrude(arch, 0.4f).Flat().Turn({0, -90, 0}).Move({x, -0.01f, kBridge.Center(0).z}).Paint(kStone),
                Finish::Bricks);
        Parapet(level, {{x, kBridge.south}, {x, kBridge.north}}, Paler(kStone, 0.35f), kTeal);
        // 5.5 to either side of -61 gives -66.5 and -55.5, the edges of kRoadway.
        Kerb(level, {{-61 + side * 5.5f, kBridge.south}, {-61 + side * 5.5f, kBridge.north}});
        GardenLamp(level.At({x, 1, kBridge.Center(0).z}));
        Monument(level.At({-61 + side * 8, 0, kBridge.north + 1}), number++);
        Monument(level.At({-61 + side * 8, 0, kBridge.south - 1}, 180), number++);
    }
}

}  // namespace

void BuildRiver(const Builder& level) {
    BuildChannel(level);
    BuildBanks(level);
    BuildBridge(level);
}

}  // namespace art::town
