/*
 * Furnishes the classrooms from shared furniture and a set of small props built here. Prop helpers
 * draw around a Builder whose origin is the surface they stand on, so callers lift that origin to
 * the height of the table or bench first. Wall charts are returned as Artwork holding a painting
 * callback, which Framed hangs at a given height and size. Random variety comes from Dice, taken
 * from a Builder in the rooms and seeded by a constant in the map.
 */
#include "architecture/furniture.h"
#include "architecture/plants.h"
#include "university/university.h"

// The rooms of the north wing. Their doors are in the south-east corner, so their boards hang on the west wall.
namespace art::university {
namespace {

using namespace palette;

// Takes the middle of the west wall from the plan, so boards stay centred whatever the depth of
// the room.
Builder Front(const Space& room) { return room.Wall(Side::West, room.Plan().Center(0).z); }

void Flask(const Builder& at) {
    const Shape glass = Lathe({{0.1f, 0}, {0.06f, 0.1f}, {0.025f, 0.18f}, {0.028f, 0.28f}}, 6).Paint(Paler(kSky, 0.6f));
    // Everything below 0.09 takes the liquid colour, which ends just under the shoulder ring at
    // 0.1. Mark has to follow Paint, because Paint colours the whole shape.
    at.Add(glass.Mark(Below(0.09f), at.Roll().Pick(std::span(kBrights, 9))));
}

void Microscope(const Builder& at) {
    at.Box({0, 0, 0}, {0.16f, 0.04f, 0.22f}, kInk);
    at.Bar({0, 0, -0.08f}, {0, 0.26f, -0.06f}, 0.03f, kWhite);
    at.Bar({0, 0.12f, 0.05f}, {0, 0.38f, -0.08f}, 0.028f, kInk);
}

void Molecule(const Builder& at) {
    at.Bar({0, 0, 0}, {0, 0.4f, 0}, 0.015f, kSteel);
    at.Add(Sphere(0.14f, 8).Move({0, 0.45f, 0}).Paint(kRed));
    at.Add(Sphere(0.09f, 6).Move({0.16f, 0.56f, 0}).BothSides().Paint(kWhite));
}

void TestTubes(const Builder& at) {
    at.Box({0, 0, 0}, {0.3f, 0.03f, 0.1f}, kOak);
    for (const float x : {-0.12f, 0.12f}) at.Box({x, 0, 0}, {0.03f, 0.12f, 0.1f}, kOak);
    at.Box({0, 0.1f, 0}, {0.3f, 0.02f, 0.1f}, kOak);
    Dice dice = at.Roll();
    for (int i = 0; i < 5; ++i) {
        const float x = -0.1f + 0.05f * i;
        at.Post({x, 0.03f, 0}, 0.014f, 0.17f, Paler(kSky, 0.6f), 4);
        // The liquid is a post of radius 0.015 around a tube of 0.014. If it were thinner it would
        // be hidden inside the tube. Its height of 0.04 to 0.1 stays below the tube's 0.17.
        at.Post({x, 0.03f, 0}, 0.015f, dice.Between(0.04f, 0.1f), dice.Pick(std::span(kBrights, 9)), 4);
    }
}

/// A burner under a tripod and gauze, with its hose.
void Burner(const Builder& at) {
    at.Post({0, 0, 0}, 0.05f, 0.02f, kInk, 6);
    at.Post({0, 0.02f, 0}, 0.018f, 0.12f, kSteel, 5);
    // The flame starts at the top of the barrel, 0.02 + 0.12 = 0.14, and ends at 0.2, below the
    // gauze at 0.22.
    at.Add(Cone(0.018f, 0.06f, 5).Move({0, 0.14f, 0}).Paint(kSky), Finish::Glow);
    for (const float yawDeg : {0, 120, 240})
        at.At({0, 0, 0}, yawDeg).Bar({0, 0, 0.11f}, {0, 0.22f, 0.08f}, 0.007f, kInk);
    at.Box({0, 0.22f, 0}, {0.2f, 0.006f, 0.2f}, kSteel);
    // The glass stands on top of the gauze, at 0.22 + 0.006.
    at.Add(Lathe({{0.06f, 0}, {0.065f, 0.12f}, {0.07f, 0.13f}}, 7).Move({0, 0.226f, 0}).Paint(Paler(kSky, 0.55f)));
    at.Bar({0.04f, 0.04f, 0}, {0.3f, 0.01f, -0.12f}, 0.01f, kOrange);
}

void Notebook(const Builder& at, Color cover) {
    at.Box({0, 0, 0}, {0.26f, 0.015f, 0.19f}, cover);
    at.Box({0, 0.015f, 0}, {0.24f, 0.004f, 0.17f}, kWhite);
    at.Bar({0.05f, 0.022f, -0.05f}, {0.1f, 0.022f, 0.07f}, 0.005f, kYellow);
}

void Goggles(const Builder& at) {
    for (const float x : {-0.045f, 0.045f})
        at.Add(Ellipsoid({0.04f, 0.025f, 0.03f}, 6, 3).Move({x, 0.02f, 0}).Paint(Paler(kSky, 0.5f)));
    at.Bar({-0.09f, 0.02f, 0}, {0.09f, 0.02f, 0}, 0.006f, kGreen);
}

Artwork PeriodicTable() {
    return {"periodic table", [](Painter& painter, float width) {
                Backdrop(painter, width, kWhite);
                painter.Text("元素 Elements", {width * 0.42f, 16}, {.size = 13, .color = kNavy});
                // Leaves a margin of 6 on both sides of 18 columns. A width of 120 gives a step of
                // 6 and cells 5 wide, with 1 between them.
                const float step = (width - 12) / 18;
                for (int row = 0; row < 7; ++row) {
                    for (int column = 0; column < 18; ++column) {
                        // Row 0 keeps only columns 0 and 17, since those are the two multiples of
                        // 17. Rows 1 and 2 leave out columns 2 to 11, and later rows are full. The
                        // title is drawn in the space this opens. Column / 2 then runs from 0 to
                        // 8, so the palette needs nine colours.
                        const bool isGap = row == 0 ? column % 17 != 0 : row < 3 && column > 1 && column < 12;
                        if (!isGap)
                            painter.Fill(Path::Rect({6 + column * step, 12 + row * 12}, {step - 1, 11}),
                                         kBrights[column / 2]);
                    }
                }
            }};
}

/// Of no world in particular.
Artwork WorldMap() {
    return {"world map", [](Painter& painter, float width) {
                Backdrop(painter, width, kSky);
                for (float x = 0; x < width; x += 20)
                    painter.Stroke(Path::Polyline({{x, 0}, {x, 100}}), Paler(kSky), 0.6f);
                for (float y = 10; y < 100; y += 20)
                    painter.Stroke(Path::Polyline({{0, y}, {width, y}}), Paler(kSky), 0.6f);
                Dice dice(Vec3(2));
                // Each spot holds a fraction of the width, a y and a size. The counter picks one
                // colour per spot, so the colour array must be as long as the list of spots.
                for (int land = 0;
                     const Vec3 spot :
                     {Vec3(0.3f, 28, 20), {0.14f, 58, 13}, {0.46f, 74, 8}, {0.76f, 28, 15}, {0.85f, 66, 11}}) {
                    const Color color = std::array{kGrass, kYellow, kOrange, kPink, kGreen}[land++];
                    for (int i = 0; i < 16; ++i) {
                        // Sixteen overlapping circles make one ragged land. A circle reaches at
                        // most 0.8 + 0.55 = 1.35 sizes up or down, so the first land, at y 28 with
                        // size 20, stays within 1 to 55 and on the sheet.
                        const Vec2 offset{dice.Between(-1, 1), dice.Between(-0.8f, 0.8f)};
                        painter.Fill(Path::Circle(Vec2(spot.x * width, spot.y) + offset * spot.z,
                                                  spot.z * dice.Between(0.25f, 0.55f)),
                                     color);
                    }
                }
            }};
}

void Easel(const Builder& at, int variant) {
    // The three legs lean from their feet to one shared point at height 1.75.
    for (const Vec3 foot : {Vec3(-0.35f, 0, 0.05f), {0.35f, 0, 0.05f}, {0, 0, -0.6f}})
        at.Bar(foot, {0, 1.75f, -0.05f}, 0.025f, kOak);
    Framed(at.At({0, 0, 0.03f}), 1.2f, {0.8f, 0.6f}, Landscape(variant), kWhite);
}

void Vase(const Builder& at, Color color) {
    // The last profile point drops from the rim at 0.38 to 0.33 on the axis, which closes the
    // shape with a shallow hollow.
    at.Add(Lathe({{0.07f, 0}, {0.15f, 0.16f}, {0.06f, 0.32f}, {0.09f, 0.38f}, {0, 0.33f}}, 7).Paint(color));
}

}  // namespace

void FurnishComputerRoom(const Space& room) {
    Framed(Front(room), 1.9f, {3, 1.6f},
           Writing("プログラミング入門", {"print(\"Hello, world!\")", "repeat 3 { jump() }"}, kNavy), kWhite,
           Finish::LitSign);
    // Gives seven desks, from -111.6 to -102.9; the next step, -101.45, fails the test.
    for (float x = -111.6f; x < -102; x += 1.45f) OfficeDesk(room.At(x, 137.6f, 180));
    for (const float x : {-110.6f, -107.0f}) {
        for (const float z : {132.95f, 134.3f}) OfficeDesk(room.At(x, z, 90));
    }
    const Builder rack = room.Wall(Side::East, 135.4f);
    Lockers(rack, {1.4f, 2, 0.6f}, {2, 7}, kInk);
    // One light for each of the rack's two by seven doors, set at z 0.62, just in front of its 0.6
    // depth.
    rack.Add(Quad({0.05f, 0.04f})
                 .Repeat(7, {0, 0.27f, 0})
                 .Repeat(2, {0.68f, 0, 0})
                 .Move({-0.14f, 0.2f, 0.62f})
                 .Paint(Rgb(0x5cff9a)),
             Finish::Glow);
}

void FurnishScienceRoom(const Space& room) {
    Blackboard(Front(room), 3.8f, Writing("理科 Science", {"2H2 + O2 → 2H2O", "まぜるな きけん！ Do not mix!"}));
    // These are three corners of a two by two grid. The fourth, at (-94.7, 134.2), is the one
    // nearest the door and stays empty. The bench with z below 135 gets the molecule, and the
    // other two get microscopes.
    for (const Vec2 spot : {Vec2(-98.6f, 134.2f), {-98.6f, 136.4f}, {-94.7f, 136.4f}}) {
        const Builder bench = room.At(spot.x, spot.y);
        // Counter extends forward from its origin, as if from a wall, so moving it back by half
        // its 0.9 depth centres it on the bench frame.
        Counter(bench.At({0, 0, -0.45f}), {2, 0.8f, 0.9f}, kWhite, kInk);
        for (const float x : {-0.7f, -0.42f, 0.15f}) Flask(bench.At({x, 0.8f, x * 0.3f}));
        (spot.y < 135 ? Molecule : Microscope)(bench.At({0.65f, 0.8f, 0}, 90));
        const Builder top = bench.At({0, 0.8f, 0});
        TestTubes(top.At({-0.15f, 0, 0.3f}));
        Burner(top.At({0.3f, 0, -0.22f}));
        Notebook(top.At({-0.72f, 0, 0.22f}, 8), bench.Roll().Pick(kBrights));
        Notebook(top.At({0.42f, 0, 0.3f}, -12), kBlue);
        Goggles(top.At({-0.2f, 0, -0.33f}));
        top.Box({0.8f, 0, -0.3f}, {0.3f, 0.02f, 0.22f}, kSteel);
        for (const float x : {-0.5f, 0.5f}) Stool(bench.At({x, 0, -0.8f}), kTeal);
    }
    Sinks(room.Wall(Side::North, -96), 8);
    Shelves(room.Wall(Side::East, 135.6f), {3.2f, 2.1f, 0.4f}, Stock::Bottles, kWhite);
    Framed(room.Wall(Side::South, -97.5f), 1.9f, {2.4f, 1.3f}, PeriodicTable(), kSteel);
}

void FurnishCraftRoom(const Space& room) {
    // Pictures centred at 2.1 and 0.85 high end at about 1.68, clear of the 1.3 shelves beneath
    // them.
    for (int i = 0; i < 3; ++i) Framed(room.Wall(Side::West, 133.4f + 1.6f * i), 2.1f, {1.2f, 0.85f}, Landscape(i));
    Shelves(Front(room), {4.6f, 1.3f, 0.45f}, Stock::Bottles);
    for (int i = 0; i < 3; ++i) Easel(room.At(-87.6f + 2.4f * i, 137.2f, 150), i + 1);
    // The same Dice colours the vases and then scatters the paint, so an extra draw in the bench
    // loop changes the numbers behind all the splashes.
    Dice dice = room.Floor().Roll();
    for (const Vec2 spot : {Vec2(-86.6f, 134.2f), {-82.4f, 135.8f}}) {
        const Builder bench = room.At(spot.x, spot.y);
        Table(bench, {2, 0.75f, 1}, kOak, kWalnut);
        Vase(bench.At({-0.55f, 0.75f, 0.1f}), dice.Pick(kBrights));
        bench.Add(Cone(0.13f, 0.34f, 8).Move({0.2f, 0.75f, -0.1f}) + Sphere(0.12f, 8).Move({0.5f, 0.87f, 0.1f}));
        for (int i = 0; i < 4; ++i) bench.Post({-0.2f + 0.13f * i, 0.75f, 0.35f}, 0.045f, 0.08f, kBrights[i * 2], 5);
        for (const float x : {-0.55f, 0.55f}) Stool(bench.At({x, 0, -0.85f}), kOak);
    }
    for (int i = 0; i < 16; ++i) {
        // Each splash lies 0.0005 higher than the one before, from 0.008 to 0.0155, so overlapping
        // splashes never share a plane and flicker.
        const Vec3 spot{dice.Between(-88, -80), 0.008f + i * 0.0005f, dice.Between(133, 137)};
        const Shape splash = Polygon(Star(7, 0.2f, 0.14f)).Scale(dice.Between(0.5f, 1.2f));
        // The star is built upright, so it is turned by -90 to lie flat before it is moved into
        // place.
        room.Floor().Add(splash.Turn({-90, 40 * i, 0}).Move(spot).Paint(kBrights[i % 9]));
    }
    Sinks(room.Wall(Side::East, 136), 3, kPine);
}

void FurnishSocialStudiesRoom(const Space& room) {
    Framed(room.Wall(Side::West, 134.6f), 1.95f, {3.6f, 1.8f}, WorldMap(), kWalnut);
    const Builder exhibits = room.Wall(Side::North, -72);
    Counter(exhibits, {7, 0.9f, 0.55f}, kWalnut, kCream);
    for (const float x : {-3.0f, -0.8f, 2.8f}) Vase(exhibits.At({x, 0.9f, 0.28f}), x < 0 ? kBrick : kBlue);
    // With only four segments the cone becomes a pyramid.
    exhibits.Add(Cone(0.34f, 0.4f, 4).Turn({0, 45, 0}).Move({-1.9f, 0.9f, 0.28f}).Paint(kSand));
    for (int tier = 0; tier < 3; ++tier) {
        const Shape storey =
            Lathe({{0.13f, 0}, {0.13f, 0.12f}, {0.3f, 0.1f}, {0, 0.24f}}, 4).Paint(kRed).Mark(Above(0.095f), kSlate);
        // Storeys rise by 0.16 while the lowest is 0.24 high, so each one sinks into the roof
        // below it. Scaling to 1, 0.85 and 0.7 comes before Move, so a storey shrinks about its
        // own base and its position is not scaled.
        exhibits.Add(storey.Turn({0, 45, 0}).Scale(1 - 0.15f * tier).Move({1, 0.9f + 0.16f * tier, 0.28f}));
    }
    for (const float x : {-74.4f, -70.6f}) {
        const Builder desk = room.At(x, 134.9f, 90);
        Table(desk, {2, 0.72f, 0.7f});
        BookPile(desk.At({0.4f, 0.72f, 0}));
        for (const float seat : {-0.5f, 0.5f}) Chair(desk.At({seat, 0, 0.6f}, 180), kOak);
    }
    Shelves(room.Wall(Side::East, 135.6f), {3.4f, 2.2f, 0.35f}, Stock::Books, kWalnut);
    Framed(room.Wall(Side::South, -73.5f), 1.9f, {3, 1.1f},
           Writing("歴史 History", {"794 平安京 Heian-kyo", "1603 江戸 Edo"}, kCream, kWalnut));
}

void FurnishLectureRoom(const Space& room) {
    const Area plan = room.Plan();
    // The west edge tells the lecture rooms apart, and this flag picks the board text, the screen
    // and the chair colour. Moving a room across x -100 would swap its subject.
    const bool isFirst = plan.west < -100;
    Blackboard(Front(room), 5,
               isFirst ? Writing("第一講義 動物学 Zoology", {"キリンの首の骨は7個", "A giraffe has 7 neck bones"})
                       : Writing("第二講義 経済学 Economics", {"100 coins + 8h = ?", "ATMを使おう Use the ATM"}));
    Framed(Front(room), 3.2f, {2.4f, 1.2f}, isFirst ? Landscape(1) : WorldMap(), kWhite, Finish::LitSign);
    Clock(room.Wall(Side::West, 137), 3.1f, 0.28f);
    const Builder lectern = room.At(plan.west + 1.3f, 131.6f, 90);
    Counter(lectern.At({0, 0, -0.3f}), {1, 1.1f, 0.6f}, kOak, kWalnut);
    lectern.Bar({0.2f, 1.1f, 0}, {0.1f, 1.4f, -0.2f}, 0.015f, kInk);
    // The number of rows follows the room's width, with 3 kept free at both ends. A room 12 wide
    // gets rows at 3, 4.9, 6.8 and 8.7 from its west wall.
    for (float x = plan.west + 3; x < plan.east - 3; x += 1.9f) {
        // Turned by 90, the 2.4 long tables run along z, from 130.7 to 133.1 and from 135.4 to
        // 137.8, which leaves an aisle of 2.3 between them.
        for (const float z : {131.9f, 136.6f}) {
            const Builder row = room.At(x, z, 90);
            Table(row, {2.4f, 0.72f, 0.5f}, kOak);
            BookPile(row.At({0.5f, 0.72f, 0}));
            for (const float seat : {-0.8f, 0.0f, 0.8f})
                Chair(row.At({seat, 0, 0.5f}, 180), isFirst ? kGreen : kOrange);
        }
    }
    PottedPlant(room.At(plan.east - 0.6f, 137.4f), 1.9f);
}

}  // namespace art::university
