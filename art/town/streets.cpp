/*
 * Lays the town's ground on both sides of the river and furnishes it. Each bank collects
 * rectangles in a Ground and builds them in one go; road markings, gate, furniture and horizon are
 * then placed on top from the same builder at ground level. The road runs down the approach, bends
 * west across the square and meets the avenue's carriageway at the river. Neither bank covers the
 * channel between z -158 and -133. The road rectangles are shared with the kerbs, crossings and
 * lamps, so moving a road moves much of its furniture, but many spans and spots are plain numbers
 * that must be changed by hand.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "town/town.h"

namespace art::town {
namespace {

using namespace palette;

constexpr Cover kBacklot{Rgb(0xb9bcb4), Finish::Matte, false};
// The approach is 15.5 m wide and this road 9.5 m, which leaves a 3 m footway on either side.
constexpr Area kApproachRoad{-47.5f, -38, -131, -11};
constexpr Area kCarriageway{-66.5f, -55.5f, -546, -158};

/// North of here the school's grounds take up the east side.
constexpr float kSchoolSouthZ = -27;
constexpr float kSchoolWestX = -33;

void LayNorthBank(const Builder& level) {
    // The bank is split at kSchoolSouthZ because the part north of it stops at kSchoolWestX, while
    // the part south spans the whole plot. The approach crosses that line, so its footway and road
    // are laid once in each part with the same x limits.
    Ground verge(level, {kPlot.west, kSchoolWestX, kSchoolSouthZ, kPlot.north},
                 {Darker(kGrass, 0.93f), Finish::Grass, false});
    verge.Lay({kApproach.west, kApproach.east, kSchoolSouthZ, kApproach.north}, kFootway);
    verge.Lay({kApproachRoad.west, kApproachRoad.east, kSchoolSouthZ, kApproach.north}, kRoad);
    verge.Build();

    Ground ground(level, {kPlot.west, kPlot.east, kChannel.north, kSchoolSouthZ}, kBacklot);
    // Order matters here: the road lies inside the footway's rectangle, so the footway goes down
    // first and the road replaces its middle.
    ground.Lay({kApproach.west, kApproach.east, kApproach.south, kSchoolSouthZ}, kFootway);
    ground.Lay(kSquare, kFootway);
    ground.Lay({-104, -68, -122, -96}, kBrickPath);
    ground.Lay({kApproachRoad.west, kApproachRoad.east, kApproachRoad.south, kSchoolSouthZ}, kRoad);
    // The bend. This piece goes west from the approach road to the carriageway's far edge, between
    // z -131 and -122, and the next one carries on south for the last 2 m to the channel.
    ground.Lay({kCarriageway.west, kApproachRoad.west, kApproachRoad.south, -122}, kRoad);
    ground.Lay({kCarriageway.west, kCarriageway.east, kChannel.north, kApproachRoad.south}, kRoad);
    ground.Build();

    // The town lies a little higher than its neighbours; this closes the step.
    for (const Area& edge : {Area{kPlot.west, kSchoolWestX, kPlot.north, kPlot.north + 0.3f},
                             Area{kSchoolWestX, kSchoolWestX + 0.3f, kSchoolSouthZ, kPlot.north},
                             Area{kSchoolWestX, kPlot.east, kSchoolSouthZ, kSchoolSouthZ + 0.3f}}) {
        // The slab rises to 0.015 above the ground, so its top is not level with the paving it
        // meets. Long edges are cut into pieces of up to 48 m.
        for (const Area& piece : Tiles(edge.Grown(0.1f), 48)) level.Far().Slab({piece, -0.15f, 0.015f}, kStone);
    }

    // The verge and the back lots overlap a little, and would flicker.
    for (const Area& seam : Tiles({kPlot.west, kApproach.west, kSchoolSouthZ - 0.2f, kSchoolSouthZ + 0.2f}, 48)) {
        // A 0.4 m band centred on the join at z -27 hides it. It ends at the approach's west edge,
        // so it does not cross the footway and road.
        Marking(level, seam, kStone);
    }
}

void LaySouthBank(const Builder& level) {
    Ground ground(level, {kPlot.west, kPlot.east, kPlot.south, kChannel.south}, kBacklot);
    ground.Lay(kAvenue, kFootway);
    ground.Lay(kLastStreet, kFootway);
    ground.Lay(kCarriageway, kRoad);
    ground.Lay({-176, kCarriageway.west, -546, -534}, kRoad);
    // Side streets 9 m wide through the gaps in the shop rows. They cross the avenue, so they are
    // laid after its footway. MarkRoads repeats the same two z values.
    for (const float z : {kCrossingZ, -414.0f}) ground.Lay({-104, kPlot.east, z - 4.5f, z + 4.5f}, kRoad);
    // Leaves holes for the shops, which bring their own floors. Each hole is 2 cm smaller than the
    // shop on every side, so the ground reaches slightly under the walls and no crack shows.
    for (const Area& shop : {kGallery, kGameCentre, kSobaShop}) ground.Clear(shop.Grown(-0.02f));
    ground.Build();
}

void MarkRoads(const Builder& level) {
    const float middle = kCarriageway.Center(0).x;
    Line(level, {{-42.75f, -12}, {-42.75f, -120}}, 0.16f, kYellow);
    for (const float x : {kApproachRoad.west, kApproachRoad.east}) Kerb(level, {{x, -12}, {x, -122}});
    // The spans stop 9 m short of each crossing's middle: around z -192 nothing is drawn between
    // -183 and -201. The last span ends just before the road of the last street. A moved crossing
    // needs new spans.
    for (const Vec2 span : {Vec2(-159, -183), {-201, -405}, {-423, -533}}) {
        DashedLine(level, {{middle, span.x}, {middle, span.y}});
        for (const float x : {kCarriageway.west, kCarriageway.east}) Kerb(level, {{x, span.x}, {x, span.y}});
    }
    DashedLine(level, {{-68, -540}, {-174, -540}});
    for (const float z : {kCrossingZ, -414.0f}) {
        // Three crossings per junction, one in its middle and one on either side; for -192 they
        // lie at z -198.6, -192 and -185.4.
        for (const float offset : {-6.6f, 0.0f, 6.6f})
            ZebraCrossing(level, {{kCarriageway.west, z + offset}, {kCarriageway.east, z + offset}});
        // The two lights stand at opposite corners, exactly where the kerbs break off, and face
        // opposite ways.
        TrafficLight(level.At({kCarriageway.west - 0.6f, 0, z - 9}));
        TrafficLight(level.At({kCarriageway.east + 0.6f, 0, z + 9}, 180));
    }
}

void BuildGate(const Builder& at) {
    constexpr float kHalfM = 6, kHeightM = 6.4f;
    for (const float side : {-1, 1}) {
        // Both posts carry the same object name. They start 0.1 m below the ground, so no gap
        // shows at their feet.
        const Builder post =
            at.At({side * kHalfM, -0.1f, 0}).Object("AkibaGate_Cube", Volume::On({0, 0, 0}, {1.2f, kHeightM, 1.2f}));
        post.SoftBox({0, 0, 0}, {1.2f, kHeightM, 1.2f}, kYellow, 0.1f);
        post.SoftBox({0, 0, 0}, {1.36f, 0.7f, 1.36f}, kOrange, 0.08f);
        post.Add(Sphere(0.45f, 8).Move({0, kHeightM + 0.4f, 0}).Paint(kLamplight), Finish::Glow);
        post.Sign({0, 2.8f, 0.61f}, {0.7f, 2.6f}, Banner("電気街", kRed), Finish::LitSign);
    }
    at.SoftBox({0, 4.6f, 0}, {2 * kHalfM, 1.2f, 0.7f}, kYellow, 0.1f);
    at.Solid({0, 4.6f, 0}, {2 * kHalfM, 1.2f, 0.7f});
    for (const float yawDeg : {0, 180}) {
        // Turning first and stepping forward second puts each face on its own side of the beam.
        // The step of 0.35 is half the beam's depth.
        const Builder face = at.At({0, 0, 0}, yawDeg).At({0, 0, 0.35f});
        Framed(face, 5.4f, {5.6f, 1.7f}, Label("アキバ", "Welcome to Akiba", kWhite, kRed), kOrange, Finish::LitSign);
        for (const float side : {-1, 1}) {
            // The sign of side also goes into the repeat, so the second star lands farther out:
            // 3.7 and 4.65 m from the middle, between the sign and the post.
            face.Add(Polygon(Star(5, 0.36f, 0.17f))
                         .Repeat(2, {side * 0.95f, 0, 0})
                         .Move({side * 3.7f, 5.2f, 0.02f})
                         .Paint(kWhite),
                     Finish::Glow);
        }
    }

    // The game opens the district by hiding this.
    const Builder barrier = at.Object("AkibaStartWall", Volume::On({0, 0, 0}, {2 * kHalfM - 1.2f, 4.6f, 0.2f}));
    barrier.Box({0, 0, 0}, {2 * kHalfM - 1.2f, 2, 0.2f}, kWhite);
    barrier.Sign({0, 1.2f, 0.11f}, {2.4f, 1}, Label("工事中", "Closed", kYellow, kInk));
}

void ClockPillar(const Builder& at) {
    at.Add(Lathe({{1.5f, 0}, {1.5f, 0.3f}, {0.45f, 0.3f}, {0.25f, 1.2f}, {0.2f, 4}}, 10).Paint(kTeal));
    at.SoftBox({0, 3.9f, 0}, {1.3f, 1.3f, 1.3f}, kTeal, 0.15f);
    // A cone with four sides is a pyramid; the turn by 45 degrees lines its edges up with the box
    // below, whose top is at 5.2.
    at.Add(Cone(1, 0.8f, 4).Turn({0, 45, 0}).Move({0, 5.2f, 0}).Paint(kYellow));
    for (const float yawDeg : {0, 90, 180, 270}) {
        const Builder side = at.At({0, 0, 0}, yawDeg);
        Clock(side.At({0, 0, 0.65f}), 4.55f, 0.52f, kWhite);
        ParkBench(side.At({0, 0, 2.4f}));
        GardenLamp(side.At({9, 0, 9}));
        // Each string ends above the lamp placed at the same 9 by 9 corner, so the two positions
        // must change together.
        Bunting(side, {0, 4, 0}, {9, 3, 9});
    }
    at.Solid({0, 0, 0}, {0.7f, 5.2f, 0.7f});
}

void FoodStall(const Builder& at, const Artwork& sign, Color color) {
    Counter(at, {2.8f, 0.95f, 1.1f}, color, kPine);
    for (const float x : {-1.35f, 1.35f}) {
        at.Bar({x, 0, 0.05f}, {x, 2.9f, 0.05f}, 0.04f, kWhite);
        PaperLantern(at.At({x, 0, 1.3f}), 1.75f, kRed);
    }
    Awning(at, 2.8f, {3.2f, 1.5f}, color);
    Framed(at, 3.15f, {2.4f, 0.7f}, sign, color, Finish::LitSign);
    at.Add(Sphere(0.09f, 5).Repeat(8, {0.26f, 0, 0}).Move({-0.9f, 1.03f, 0.7f}).Paint(kOak));
}

void FurnishSquare(const Builder& level) {
    ClockPillar(level.At({-88, 0, -108}));
    FoodStall(level.At({-62, 0, -116}, 290), Label("たいやき", "Fish Cakes", kCream, kWalnut), kOrange);
    FoodStall(level.At({-58, 0, -108}, 270), Label("クレープ", "Crepes", kCream, kRed), kPink);
    for (const Vec2 at : {Vec2(-73.5f, -127), {-53, -116}, {-92, -128}, {-108, -126}, {-54, -95}, {-108, -96}}) {
        CherryTree(level.At({at.x, 0, at.y}), at.x > -80);
    }
    FlowerBed(level.At({-68.5f, 0, -120.4f}), {4.4f, 1.1f});
    FlowerBed(level.At({-76, 0, -93}), {6, 1.1f});
    Signpost(level.At({-71, 0, -123}, -25), 2.3f, {1.4f, 0.6f}, Label("万世橋", "Mansei Bridge", kBlue, kWhite));

    // A fountain to meet at, between the clock and the bridge, with benches that face it.
    constexpr Vec3 kFountain{-70, 0, -114.2f};
    Fountain(level.At(kFountain));
    // Each bench is moved out along its yaw and then turned by 180 degrees, which makes it look
    // back at the fountain. A single turn would leave it facing outward.
    for (const float yawDeg : {70, 200}) ParkBench(level.At(kFountain, yawDeg).At({0, 0, 4.6f}, 180));
    for (const float yawDeg : {135, 250}) GardenLamp(level.At(kFountain, yawDeg).At({0, 0, 4.2f}));
    // Keeps the square's edge apart from the road with 12 bollards, the last at z -127.2.
    for (float z = -92; z > -130; z -= 3.2f) Bollard(level.At({kApproachRoad.west - 0.5f, 0, z}));
    for (int i = 0; i < 4; ++i) Bicycle(level.Close().At({-101.5f + 0.75f * i, 0, -90.5f}, 175));
    Signpost(level.At({-78.5f, 0, -103.5f}, 150), 1.6f, {1.2f, 0.9f},
             Writing("アキバ 案内図", {"← 学校 School", "橋 Bridge →"}, kNavy));
}

void FurnishAvenue(const Builder& level) {
    for (float z = -30; z > -120; z -= 28) StreetLamp(level.At({kApproachRoad.west - 0.6f, 0, z}, 90));
    for (const float z : {-36, -58, -78}) Bunting(level, {kApproach.west, 5.4f, z}, {kApproach.east, 5.4f, z - 2});
    // Lamps on the two sides are staggered by 12 m. The first pass that also plants trees is the
    // one at z -240, as -176 and -208 fail the test, so the stretch near the bridge stays open.
    for (float z = -176; z > -530; z -= 32) {
        StreetLamp(level.At({kCarriageway.west - 0.6f, 0, z - 4}, 90));
        StreetLamp(level.At({kCarriageway.east + 0.6f, 0, z + 8}, 270));
        if (z < -220) ShadeTree(level.At({kCarriageway.east + 0.7f, 0, z - 4}));
        if (z < -220) ShadeTree(level.At({kCarriageway.west - 0.7f, 0, z - 22}));
    }
    for (float x = -84; x > -180; x -= 28) StreetLamp(level.At({x, 0, -533.4f}, 180));
    for (float x = -74; x > -216; x -= 11) ShadeTree(level.At({x, 0, -17}));
}

void CloseHorizon(const Builder& level) {
    const Vec2 corners[] = {
        {kPlot.east, kSchoolSouthZ}, {kPlot.east, kPlot.south}, {kPlot.west, kPlot.south}, {kPlot.west, kPlot.north}};
    // The corners form an open line, so four of them give three edges: east, south and west. The
    // north side stays open for the gate. Each edge runs with the plot on its right, seen on a map
    // with north up.
    for (std::size_t i = 1; i < std::size(corners); ++i) WorldEdge(level, {corners[i - 1], corners[i]});
    // The woods stop 4 m short of the channel on both banks, which keeps the view along the river
    // free.
    Woods(level, {{kPlot.west, kPlot.south}, {kPlot.west, kChannel.south - 4}});
    Woods(level, {{kPlot.west, kChannel.north + 4}, {kPlot.west, kPlot.north}});
    // Cancels the town's own level: kTownY plus this offset is kGroundY, so the outskirts stand at
    // the height of the land around.
    const Builder beyond = level.At({0, kGroundY - kTownY, 0});
    for (const Vec2 span : {Vec2(kPlot.south, kChannel.south), Vec2(kChannel.north, kSchoolSouthZ)}) {
        // Begins 1 m inside the plot, so the two surfaces overlap instead of leaving a slit. The
        // channel is skipped here as well.
        Outskirts(beyond, {kPlot.east - 1, 250, span.x, span.y});
    }
    for (const Vec2 span : {Vec2(kPlot.south, kChannel.south), Vec2(kChannel.north, kPlot.north)}) {
        Outskirts(beyond, {-420, kPlot.west + 1, span.x, span.y});
    }
    Outskirts(beyond, {-420, 250, -780, kPlot.south});
}

}  // namespace

void BuildStreets(const Builder& level) {
    LayNorthBank(level);
    LaySouthBank(level);
    MarkRoads(level);
    BuildGate(level.At({-43, 0, kPlot.north}));
    FurnishSquare(level);
    FurnishAvenue(level);
    CloseHorizon(level);
}

}  // namespace art::town
