/*
 * Lays the ground of the whole plot, marks the roads and furnishes their edges, then closes the
 * west side with a world edge and scenery beyond it. BuildRoads runs these steps on one builder
 * raised to kGroundY, so heights in the helpers count from the ground. The areas at the top are
 * shared by the steps: kerbs, dashes, lamps and trees are written as plain numbers that fit them,
 * so moving a road means moving those too.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

// The game's car drives round the loop without steering, so nothing solid may stand on it.
namespace art::street {
namespace {

using namespace palette;

// The order is west, east, south, north, with x growing to the east and z to the north.
constexpr Area kPlot{-222, -33, -11, 64};
constexpr Area kLoop{-184, -38, 36, 56};
constexpr Area kMedian{-176, -44, 42, 51};
constexpr Area kTownRoad{-47.5f, -38, -11, 36};

// The order of laying matters where areas overlap: the roads go over the wide footways, and the
// median goes over the loop. Build comes after the last Lay and Clear.
void LayGround(const Builder& level) {
    Ground ground(level, kPlot, kLawn);
    ground.Lay({-187, -35, 30, 59}, kFootway);
    ground.Lay({-130, -50, 20.4f, 30}, kFootway);
    ground.Lay({-50.5f, -35, kPlot.south, 30}, kFootway);
    ground.Lay({-35, kPlot.east, 22, 32}, kFootway);
    ground.Lay({-38, kPlot.east, 24.3f, 28.7f}, kBrickPath);
    ground.Lay({-129, -114, 56, kPlot.north}, kFootway);
    ground.Lay({-124, -119, 56, kPlot.north}, kBrickPath);
    ground.Lay({-194.5f, -184, 26, 30}, kBrickPath);
    ground.Lay({-67, -63, 20.4f, 36}, {kStone, Finish::Tiles});
    ground.Lay({-88.4f, -84.4f, 22.2f, 36}, {kBlush, Finish::Checks});
    // The grit runs north past the station's own edge at 30 up to the loop at 36, so the forecourt
    // joins the road.
    ground.Lay({kGasStation.west, kGasStation.east, kGasStation.south, kLoop.south},
               {Paler(kStone, 0.2f), Finish::Grit});
    ground.Lay({-191, kLoop.west, 46, 54}, kBareEarth);
    for (const Area& road : {kLoop, kTownRoad, Area{-184, -176, 24, 36}, Area{-73, -61, 56, 61.5f}})
        ground.Lay(road, kRoad);
    // kLoop is a full rectangle; this lawn in its middle turns it into a ring, 6 wide in the south
    // (36 to 42) and 5 in the north (51 to 56).
    ground.Lay(kMedian, kLawn);
    // The holes are 2 cm smaller than the buildings on each side, so the ground reaches just under
    // the walls and no gap shows.
    for (const Area& building : {kDojo, kCafe, kStore, kYellowRoom, kHome}) ground.Clear(building.Grown(-0.02f));
    ground.Build();
}

// The kerbs break where something joins the road: on the loop's south side from -146 to -131 for
// the gas station, on its north side from -73 to -61 for the short spur, and on the town road's
// east side from 24 to 29 for the brick path.
void MarkRoads(const Builder& level) {
    // clang-format off
    constexpr Stretch kKerbs[] = {
        {{-176, 42}, {-44, 42}},     {{-176, 51}, {-44, 51}},  {{-176, 42}, {-176, 51}}, {{-44, 42}, {-44, 51}},
        {{-176, 36}, {-146, 36}},    {{-131, 36}, {-47.5f, 36}},
        {{-184, 56}, {-73, 56}},     {{-61, 56}, {-38, 56}},   {{-184, 30}, {-184, 46}},
        {{-38, 29}, {-38, 56}},      {{-38, -11}, {-38, 24}},  {{-47.5f, -11}, {-47.5f, 24}},
    };
    // clang-format on
    for (const Stretch& kerb : kKerbs) Kerb(level, kerb);
    // The dashes stop between -125 and -118 to spare the crossings at x = -121.5. Their z values
    // are the middles of the two carriageways: 39 between 36 and 42, 53.5 between 51 and 56.
    for (const Vec2 span : {Vec2(-176, -125), Vec2(-118, -50)}) {
        for (const float z : {39.0f, 53.5f}) DashedLine(level, {{span.x, z}, {span.y, z}});
    }
    // Midway between -47.5 and -38, ending at 22, short of the crossing at 26.5.
    Line(level, {{-42.75f, -11}, {-42.75f, 22}}, 0.16f, kYellow);
    ZebraCrossing(level, {{-47.5f, 26.5f}, {-38, 26.5f}}, 4);
    ZebraCrossing(level, {{-121.5f, 36}, {-121.5f, 42}}, 4);
    ZebraCrossing(level, {{-121.5f, 51}, {-121.5f, 56}}, 4);
    // Carries the walkway over the median from one crossing to the next. It lies 2 cm above the
    // lawn and keeps 0.1 away from the kerb lines at 42 and 51.
    level.Floor({-123.5f, -119.5f, 42.1f, 50.9f}, 0.02f, kBrickPath.color, kBrickPath.finish);

    const Builder helipad = level.At({-145.8f, 0, 46.5f});
    // The oval is turned to lie flat, and raised 6 mm so that it does not share a plane with the
    // lawn; the strokes below lie higher still, at 1 cm.
    helipad.Add(Polygon(Oval(Vec2(4.1f), 24)).Turn({-90, 0, 0}).Move({0, 0.006f, 0}).Paint(kSlate));
    Arc(helipad, 3.6f, 0.25f, kYellow);
    // Two uprights and a bar make an H. The bar runs from -0.8 to 0.8, exactly between the
    // uprights, so no strokes overlap.
    for (const Area& stroke :
         {Area{-1.2f, -0.8f, -1.6f, 1.6f}, Area{0.8f, 1.2f, -1.6f, 1.6f}, Area{-0.8f, 0.8f, -0.2f, 0.2f}}) {
        Marking(helipad.At({0, 0.01f, 0}), stroke);
    }
}

void BusStop(const Builder& at) {
    at.Add(Box({4, 0.1f, 1.8f}).Turn({-6, 0, 0}).Move({0, 2.4f, 0.2f}).Paint(kGreen));
    at.Box({0, 0, -0.55f}, {3.8f, 2.3f, 0.08f}, kCream);
    at.Solid({0, 0, -0.55f}, {3.8f, 2.3f, 0.1f});
    Framed(at.At({1, 0, -0.5f}), 1.5f, {0.8f, 1.1f}, Poster("さくら祭り", "Blossom Festival", kPink), kWhite,
           Finish::LitSign);
    Bench(at.At({-0.6f, 0, -0.2f}), 2);
    Signpost(at.At({2.8f, 0, 0.8f}, 90), 2.2f, {0.8f, 0.5f}, Label("バス停", "Bus Stop", kOrange, kWhite));
}

void FurnishRoadside(const Builder& level) {
    // The three rows of lamps stand 0.7 outside the road edges: 35.3 against 36, 56.7 against 56,
    // and -48.2 against -47.5. Going closer would bring them towards the car's path.
    for (const float x : {-58, -78, -100, -128, -152, -172}) StreetLamp(level.At({x, 0, 35.3f}));
    for (const float x : {-52, -80, -106, -134, -162}) StreetLamp(level.At({x, 0, 56.7f}, 180));
    for (const float z : {14, -4}) StreetLamp(level.At({-48.2f, 0, z}, 90));
    PowerLine(level, {{-184, 58.4f}, {-132, 58.4f}});
    PowerLine(level, {{-36, 18}, {-36, -8}});
    TrafficLight(level.At({-48.2f, 0, 22.5f}));
    BusStop(level.At({-96, 0, 58.4f}, 180));
    Signpost(level.At({-36.6f, 0, 20}), 2.6f, {1.4f, 0.6f}, Label("↑ アキバ", "Akiba", kBlue, kWhite));
    Signpost(level.At({-49.4f, 0, 34.6f}, 90), 2.6f, {1.4f, 0.6f}, Label("さくら通り", "Sakura Street", kBlue, kWhite));

    for (const float x : {-75, -97}) {
        const Builder island = level.At({x, 0, 29.5f});
        island.Box({0, 0, 0}, {1.8f, 0.2f, 1.8f}, kBrick, Finish::Bricks);
        // The grass is 2 cm higher than the bricks and 0.3 narrower, which leaves a brick rim of
        // 0.15 all round.
        island.Box({0, 0, 0}, {1.5f, 0.22f, 1.5f}, kGrass);
        CherryTree(island, true);
        // Turning before stepping out puts the two benches on opposite sides of the tree, facing
        // away from each other.
        for (const float yawDeg : {0, 180}) ParkBench(island.At({0, 0, 0}, yawDeg).At({0, 0, 1.3f}));
    }
    for (const float x : {-55, -91}) FlowerBed(level.At({x, 0, 34.6f}), {3.2f, 0.9f});
    // The ends match the lamps at x = -78 and -100 in the row at z = 35.3.
    Bunting(level, {-78, 4.9f, 35.3f}, {-100, 4.9f, 35.3f});

    // These stand on the median. The gaps in the x values keep clear of the walkway at -121.5 and
    // of the helipad around -145.8.
    for (const float x : {-51, -65, -79, -93, -108, -131, -160, -171}) CherryTree(level.At({x, 0, 47}));
    for (const float x : {-58, -86, -115}) FlowerBed(level.At({x, 0, 44}), {4, 1.1f});
    for (const float x : {-72, -127}) ParkBench(level.At({x, 0, 47}, 180));
    for (const float x : {-54, -78, -108, -138, -154, -178}) ShadeTree(level.At({x, 0, 62}));
}

}  // namespace

void BuildRoads(const Builder& world) {
    const Builder level = world.At({0, kGroundY, 0});
    LayGround(level);
    MarkRoads(level);
    FurnishRoadside(level);

    // The plot's west side is one stretch used for the edge and the woods; the hills use it too,
    // but start further south at -100.
    const Stretch west{{kPlot.west, kPlot.south}, {kPlot.west, kPlot.north}};
    WorldEdge(level, west);
    Woods(level, west);
    Hills(level, {{kPlot.west, -100}, west.to});
    Outskirts(level, {-420, kPlot.west, kPlot.south, kPlot.north});
}

}  // namespace art::street
