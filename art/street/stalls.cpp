/*
 * Builds the tapioca stand, the gas station and the roofless yellow room, plus a few loose pieces
 * of furniture. BuildStalls sets the origin to ground level; the stand gets a builder at its own
 * spot, while the station and the room take the level builder and find their places in street
 * coordinates. Visible shapes and collision are separate calls in several places, so a change of
 * size has to reach both.
 */
#include "architecture/ground.h"
#include "architecture/joinery.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

// The tapioca stand, the gas station and the yellow room.
namespace art::street {
namespace {

using namespace palette;

constexpr Color kMilkTea = Rgb(0xe2b98c);

/// One metre tall with its lid.
Shape TapiocaCup() {
    // The profile is pairs of radius and height, turned about the upright axis in 10 sides. The
    // lid starts at 0.85, so marking what lies above 0.8 whitens it and leaves the tea colour
    // below.
    Shape cup = Lathe({{0, 0}, {0.27f, 0}, {0.36f, 0.85f}, {0.39f, 0.85f}, {0.25f, 0.98f}, {0, 1}}, 10)
                    .Paint(kMilkTea)
                    .Mark(Above(0.8f), kWhite);
    const Shape pearl = Polygon(Oval(Vec2(0.055f), 6)).Paint(kInk);
    // The pearls sit about 1 cm outside the sloping wall, whose radius is 0.28 at height 0.1 and
    // 0.295 at 0.24. The upper five are moved out first and then turned by 36 degrees, one step of
    // the lower ring of ten, so each stands above a lower pearl.
    cup += pearl.Move({0, 0.1f, 0.29f}).Around(10) + pearl.Move({0, 0.24f, 0.305f}).Turn({0, 36, 0}).Around(5);
    return cup + Rod({0, 0.9f, 0}, {0.12f, 1.45f, 0}, 0.045f, 5).Paint(kPink);
}

/// The clerk stands in front of the counter.
void TapiocaStand(const Builder& at) {
    // One size serves the object's volume and the drawn parts. The mint body is 0.1 smaller in
    // width and depth, so the pine top overhangs it by 5 cm all round.
    constexpr Vec3 kCounter{4.6f, 1, 0.8f};
    const Builder counter = at.Object("TapiokaStore", Volume::On({0, 0, 0.3f}, kCounter));
    counter.Box({0, 0, 0.3f}, kCounter - Vec3(0.1f, 0.05f, 0.1f), kMint);
    counter.SoftBox({0, 0.95f, 0.3f}, {kCounter.x, 0.06f, kCounter.z}, kPine);
    for (const float x : {-1.5f, 1.5f})
        counter.Sign({x, 0.5f, 0.66f}, {1.2f, 0.6f}, Label("ミルクティー", "50 coins", kCream, kWalnut));
    // The cups are scaled before they are moved, so the offsets stay in metres; 1.01 is the upper
    // face of the pine top (0.95 + 0.06).
    for (const float x : {-1.8f, -1.4f, -1.0f, 1.3f, 1.7f})
        at.Close().Add(TapiocaCup().Scale(0.28f).Move({x, 1.01f, 0.4f}));

    at.Block(Volume::On({0, 0, -2.1f}, {4.8f, 2.7f, 0.2f}), kCream, kCream);
    Shelves(at.Close().At({0, 0, -2}), {4, 2, 0.3f}, Stock::Bottles, kPine);
    for (const float x : {-2.3f, 2.3f}) at.Post({x, 0, 0.5f}, 0.06f, 2.7f, kWhite, 6);
    // The same volume goes to Slab and Solid, which keeps the drawn roof and its collision in
    // step.
    const Volume roof = Volume::On({0, 2.7f, -0.8f}, {5, 0.2f, 3});
    at.Slab(roof, kMint);
    at.Solid(roof);
    Awning(at.At({0, 0, 0.7f}), 2.8f, {5, 0.9f}, kTeal);
    Framed(at.At({-0.6f, 0, 0.55f}), 3.4f, {3.2f, 0.9f}, Label("タピオカ", "Tapioca", kCream, kWalnut), kTeal,
           Finish::LitSign);
    // The big cup stands on the roof, whose top is at 2.7 + 0.2 = 2.9.
    at.Add(TapiocaCup().Scale(1.7f).Move({1.8f, 2.9f, -0.2f}));
    ShopFlag(at.At({3, 0, 1.6f}), Banner("タピオカ", kPink));
}

void FuelPump(const Builder& at, Color color) {
    at.SoftBox({0, 0.12f, 0}, {0.95f, 1.75f, 0.55f}, kWhite, 0.06f);
    // The coloured band is 2 cm wider and deeper than the white body, so its faces lie 1 cm in
    // front and do not flicker against it.
    at.Box({0, 0.12f, 0}, {0.97f, 0.7f, 0.57f}, color);
    for (const float yawDeg : {0, 180})
        at.At({0, 0, 0}, yawDeg)
            .Sign({0, 1.45f, 0.285f}, {0.7f, 0.42f}, Label("148", "yen / L", kInk, kYellow), Finish::LitSign);
    at.Add(
        Tube(Spline({{0.48f, 1.6f, 0}, {0.75f, 1.1f, 0}, {0.68f, 0.5f, 0}, {0.52f, 1, 0.1f}}, 2), 0.03f, {.sides = 4})
            .Paint(kInk));
    at.Solid({0, 0, 0}, {0.95f, 1.85f, 0.55f});
}

void GasStation(const Builder& level) {
    const Artwork name = Label("ガソリンスタンド", "Gas Station", kWhite, kTeal);
    // x is the middle of kGasStation (-146 to -131); the canopy, 14 by 9, stays inside that area.
    const Builder center = level.At({-138.5f, 0, 22.5f});
    const Volume canopy = Volume::On({0, 4.4f, 0}, {14, 0.9f, 9});
    center.Far().Slab(canopy, kTeal);
    center.Solid(canopy);
    center.Box({0, 4.3f, 0}, {14.1f, 0.22f, 9.1f}, kWhite);
    center.Sign({0, 4.92f, 4.52f}, {4.4f, 0.72f}, name, Finish::LitSign);
    for (const float x : {-3.8f, 3.8f}) {
        // The quarter turn lays the island's long side along z, so the pumps at x = -1.7 and 1.7
        // end up one behind the other in the station.
        const Builder island = center.At({x, 0, 0}, 90);
        island.SoftBox({0, -0.05f, 0}, {6, 0.18f, 1.2f}, kYellow, 0.05f);
        island.Box({0, 0, 0}, {0.45f, 4.3f, 0.45f}, kWhite);
        island.Solid({0, 0, 0}, {0.45f, 4.3f, 0.45f});
        FuelPump(island.At({-1.7f, 0, 0}), kRed);
        FuelPump(island.At({1.7f, 0, 0}), kGreen);
        // Placed from the centre and not from the turned island, so x and z here are the
        // station's. The lamps end at 4.3, where the white band under the canopy begins.
        for (const float z : {-2.6f, 2.6f}) center.Box({x, 4.24f, z}, {2.4f, 0.06f, 0.7f}, kLamplight, Finish::Glow);
    }

    // The origin is at the foot of the front wall, and the block reaches 4 back from it, to z =
    // 12, the station's south edge.
    const Builder office = level.At({-142.6f, 0, 16});
    office.Block(Volume::On({0, 0, -2}, {6, 3, 4}), kWhite, kStone);
    office.Box({0, 2.55f, -2}, {6.2f, 0.4f, 4.2f}, kTeal);
    WindowFromWithout(office.At({-0.9f, 0.8f, 0}), {3.2f, 1.4f}, kSteel);
    office.Box({1.9f, 0, 0.03f}, {1, 2.1f, 0.06f}, kTeal);
    // Lifting by 0.13, the radius of the ring's tube, sets the lowest ring on the ground; steps of
    // 0.25 are just under its thickness of 0.26, so the rings touch.
    level.Close().Add(Torus(0.3f, 0.13f, 10, 4).Repeat(4, {0, 0.25f, 0}).Move({-138.9f, 0.13f, 13}).Paint(kInk));
    Signpost(level.At({-146.6f, 0, 32.5f}, 90), 3.6f, {1.8f, 1.8f},
             Writing("GAS", {"レギュラー 148", "ハイオク 159", "軽油 127"}, kTeal), Finish::LitSign);
}

/// No door and no roof: the only way in is to jump.
void YellowRoom(const Builder& level) {
    // Taking the area shrunk by 0.25 out of the full one leaves walls 0.25 thick and 4 high. In x,
    // the inside runs from -152.75 to -146.25. Subtract changes the vector in place.
    std::vector walls{Volume(kYellowRoom, 0, 4)};
    Subtract(walls, {kYellowRoom.Grown(-0.25f), 0, 4});
    for (const Volume& wall : walls) level.Block(wall, kYellow, kOrange);
    level.Floor(kYellowRoom.Grown(-0.25f), 0, Paler(kYellow, 0.3f), Finish::Checks);
    const float middle = kYellowRoom.Center(0).x;
    Framed(level.At({middle, 0, kYellowRoom.north}), 2, {2.4f, 1},
           Label("入口はどこ？", "Where is the door?", kWhite, kOrange), kOrange);
    // South plus the wall's 0.25 is the inner face, so this poster hangs inside, while the one
    // before hangs on the outside of the north wall.
    Framed(level.At({middle, 0, kYellowRoom.south + 0.25f}), 2.4f, {1.1f, 1.5f},
           Poster("みつかった！", "You found me!", kOrange), kWhite);
    PottedPlant(level.At({kYellowRoom.west + 0.8f, 0, kYellowRoom.south + 0.8f}), 1.6f);
}

}  // namespace

void BuildStalls(const Builder& world) {
    const Builder level = world.At({0, kGroundY, 0});
    TapiocaStand(level.At({-126.1f, 0, 21.3f}));
    GasStation(level);
    YellowRoom(level);
    // The parasol and the table share one spot, so the pole passes through the middle of the
    // table.
    Parasol(level.At({-100.5f, 0, 25}), kOrange);
    RoundTable(level.At({-100.5f, 0, 25}), 0.55f, 0.72f, kWhite);
    ParkBench(level.At({-78.8f, 0, 21.5f}));
}

}  // namespace art::street
