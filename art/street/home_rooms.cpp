/*
 * Furnishes the rooms of the home. Each public function takes a finished Space and places
 * furniture in it by world x and z or by a position along one of its walls; the helpers above them
 * build single pieces around their own origin, with the floor at y 0. Many positions match doors
 * and windows that are declared with the house, so they have to move along with those. Pieces that
 * stand on others repeat the height of the surface below as a plain number.
 */
#include "architecture/furniture.h"
#include "architecture/plants.h"
#include "street/street.h"

namespace art::street {
namespace {

using namespace palette;

void Television(const Builder& at) {
    Counter(at, {1.8f, 0.5f, 0.45f}, kOak, kPine);
    at.Box({0, 0.5f, 0.2f}, {0.3f, 0.12f, 0.1f}, kInk);
    Framed(at.At({0, 0, 0.2f}), 1.02f, {1.3f, 0.75f}, Landscape(1), kInk, Finish::LitSign);
}

// The head is at the wall and the bed extends along z. Each layer starts 0.02 or more below the
// top of the one it lies on, so no gap shows between them: the base ends at 0.28, the mattress
// starts at 0.26 and ends at 0.46, and the pillow starts at 0.44.
void Bed(const Builder& at) {
    at.SoftBox({0, 0, 0.06f}, {1.5f, 1, 0.12f}, kOak, 0.05f);
    at.Box({0, 0, 1.15f}, {1.44f, 0.28f, 2.1f}, kOak);
    at.SoftBox({0, 0.26f, 1.15f}, {1.38f, 0.2f, 2.05f}, kWhite, 0.07f);
    // The blanket is wider than the mattress and ends further out, at 2.225 against 2.175, so it
    // hangs over the sides and the foot.
    at.SoftBox({0, 0.24f, 1.5f}, {1.48f, 0.3f, 1.45f}, kSky, 0.1f);
    at.SoftBox({0, 0.44f, 0.42f}, {0.75f, 0.15f, 0.42f}, kYellow, 0.07f);
    at.Solid({0, 0, 1.1f}, {1.45f, 0.5f, 2.2f});
}

// The rounding is just under half the 0.12 thickness, which makes the rim almost a half circle.
void Cushion(const Builder& at, Color color) { at.SoftBox({0, 0, 0}, {0.6f, 0.12f, 0.6f}, color, 0.055f); }

void ToyBear(const Builder& at) {
    Shape bear = Ellipsoid({0.24f, 0.27f, 0.2f}, 8).Move({0, 0.25f, 0}) + Sphere(0.2f, 8).Move({0, 0.64f, 0.02f});
    // Ear, arm and leg are given for one side, and BothSides adds the mirror image in x. Parts on
    // the middle line, such as the nose, are added without it.
    for (const Vec3 limb : {Vec3(0.15f, 0.81f, 0), {0.24f, 0.36f, 0.1f}, {0.16f, 0.08f, 0.22f}})
        bear += Sphere(0.085f, 5).Move(limb).BothSides();
    const Shape features =
        Sphere(0.022f, 4).Move({0.07f, 0.69f, 0.195f}).BothSides() + Sphere(0.03f, 4).Move({0, 0.62f, 0.26f});
    at.Add(bear.Paint(kOak) + Sphere(0.08f, 6).Move({0, 0.6f, 0.18f}).Paint(kCream) + features.Paint(kInk));
}

void Toucan(const Builder& at) {
    // The parts are added to the named object rather than to the room, so the bird and its perch
    // belong to it. Its volume has to enclose them all.
    const Builder bird = at.Object("tucano_bird_myRoom", Volume::On({0, 0, 0}, {0.4f, 1.5f, 0.4f}));
    bird.Add(Lathe({{0.2f, 0}, {0.02f, 0.06f}, {0.02f, 1}}, 6).Paint(kWalnut));
    bird.Bar({-0.2f, 1, 0}, {0.2f, 1, 0}, 0.02f, kWalnut);
    const Shape body = Ellipsoid({0.11f, 0.2f, 0.12f}, 8).Move({0, 1.2f, 0}) + Sphere(0.09f, 8).Move({0, 1.42f, 0.03f});
    // The yellow bib is marked after the whole body has been painted; the other way round, the ink
    // would cover it. The body's lowest point, 1.2 - 0.2, rests at the height of the crossbar.
    bird.Add(body.Paint(kInk).Mark(Within({0, 1.35f, 0.12f}, Vec3(0.12f)), kYellow));
    bird.Add(
        Loft({{{0, 1.44f, 0.09f}, 0.035f, 0.055f}, {{0, 1.44f, 0.22f}, 0.03f, 0.045f}, {{0, 1.39f, 0.34f}, 0.006f}},
             {.sides = 6})
            .Paint(kOrange));
}

void Beanbag(const Builder& at, Color color) {
    // The lowest 0.04 m is below the floor, so the bag looks flattened where it lies.
    at.Add(Ellipsoid({0.45f, 0.3f, 0.42f}, 9, 5).Move({0, 0.26f, 0}).Paint(color));
    at.Add(Ellipsoid({0.36f, 0.22f, 0.14f}, 8, 4).Move({0, 0.42f, -0.28f}).Paint(Darker(color, 0.92f)));
    at.Solid({0, 0, 0}, {0.85f, 0.55f, 0.85f});
}

void FloorLamp(const Builder& at) {
    at.Post({0, 0, 0}, 0.16f, 0.03f, kSlate, 8);
    at.Bar({0, 0, 0}, {0, 1.45f, 0}, 0.018f, kSlate);
    at.Add(Lathe({{0.14f, 1.35f}, {0.22f, 1.35f}, {0.12f, 1.62f}, {0.07f, 1.62f}}, 8).Paint(kLamplight), Finish::Glow);
    at.Solid({0, 0, 0}, {0.35f, 1.6f, 0.35f});
}

void Guitar(const Builder& at) {
    const Builder lean = at.At({0, 0, 0.12f});
    lean.Add((Ellipsoid({0.2f, 0.22f, 0.07f}, 9, 4).Move({0, 0.26f, 0}) +
              Ellipsoid({0.15f, 0.16f, 0.07f}, 8, 4).Move({0, 0.55f, 0}))
                 .Paint(kOrange)
                 .Turn({-12, 0, 0}));
    // Turned by the same -12 degrees about the same foot as the body, which keeps the sound hole
    // 0.005 in front of it. The neck and head are not turned; their own coordinates hold the lean.
    lean.Add(Polygon(Oval(Vec2(0.05f), 8)).Move({0, 0.45f, 0.075f}).Turn({-12, 0, 0}).Paint(kInk));
    lean.Bar({0, 0.55f, 0}, {0, 1.05f, -0.1f}, 0.025f, kWalnut);
    lean.Box({0, 1.03f, -0.11f}, {0.08f, 0.14f, 0.04f}, kWalnut);
}

/// A games console and its screen on a low table, with two pads and a cushion for each.
void GameCorner(const Builder& at) {
    Rug(at, {1.9f, 1.5f}, kSky);
    for (const float x : {-0.45f, 0.45f}) {
        Cushion(at.At({x, 0, 0.35f}), x < 0 ? kPink : kYellow);
        // The pads lie on the cushions, whose tops are at 0.12. Multiplying by x turns them
        // opposite ways, by 18 degrees each.
        const Builder pad = at.At({x, 0.12f, 0.3f}, x * 40);
        pad.SoftBox({0, 0, 0}, {0.16f, 0.035f, 0.09f}, x < 0 ? kRed : kBlue, 0.015f);
    }
    at.Box({0, 0, -0.45f}, {0.8f, 0.3f, 0.38f}, kWhite);
    at.Box({0.28f, 0.3f, -0.4f}, {0.2f, 0.05f, 0.15f}, kInk);
    at.Box({-0.08f, 0.3f, -0.55f}, {0.62f, 0.4f, 0.05f}, kInk);
    // The picture is painted while the quad is still centred on 0, so sky and grass meet halfway
    // up. After the move all its points would have y above 0, and the whole screen would be sky.
    at.Add(
        Quad({0.56f, 0.34f}).Paint([](Vec3 point) { return point.y > 0 ? kSky : kGrass; }).Move({-0.08f, 0.5f, -0.52f}),
        Finish::Glow);
    at.Solid({0, 0, -0.45f}, {0.8f, 0.3f, 0.38f});
}

}  // namespace

void FurnishLivingRoom(const Space& room, const Space& nook) {
    Television(room.Wall(Side::West, 26.2f));
    Rug(room.At(-205.6f, 26.6f), {2.6f, 2.4f}, kMint);
    Sofa(room.At(-202.7f, 26.6f, 270), 2.1f, kOrange);
    Framed(room.Wall(Side::East, 26.6f), 1.9f, {1.2f, 0.85f}, Landscape(0));
    Clock(room.Wall(Side::West, 26.2f), 2.3f);
    PottedPlant(room.At(-207.3f, 32.6f), 1.6f);
    // The two signs hang over the doors to the bathroom and lavatory and use the same x as those
    // doors.
    Framed(room.Wall(Side::South, -205.4f), 2.5f, {0.8f, 0.34f}, Label("おふろ", "Bath", kSky, kNavy), kWhite);
    Framed(room.Wall(Side::South, -203.1f), 2.5f, {0.8f, 0.34f}, Label("トイレ", "Toilet", kMint, kNavy), kWhite);

    // Centred under the kitchen window, which is at the same z.
    Sinks(nook.Wall(Side::East, 33.2f), 3, kPine);
    Lockers(nook.Wall(Side::South, -197.6f), {0.8f, 1.8f, 0.65f}, {1, 2}, kWhite);
    const Builder table = nook.At(-200, 32.4f);
    Table(table, {1.4f, 0.72f, 0.9f});
    // Three oranges around the middle; 0.78 is the table height of 0.72 plus their radius.
    table.Add(Sphere(0.06f, 5).Move({0, 0.78f, 0.08f}).Around(3).Paint(kOrange));
    for (const float yawDeg : {90, 270}) Chair(table.At({0, 0, 0}, yawDeg).At({0, 0, -0.95f}), kOak, kOak);
}

void FurnishBathroom(const Space& room) {
    constexpr Vec3 kTub{2.6f, 0.62f, 1.3f};
    const Builder wall = room.Wall(Side::South, -206.4f);
    // The frame is moved out by half the tub's depth, so its back touches the wall and everything
    // in the tub can be placed from its middle.
    const Builder tub =
        wall.At({0, 0, kTub.z / 2}).Object("MyHomeBathHit", Volume::On({0, 0, 0}, kTub), Touch::Underfoot);
    std::vector rim{Volume::On({0, 0, 0}, kTub)};
    // Cutting a full-height box that is 0.3 smaller in x and z leaves a ring of walls 0.15 thick,
    // which is split into slabs.
    Subtract(rim, Volume::On({0, 0, 0}, kTub - Vec3(0.3f, 0, 0.3f)));
    for (const Volume& side : rim) tub.Slab(side, kWhite);
    // The water reaches 0.05 into the walls on each side, so no gap shows, and its surface at 0.52
    // stays 0.1 below the rim.
    tub.Box({0, 0, 0}, kTub - Vec3(0.2f, 0.1f, 0.2f), Rgb(0x86e0f0), Finish::Ripples);
    const Shape duck = Ellipsoid({0.1f, 0.07f, 0.13f}, 7) + Sphere(0.065f, 6).Move({0, 0.1f, 0.07f});
    // The duck is turned before it is moved, so it spins on the spot. Its underside is at 0.49, a
    // little below the water's surface.
    tub.Add((duck.Paint(kYellow) + Sphere(0.03f, 4).Move({0, 0.09f, 0.14f}).Paint(kOrange))
                .Turn({0, 40, 0})
                .Move({0.4f, 0.56f, 0.1f}));
    Framed(wall.At({0.3f, 0, 0}), 2, {2.6f, 1.3f}, Landscape(1), kWhite);

    const Builder shower = room.Wall(Side::West, 22.6f);
    Mirror(shower, 1.7f, {0.6f, 0.8f});
    shower.Bar({0.6f, 0.8f, 0.05f}, {0.6f, 2.1f, 0.05f}, 0.02f, kSteel);
    shower.Add(Cone(0.11f, 0.2f, 6).Turn({-40, 0, 0}).Move({0.6f, 2, 0.2f}).Paint(kSteel));
    shower.Post({0, 0, 0.7f}, 0.18f, 0.28f, kPink);
    // The outline climbs the outer wall to 0.13 and then drops to 0.03 in the middle, which makes
    // the basin hollow.
    shower.Add(Lathe({{0.14f, 0}, {0.17f, 0.13f}, {0, 0.03f}}, 8).Move({-0.5f, 0, 0.5f}).Paint(kYellow));
}

void FurnishLavatory(const Space& room) {
    Rug(room.At(-200, 21.8f), {1.1f, 0.8f}, kPink);
    Sinks(room.Wall(Side::South, -202.6f), 1, kMint);
    Mirror(room.Wall(Side::South, -202.6f), 1.55f, {0.6f, 0.8f});
    room.Wall(Side::South, -199.2f).Add(Cylinder(0.07f, 0.14f, 8).Turn({0, 0, 90}).Move({0, 0.75f, 0.09f}));
    Shelves(room.Wall(Side::North, -199), {1.8f, 1.7f, 0.3f}, Stock::Bottles, kWhite);
    const Builder washer = room.At(-196.8f, 20.7f);
    washer.SoftBox({0, 0, 0}, {0.75f, 0.95f, 0.7f}, kWhite, 0.05f);
    // The washer's front is at 0.35, so 0.36 holds the round door just clear of it.
    washer.Add(Polygon(Oval(Vec2(0.25f), 12)).Move({0, 0.45f, 0.36f}).Paint(kNavy));
    washer.Solid({0, 0, 0}, {0.75f, 0.95f, 0.7f});
}

void FurnishBedroom(const Space& room) {
    Bed(room.Wall(Side::West, 25.2f));
    ToyBear(room.At(-207.2f, 26.6f, 80));
    OfficeDesk(room.Wall(Side::West, 28.2f).At({0, 0, 0.42f}), kPine);
    Shelves(room.Wall(Side::West, 31.4f), {2.2f, 1.9f, 0.36f}, Stock::Books, kWhite);
    Lockers(room.Wall(Side::West, 22), {2.4f, 2.1f, 0.6f}, {3, 1}, kBlush);
    Framed(room.Wall(Side::West, 25), 1.85f, {0.75f, 1.05f}, Poster("早寝早起き", "Early to bed!", kBlue), kWhite);
    // The curtains frame the west window, which runs from 26.6 to 29.4, and cover its edges by
    // 0.05.
    for (const float z : {26.3f, 29.7f}) Curtain(room.Wall(Side::West, z), 0.7f, 0.85f, 2.4f, kYellow);
    for (const float z : {21.7f, 25.7f, 30.3f, 34.3f}) Curtain(room.Wall(Side::East, z), 1, 0.85f, 2.4f, kYellow);
    Bunting(room.Floor(), {-207.6f, 2.7f, 21}, {-207.6f, 2.7f, 34});

    const Builder middle = room.At(-203.2f, 27.8f);
    Rug(middle, {3.6f, 4}, Rgb(0xf9b9a0));
    RoundTable(middle, 0.6f, 0.33f, kWhite);
    // The low table is 0.33 high, so the books start at that height.
    BookPile(middle.At({0.1f, 0.33f, 0}));
    Cushion(middle.At({0, 0, 1.1f}, 10), kGreen);
    Cushion(middle.At({0, 0, -1.1f}, -15), kBlue);
    Television(room.Wall(Side::South, -198.6f));
    // The half turn faces the sofa to the south wall, where the television hangs at the same x.
    // The rug placed further down lies between the two.
    Sofa(room.At(-198.6f, 23.8f, 180), 2, kMint);
    Cubbies(room.Wall(Side::South, -202), {2.4f, 0.85f, 0.36f}, {5, 2}, kWhite);
    Toucan(room.At(-205.2f, 22.4f, 60));
    PottedPlant(room.At(-207.2f, 35.2f), 1.6f);

    // The east side, round the windows, is where the day is spent.
    Beanbag(room.At(-197.3f, 26.6f, -120), kOrange);
    FloorLamp(room.At(-196.75f, 25.3f));
    GameCorner(room.At(-198.2f, 31.2f, 90));
    const Builder chest = room.Wall(Side::East, 32.6f);
    // The chest is 0.7 high and 0.45 deep, which is where the 0.7 and 0.22 of the things on it
    // come from.
    Counter(chest, {1.9f, 0.7f, 0.45f}, kBlush, kWhite);
    BookPile(chest.At({-0.5f, 0.7f, 0.22f}));
    Trophy(chest.At({0.15f, 0.7f, 0.22f}));
    PottedPlant(chest.At({0.65f, 0.7f, 0.22f}), 0.45f);
    Guitar(room.Wall(Side::North, -196.9f));
    Framed(room.Wall(Side::North, -198.3f), 1.6f, {1.3f, 0.9f}, Notices(), kOak);
    Framed(room.Wall(Side::South, -200.1f), 1.7f, {0.7f, 0.9f}, Landscape(2), kWhite);
    Rug(room.At(-198.6f, 22), {2.2f, 1.6f}, kMint);

    // And towards the stairs, the toys.
    const Builder toys = room.At(-203.8f, 32.3f, 15);
    Rug(toys, {2, 1.4f}, kYellow);
    toys.SoftBox({0.3f, 0, -0.2f}, {0.9f, 0.5f, 0.5f}, kSky, 0.04f);
    toys.SoftBox({0.3f, 0.5f, -0.2f}, {0.94f, 0.06f, 0.54f}, kBlue, 0.02f);
    // One solid box covers the toy chest and its lid: 0.5 + 0.06 gives the height of 0.56.
    toys.Solid({0.3f, 0, -0.2f}, {0.9f, 0.56f, 0.5f});
    // Here the paint comes after the move, so the two halves of the ball are split at its new
    // centre, x -0.6, and not at 0.
    toys.Add(
        Sphere(0.14f, 8).Move({-0.6f, 0.14f, 0.25f}).Paint([](Vec3 point) { return point.x > -0.6f ? kRed : kWhite; }));
    for (int i = 0; i < 3; ++i) toys.Box({-0.1f + 0.16f * i, 0.015f, 0.35f}, {0.13f, 0.13f, 0.13f}, kBrights[i * 3]);
    // The fourth block lies across the first two, which are centred at -0.1 and 0.06. Their tops
    // are at 0.145, just under its base.
    toys.Box({0, 0.15f, 0.35f}, {0.13f, 0.13f, 0.13f}, kGreen);
}

}  // namespace art::street
