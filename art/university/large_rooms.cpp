/*
 * Furnishes the cafeteria, the kitchen, the theatre and the gymnasium. Each Furnish function
 * receives a finished Space and places props through builders taken from its walls, its floor or a
 * campus position. The small helpers build one prop each around a local origin, with y up and, at
 * a wall, z pointing into the room. The backdrop and playbills are Artwork values, a name paired
 * with a painting function. No rooms or doors are made here, so the positions rely on the volumes
 * and openings set in the interior.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "university/university.h"

// The cafeteria and its kitchen, the theatre and the gymnasium.
namespace art::university {
namespace {

using namespace palette;

constexpr Color kVelvet = Rgb(0xc23548);
constexpr Color kStainless = Rgb(0xcdd5dc);

void Meal(const Builder& at) {
    Dice dice = at.Roll();
    at.Box({0, 0, 0}, {0.42f, 0.02f, 0.3f}, dice.Pick(kBrights));
    // The profile lists radius and height. The bowl's rim at 0.1 lies under the 0.105 limit and
    // stays white, while the tip at 0.11 passes it and turns orange, like food heaped in the bowl.
    at.Add(Lathe({{0.05f, 0.02f}, {0.1f, 0.1f}, {0, 0.11f}}, 6).Move({-0.07f, 0, 0}).Paint([](Vec3 point) {
        return point.y > 0.105f ? kOrange : kWhite;
    }));
    at.Post({0.13f, 0.02f, -0.05f}, 0.035f, 0.11f, kSky, 5);
}

void DiningTable(const Builder& at, Color seats) {
    Table(at, {1.4f, 0.72f, 0.8f}, kWhite);
    // Turning first and then stepping 0.8 along the turned z puts one bench on either side of the
    // table, the second a mirror of the first.
    for (const float yawDeg : {0, 180}) Bench(at.At({0, 0, 0}, yawDeg).At({0, 0, 0.8f}), 1.4f, seats);
    Meal(at.At({0.2f, 0.72f, 0.15f}));
}

// Stands on the builder's origin. Heights scale with the radius, while the top of the lid and the
// knob keep fixed radii of 0.03 and 0.04: a radius of 0.24 gives walls of about 0.29 and a total
// height of about 0.41.
void Pot(const Builder& at, float radius, Color color) {
    at.Add(
        Lathe(
            {{radius, 0}, {radius, radius * 1.2f}, {0.03f, radius * 1.45f}, {0.04f, radius * 1.7f}, {0, radius * 1.7f}},
            8)
            .Paint(color));
}

void Stove(const Builder& at) {
    Counter(at, {2.6f, 0.85f, 0.8f}, kStainless, kInk);
    Pot(at.At({-0.8f, 0.85f, 0.4f}), 0.24f, kSteel);
    Pot(at.At({0, 0.85f, 0.4f}), 0.17f, kRed);
    Pot(at.At({0.8f, 0.85f, 0.4f}), 0.2f, kYellow);
    // The hood is drawn in profile with x as its depth, and the turn of -90 swings that x to point
    // into the room. The extrusion length of 2.6 then runs along the wall and matches the counter
    // below.
    at.Add(Extrude({{0, 2}, {0.9f, 2}, {0.9f, 2.2f}, {0.35f, 2.7f}, {0.35f, 3.3f}, {0, 3.3f}}, 2.6f)
               .Flat()
               .Turn({0, -90, 0})
               .Paint(kStainless));
}

void TheatreSeats(const Builder& at, int count) {
    constexpr float kPitchM = 0.62f;
    at.Box({0, 0, 0}, {count * kPitchM, 0.3f, 0.42f}, kInk);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the builder: six seats run from -1.55 to 1.55. The 2.0f matters,
        // because integer division would shift an even row by half a seat.
        const float x = (i - (count - 1) / 2.0f) * kPitchM;
        at.Box({x, 0.3f, 0.03f}, {0.54f, 0.12f, 0.48f}, kVelvet);
        at.Add(
            Extrude({{-0.27f, 0.3f}, {0.27f, 0.3f}, {0.27f, 0.8f}, {0.17f, 0.9f}, {-0.17f, 0.9f}, {-0.27f, 0.8f}}, 0.1f)
                .Move({x, 0, -0.24f})
                .Paint(kVelvet));
    }
    // The solid ends at 0.45, just above the cushions, although the backs reach 0.9.
    at.Solid({0, 0, 0}, {count * kPitchM, 0.45f, 0.55f});
}

Artwork CastleByNight() {
    // Painted back to front on a canvas 100 high and `width` wide, with y running down. The dice
    // are seeded with the width, so a given width gets the same stars each time. The hill comes
    // last and covers the feet of the towers, which run past the lower edge: 52 + 70 is 122.
    return {"castle by night", [](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 0}, kNavy, {0, 100}, kPurple));
                Dice dice(Vec3(width, 2, 0));
                for (int i = 0; i < 30; ++i)
                    painter.Fill(Path::Star({dice.Between(0, width), dice.Between(0, 60)}, 2.4f, 1), kLamplight);
                painter.Fill(Path::Circle({width * 0.75f, 30}, 16), kYellow);
                for (const Vec2 tower : {Vec2(-28, 52), {0, 36}, {28, 52}}) {
                    const float x = width * 0.4f + tower.x;
                    painter.Fill(Path::Rect({x - 11, tower.y}, {22, 70}), kInk);
                    painter.Fill(Path::Polyline({{x - 15, tower.y}, {x, tower.y - 22}, {x + 15, tower.y}}), kInk);
                    painter.Fill(Path::Rect({x - 3, tower.y + 8}, {6, 10}, 3), kOrange);
                }
                painter.Fill(Path::Ellipse({width / 2, 108}, {width * 0.6f, 24}), kInk);
            }};
}

/// A film's bill: its own picture above the title.
Artwork Playbill(const std::string& japanese, const std::string& english, Color ground,
                 const std::function<void(Painter&, Vec2)>& picture) {
    // Captures by copy because the function outlives this call, and the strings behind the
    // reference parameters can be temporaries made from literals. The picture is centred at y 34.
    // The title panel from y 64 is painted afterwards, over whatever reaches more than 30 below
    // that centre.
    return {"playbill " + english, [=](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 0}, Darker(ground, 0.7f), {0, 100}, ground));
                picture(painter, {width / 2, 34});
                painter.Fill(Path::Rect({3, 64}, {width - 6, 33}, 3), Color(0, 0, 0, 0.25f));
                painter.Text(japanese, {width / 2, 75}, {.size = 13, .color = kYellow, .maxWidth = width - 10});
                painter.Text(english, {width / 2, 89}, {.size = 9, .color = kWhite, .maxWidth = width - 10});
            }};
}

void PaintJackOLantern(Painter& painter, Vec2 at) {
    painter.Fill(Path::Circle(at + Vec2(14, -18), 9), kLamplight);
    // Multiplying the x offsets by side mirrors one winged outline to the other side of the
    // pumpkin.
    for (const float side : {-1, 1}) {
        painter.Fill(Path({at.x + side * 18, at.y - 24})
                         .LineTo({at.x + side * 26, at.y - 30})
                         .LineTo({at.x + side * 24, at.y - 24})
                         .LineTo({at.x + side * 30, at.y - 26})
                         .LineTo({at.x + side * 22, at.y - 18})
                         .Close(),
                     kInk);
    }
    for (const float x : {-9, 0, 9}) painter.Fill(Path::Ellipse(at + Vec2(x, 8), {9, 14}), kOrange);
    painter.Fill(Path::Rect(at + Vec2(-2, -10), {4, 6}), kLeaf);
    for (const float side : {-1, 1})
        painter.Fill(Path::Polyline({at + Vec2(side * 9, 0), at + Vec2(side * 4, 5), at + Vec2(side * 12, 5)}),
                     kYellow);
    painter.Fill(Path(at + Vec2(-10, 12)).CurveTo(at + Vec2(0, 22), at + Vec2(10, 12)).Close(), kYellow);
}

void PaintBearKing(Painter& painter, Vec2 at) {
    // Later shapes cover earlier ones, so the ears come before the head, which hides their inner
    // parts, and the muzzle comes before the nose.
    for (const float side : {-1, 1}) painter.Fill(Path::Circle(at + Vec2(side * 14, -8), 7), kWalnut);
    painter.Fill(Path::Circle(at + Vec2(0, 6), 18), kWalnut);
    painter.Fill(Path::Ellipse(at + Vec2(0, 13), {9, 7}), kCream);
    painter.Fill(Path::Ellipse(at + Vec2(0, 10), {3, 2.2f}), kInk);
    for (const float side : {-1, 1}) painter.Fill(Path::Circle(at + Vec2(side * 7, 2), 2.2f), kInk);
    painter.Fill(Path::Polyline({at + Vec2(-12, -10), at + Vec2(-12, -24), at + Vec2(-6, -16), at + Vec2(0, -27),
                                 at + Vec2(6, -16), at + Vec2(12, -24), at + Vec2(12, -10)}),
                 kYellow);
    for (const float x : {-6, 0, 6}) painter.Fill(Path::Circle(at + Vec2(x, -13), 1.6f), kRed);
}

void PaintPenguinDream(Painter& painter, Vec2 at) {
    // Both curves join the same two ends and bulge the same way, which leaves a crescent. Halfway
    // down they pass x offsets 8 and 10, so the moon is 2 units thick there.
    painter.Fill(Path(at + Vec2(14, -28))
                     .CurveTo(at + Vec2(2, -18), at + Vec2(14, -8))
                     .CurveTo(at + Vec2(6, -18), at + Vec2(14, -28)),
                 kLamplight);
    for (const Vec2 star : {Vec2(-18, -24), {-8, -30}, {22, -4}, {-24, -6}})
        painter.Fill(Path::Star(at + star, 3, 1.3f), kLamplight);
    painter.Fill(Path::Ellipse(at + Vec2(0, 26), {26, 6}), kWhite);
    painter.Fill(Path::Ellipse(at + Vec2(0, 6), {12, 18}), kInk);
    painter.Fill(Path::Ellipse(at + Vec2(0, 10), {8, 13}), kWhite);
    for (const float side : {-1, 1}) painter.Fill(Path::Circle(at + Vec2(side * 3.5f, -4), 1.4f), kInk);
    painter.Fill(Path::Polyline({at + Vec2(-3, 0), at + Vec2(3, 0), at + Vec2(0, 4)}), kOrange);
    painter.Fill(Path::Ellipse(at + Vec2(0, -16), {6, 3}), kRed);
}

void Pumpkin(const Builder& at) {
    // Move comes before Around, so one lobe is set 0.16 off the axis and then repeated five times
    // about it; the other order would pile the lobes up in one spot. Lifting the lobe by its own
    // half height of 0.26 stands it on the floor.
    at.Add(Ellipsoid({0.2f, 0.26f, 0.2f}, 6, 4).Move({0, 0.26f, 0.16f}).Around(5).Paint(kOrange));
    at.Post({0, 0.45f, 0}, 0.04f, 0.16f, kLeaf, 4);
}

/// A platform `depth` deep against the wall behind the builder, with curtains drawn back.
void Stage(const Builder& at, Vec3 size, float top, Color curtains) {
    at.Block(Volume::On({0, 0, size.z / 2}, size), kWalnut, kOak, Finish::Planks);
    const Builder front = at.At({0, 0, size.z - 0.6f});
    // Curtains 2.4 wide are centred 1.2 in from the ends, so they finish flush with the platform:
    // for a width of 13.9 they sit at 5.75 and reach 6.95. Both size.y and top are heights above
    // the builder's floor, not lengths.
    for (const float side : {-1, 1}) Curtain(front.At({side * (size.x / 2 - 1.2f), 0, 0}), 2.4f, size.y, top, curtains);
    // A short curtain across the full width hangs 0.12 in front of the side ones and covers their
    // top 0.75. The yellow bar runs along its lower hem.
    Curtain(front.At({0, 0, 0.12f}), size.x, top - 0.75f, top, Darker(curtains, 0.9f));
    front.Box({0, top - 0.81f, 0.28f}, {size.x, 0.07f, 0.06f}, kYellow);
}

/// A bar across the room at `height`, with lamps aimed at the stage to the south.
void LightingBar(const Builder& at, float height, float length) {
    at.Bar({-length / 2, height, 0}, {length / 2, height, 0}, 0.04f, kInk);
    // Lamps start 1 in from the end and hang 2 apart, so a bar of 12 carries six, from -5 to 5.
    for (float x = -length / 2 + 1; x < length / 2; x += 2) {
        const Builder lamp = at.At({x, height - 0.05f, 0});
        lamp.Add(Cylinder(0.11f, 0.3f, 6).Turn({-60, 0, 0}).Move({0, -0.15f, 0}).Paint(kInk));
        lamp.Add(Polygon(Oval(Vec2(0.1f), 6)).Turn({120, 0, 0}).Move({0, -0.29f, -0.08f}).Paint(kLamplight),
                 Finish::Glow);
    }
}

void MirrorBall(const Builder& at, float ceiling) {
    at.Bar({0, ceiling - 0.5f, 0}, {0, ceiling, 0}, 0.01f, kSteel);
    at.Add(Sphere(0.22f, 8).Move({0, ceiling - 0.72f, 0}).Paint([](Vec3 point) {
        // Gives checks of 0.04: the sum changes by one from a cell to its neighbour, so the
        // colours alternate. Comparing with 0 also works for negative coordinates, where fmod
        // returns -1 for an odd sum.
        return std::fmod(std::floor(point.x * 25) + std::floor(point.y * 25), 2.0f) == 0 ? kWhite : kSteel;
    }),
           Finish::Glow);
}

void UprightPiano(const Builder& at) {
    at.Box({0, 0, 0.3f}, {1.5f, 1.25f, 0.6f}, kInk);
    at.Box({0, 0.7f, 0.75f}, {1.4f, 0.06f, 0.3f}, kInk);
    at.Box({0, 0.76f, 0.7f}, {1.3f, 0.03f, 0.18f}, kWhite);
    for (int i = 0; i < 9; ++i) at.Box({-0.56f + 0.14f * i, 0.79f, 0.66f}, {0.05f, 0.02f, 0.09f}, kInk);
    at.Box({0, 0, 1.2f}, {0.9f, 0.48f, 0.36f}, kWalnut);
    // Covers the case alone; the keyboard and the stool are drawn without a solid.
    at.Solid({0, 0, 0.3f}, {1.5f, 1.25f, 0.6f});
}

void Spotlight(const Builder& at) {
    for (const float yawDeg : {0, 120, 240}) at.At({0, 0, 0}, yawDeg).Bar({0, 0, 0.4f}, {0, 1.3f, 0}, 0.02f, kInk);
    at.Bar({0, 1.3f, 0}, {0, 1.8f, 0}, 0.025f, kInk);
    at.Add(Cylinder(0.18f, 0.45f, 8).Turn({80, 0, 0}).Move({0, 1.9f, -0.1f}).Paint(kInk));
    at.Add(Polygon(Oval(Vec2(0.16f), 8)).Move({0, 1.93f, 0.14f}).Paint(kLamplight), Finish::Glow);
    at.Solid({0, 0, 0}, {0.6f, 2.1f, 0.6f});
}

void BasketballHoop(const Builder& at) {
    for (const float x : {-0.5f, 0.5f}) at.Bar({x, 3.4f, 0}, {x, 7.7f, -1.4f}, 0.04f, kSteel);
    at.Box({0, 2.8f, 0}, {1.8f, 1.05f, 0.05f}, kWhite);
    // The red plate is 0.1 larger each way than the white one in front of it, so a red frame 0.05
    // wide shows. The board's face is at z 0.025, and the small steps to 0.03 and 0.04 keep the
    // three surfaces out of one plane.
    at.Plate({0, 3.22f, 0.03f}, {0.62f, 0.48f}, kRed);
    at.Plate({0, 3.22f, 0.04f}, {0.52f, 0.38f}, kWhite);
    at.Add(Torus(0.24f, 0.02f, 10, 3).Move({0, 3, 0.3f}).Paint(kOrange));
    // Around comes before Move here, so the eight strands circle their own axis first and the
    // whole net then goes out to the rim at z 0.3.
    at.Add(Rod({0.24f, 3, 0}, {0.09f, 2.6f, 0.1f}, 0.01f, 3).Around(8).Move({0, 0, 0.3f}));
}

void WallBars(const Builder& at) {
    for (const float x : {-1, 0, 1}) at.Box({x, 0, 0.08f}, {0.06f, 2.55f, 0.16f}, kPine);
    // Nine rungs fit: the last lands at 2.49, just under the limit.
    for (float y = 0.25f; y < 2.5f; y += 0.28f) at.Bar({-1, y, 0.12f}, {1, y, 0.12f}, 0.025f, kPine);
}

}  // namespace

void FurnishCafeteria(const Space& room) {
    // The game serves the day's dish on the east end of this counter.
    const Builder counter = room.At(-140.75f, 118.6f);
    Counter(counter, {10.5f, 0.91f, 1}, kOrange, kWhite);
    // The counter is 1 deep from z 118.6, so an offset of 0.7 puts the meals at 119.3, on the
    // cafeteria's side of the line at 119.1. Its east end at x -135.5 leaves 3.4 to the wall.
    for (const float x : {-4.2f, -3.0f, -1.2f, 0.4f, 1.8f}) Meal(counter.At({x, 0.91f, 0.7f}));
    const Builder fascia = room.At(-139.05f, 119.1f);
    fascia.Box({0, 2.35f, 0}, {13.9f, 0.95f, 0.2f}, kOrange);
    const Artwork menus[] = {
        Label("カレー", "Curry", kCream, kWalnut),
        Label("ハンバーガー", "Hamburger", kCream, kWalnut),
        Label("学生食堂", "Cafeteria", kRed, kWhite),
        Label("ワッフル", "Waffle", kCream, kWalnut),
        Label("アイスクリーム", "Ice cream", kCream, kWalnut),
    };
    for (float x = -5; const Artwork& menu : menus) {
        // The signs sit 0.01 ahead of the fascia's face at 0.1. Steps of 2.5 spread the five of
        // them from -5 to 5, with the room's name in the middle.
        fascia.Sign({x, 2.8f, 0.11f}, {2, 0.7f}, menu, Finish::LitSign);
        x += 2.5f;
    }

    for (const float z : {122.2f, 125.6f, 129.0f, 132.4f, 135.8f}) DiningTable(room.At(-145.2f, z), kOrange);
    // The jump from 123.0 to 132.8 keeps this column of tables away from the door at z 129.
    for (const float z : {123.0f, 132.8f, 135.9f}) DiningTable(room.At(-133.2f, z), kGreen);
    for (const float x : {-141.6f, -137.8f}) DiningTable(room.At(x, 136.2f), kGreen);
    Framed(room.Wall(Side::East, 125.6f), 1.8f, {1.5f, 1.1f},
           Writing("今日のおすすめ", {"Today's special", "50 coins"}));
    PottedPlant(room.At(-132.7f, 126.8f), 1.7f);
    for (const float z : {124, 133}) Bunting(room.Floor(), {-146, 3.2f, z}, {-132.1f, 3.2f, z + 2});
}

void FurnishKitchen(const Space& room) {
    for (const float x : {-143.4f, -140.6f, -137.8f}) Stove(room.Wall(Side::South, x));
    Lockers(room.Wall(Side::South, -134.4f), {2.6f, 2.1f, 0.85f}, {3, 2}, kStainless);
    Sinks(room.Wall(Side::West, 114), 6, kStainless);
    // At 1.8 high the shelves stay below the east windows, which AddWestWing sets at 2.1. The test
    // on z gives the first unit goods and the second bottles.
    for (const float z : {112.2f, 114.6f})
        Shelves(room.Wall(Side::East, z), {2.2f, 1.8f, 0.45f}, z < 113 ? Stock::Goods : Stock::Bottles, kStainless);
    for (const float x : {-141.6f, -137.4f}) {
        const Builder bench = room.At(x, 113.4f);
        Table(bench, {2.4f, 0.8f, 0.9f}, kStainless, kSteel);
        bench.Box({-0.5f, 0.8f, 0}, {0.6f, 0.03f, 0.4f}, kPine);
        bench.Add(Sphere(0.13f, 6).Move({-0.5f, 0.94f, 0}).Paint(kGrass));
        bench.Add(Sphere(0.06f, 5).Repeat(3, {0.13f, 0, 0.05f}).Move({0, 0.86f, -0.1f}).Paint(kRed));
        Pot(bench.At({0.8f, 0.8f, 0}), 0.18f, kWhite);
    }
}

void FurnishTheatre(const Space& room) {
    const Builder back = room.Wall(Side::South, -139.05f);
    Stage(back, {13.9f, 0.3f, 6.6f}, room.Height(), kVelvet);
    // The backdrop is 3.7 high around y 2.15, so its lower edge rests at 0.3, on the stage. A
    // change of stage height must also be made here, in the pumpkins and in the footlights.
    back.Sign({0, 2.15f, 0.03f}, {10.4f, 3.7f}, CastleByNight(), Finish::LitSign);
    for (const Vec2 at : {Vec2(-3.6f, 5), {3.8f, 4.6f}, {-2.6f, 1.4f}}) Pumpkin(back.At({at.x, 0.3f, at.y}));
    for (float x = -6; x <= 6; x += 1.5f)
        back.Add(Sphere(0.08f, 5).Move({x, 0.32f, 6.5f}).Paint(kLamplight), Finish::Glow);

    // A row of six takes 3.72, so the two blocks leave an aisle of about 2.7 between them. The
    // turn of 180 makes the seats face the stage to the south.
    for (const float z : {118.4f, 120.4f, 122.4f, 124.4f}) {
        for (const float x : {-142.6f, -136.2f}) TheatreSeats(room.At(x, z, 180), 6);
    }
    const Artwork playbills[] = {
        Playbill("ハロウィンの夜", "Halloween Night", kPurple, PaintJackOLantern),
        Playbill("くまの王さま", "The Bear King", kOrange, PaintBearKing),
        Playbill("ペンギンの夢", "A Penguin's Dream", kBlue, PaintPenguinDream),
    };
    // The bills hang at z 126.4, 129.4 and 132.4, and the wall curtains at 127.9 and 130.9 fall
    // midway between them.
    for (float z = 126.4f; const Artwork& playbill : playbills) {
        Framed(room.Wall(Side::West, z), 2.2f, {1.2f, 1.7f}, playbill, kYellow, Finish::LitSign);
        z += 3;
    }
    for (const float z : {118.0f, 121.0f, 124.4f, 127.9f, 130.9f, 134.4f})
        Curtain(room.Wall(Side::West, z), 1.1f, 0, room.Height(), kVelvet);
    // The gap between 126 and 133 leaves the door at z 129 uncovered.
    for (const float z : {118, 122, 126, 133}) Curtain(room.Wall(Side::East, z), 1.1f, 0, room.Height(), kVelvet);

    // Characters may appear anywhere on the floor, so what stands on it keeps to the east wall and the rest is
    // overhead.
    Rug(room.At(-139, 129.3f), {12.6f, 1.3f}, Darker(kVelvet, 0.85f));
    for (const float z : {126.2f, 132.4f}) LightingBar(room.At(-139, z), room.Height() - 0.35f, 12);
    MirrorBall(room.At(-139, 129.3f), room.Height());
    for (const float x : {-141, -137}) {
        const Builder stack = room.Wall(Side::North, x);
        for (int i = 0; i < 5; ++i) {
            const float z = 0.06f + 0.07f * i;
            stack.Box({0, 0.05f, z}, {0.44f, 0.85f, 0.03f}, i % 2 ? kSteel : Paler(kSteel));
            for (const float side : {-0.2f, 0.2f}) stack.Box({side, 0, z + 0.02f}, {0.03f, 0.95f, 0.02f}, kSlate);
        }
        stack.Solid({0, 0, 0.2f}, {0.46f, 0.95f, 0.4f});
    }
    // Tape on the floor, where a scene is rehearsed.
    constexpr Area kRehearsal{-143.5f, -136, 131.2f, 136.6f};
    Border(room.Floor(), kRehearsal, 0.06f, kYellow);
    for (const Vec2 mark : {Vec2(-141.5f, 133.2f), {-138, 134.6f}, {-139.8f, 132.4f}}) {
        for (const float yawDeg : {45, -45}) {
            // Two strips form a cross. The one turned 45 is raised 0.004 so that they don't share
            // a plane where they overlap.
            Marking(room.At(mark.x, mark.y, yawDeg).At({0, yawDeg > 0 ? 0.004f : 0, 0}), {-0.25f, 0.25f, -0.03f, 0.03f},
                    kWhite);
        }
    }
    UprightPiano(room.Wall(Side::East, 120));
    Spotlight(room.At(-133.1f, 132.9f, 230));
    // The third carton sits at 0.5, the height of the two on the floor, and spans the gap between
    // them.
    for (const Vec3 crate : {Vec3(-132.9f, 0, 125.4f), {-133, 0, 124.6f}, {-132.95f, 0.5f, 125.0f}})
        Carton(room.At(crate.x, crate.z).At({0, crate.y, 0}), {0.7f, 0.5f, 0.7f});

    const Builder rail = room.Wall(Side::East, 135.8f).At({0, 0, 0.5f});
    rail.Bar({-1.4f, 1.7f, 0}, {1.4f, 1.7f, 0}, 0.025f, kSteel);
    for (const float x : {-1.4f, 1.4f}) rail.Bar({x, 0, 0}, {x, 1.7f, 0}, 0.025f, kSteel);
    const Shape costume =
        Extrude({{0, 1.66f}, {0.26f, 1.52f}, {0.32f, 0.55f}, {-0.32f, 0.55f}, {-0.26f, 1.52f}}, 0.1f).Turn({0, 70, 0});
    // The nine costumes spread from -1.12 to 1.12, inside the rail's 1.4. Move on the const shape
    // yields a new one, so a single pattern serves them all. kBrights must hold at least nine
    // entries.
    for (int i = 0; i < 9; ++i) rail.Add(costume.Move({0.28f * (i - 4), 0, 0}).Paint(kBrights[i]));
}

void FurnishGym(const Space& gym) {
    constexpr Area kCourt{-82.5f, -69.5f, 84, 108};
    const Builder floor = gym.Floor().Middle();
    const Builder center = floor.At(kCourt.Center(0));
    Border(floor, kCourt, 0.1f);
    Line(center, {{-6.45f, 0}, {6.45f, 0}}, 0.1f);
    Arc(center, 1.8f, 0.1f, kRed);
    for (const float yawDeg : {0, 180}) {
        // Puts the origin on a baseline with z pointing to the middle of the court, so the same
        // numbers draw both ends. The court is 24 long, which makes the step 12.
        const Builder end = center.At({0, 0, 0}, yawDeg).At({0, 0, -kCourt.Depth() / 2});
        // The key runs from the baseline under the hoop, outlined, to the free-throw circle.
        constexpr Area kKey{-2.1f, 2.1f, 0.05f, 5};
        Marking(end, kKey, Rgb(0x4f9fd0));
        Border(end.At({0, 0.006f, 0}), kKey, 0.08f);
        Arc(end.At({0, 0, kKey.north}), 1.75f, 0.1f, kWhite, -90, 90);
        Arc(end.At({0, 0, 1.1f}), 1.25f, 0.08f, kWhite, -90, 90);
        Arc(end.At({0, 0, 1.2f}), 5.9f, 0.1f, kWhite, -90, 90);
        // The rim sits 0.3 ahead of the hoop's origin, so 0.8 brings it over z 1.1, the centre of
        // the 1.25 arc.
        BasketballHoop(end.At({0, 0, 0.8f}));
    }

    const Builder back = gym.Wall(Side::North, -77.8f).Middle();
    Stage(back, {13, 0.9f, 2.7f}, 6, kNavy);
    Framed(back, 3.3f, {2.2f, 2.2f}, Crest(kVelvet), kYellow);
    // Climbs west from x -69.9 over a run of 1.4 to -71.3, exactly the east end of a stage 13 wide
    // around -77.8, and its rise of 0.9 equals the stage's height. The foot stops 0.1 short of the
    // north door's opening, which begins at -69.8.
    Stairs(gym.At(-69.9f, 111.7f, 270).Middle(), {1.1f, 1.4f, 0.9f, kOak, kWalnut});
    for (const float z : {92.0f, 94.3f, 98.0f, 100.3f}) WallBars(gym.Wall(Side::West, z));
    for (const float z : {88, 96, 104}) Bench(gym.At(-67.4f, z, 90), 3);
    Framed(gym.Wall(Side::East, 97).Middle(), 3.35f, {5, 1},
           Label("がんばれ さくら坂！", "Go, Sakurazaka!", kRed, kWhite), kWhite);
    Framed(gym.Wall(Side::East, 105).Middle(), 3.35f, {2.2f, 1}, Label("58 : 56", "HOME : GUEST", kInk, kOrange),
           kSlate, Finish::LitSign);
    // Six beams fit, from z 85.6 to 108.45, each 0.24 wide and filling the top 0.5 of the room.
    for (float z = 85.6f; z < 110; z += 4.57f)
        floor.Slab({{-85, -67, z - 0.12f, z + 0.12f}, gym.Height() - 0.5f, gym.Height()}, kTeal);
}

}  // namespace art::university
