/*
 * Builds the café in two stages. BuildCafe first declares the shell, the room, its door and its
 * windows on one Building, furnishes the room and calls Build; then it dresses the outside with
 * battlements, awning, signs and plants. Indoor heights count from kFloorY and outdoor ones from
 * kGroundY, so equal numbers inside and outside are not level with each other. Furniture is placed
 * by world x and z, or in the frame of a wall, where z points away from the wall.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

// The maid café, built like a small castle.
namespace art::street {
namespace {

using namespace palette;

constexpr float kFloorY = -1.22f;
constexpr float kWallHeightM = 5;
constexpr float kDoorX = -86.4f;
constexpr float kTableHeightM = 0.725f;
constexpr Color kStonework = Rgb(0xfde8ec);

void Turret(const Builder& at, float radius, float height) {
    const float wide = radius * 1.2f;
    at.Add(Lathe({{radius, 0}, {radius, height - 1}, {wide, height - 0.7f}, {wide, height}}, 10).Paint(kWhite));
    at.Add(
        Lathe(
            {{wide, height}, {wide * 1.2f, height}, {radius * 0.45f, height + radius * 1.5f}, {0, height + radius * 3}},
            10)
            .Paint(kPink));
    const Shape slit = Polygon({{-0.2f, 0}, {0.2f, 0}, {0.2f, 0.6f}, {0, 0.85f}, {-0.2f, 0.6f}})
                           .Move({0, height - 2.3f, radius + 0.02f});
    // Around copies the slit about the turret's axis, so it has to be moved out to the wall first.
    // The extra 0.02 keeps it in front of the wall.
    at.Add(slit.Around(5).Paint(kYellow), Finish::Glow);
    const float peak = height + radius * 3;
    at.Bar({0, peak - 0.2f, 0}, {0, peak + 0.9f, 0}, 0.03f, kWhite);
    at.Add(Extrude({{0, 0.4f}, {0.9f, 0.65f}, {0, 0.9f}}, 0.02f).Move({0, peak, 0}).Paint(kYellow));
    at.Solid({0, 0, 0}, {radius * 1.6f, height + radius, radius * 1.6f});
}

void BuildBattlements(const Builder& level) {
    const Builder far = level.Far();
    const Vec2 corners[] = {
        {kCafe.west, kCafe.south}, {kCafe.west, kCafe.north}, {kCafe.east, kCafe.north}, {kCafe.east, kCafe.south}};
    const Vec3 center = kCafe.Center(0);
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner(corners[i].x, 0, corners[i].y);
        // The sign of each offset from the centre is -1 or 1 in x and z, so each turret moves 0.7
        // m outwards on both axes, whichever corner it is. In y the offset is 0 and nothing moves.
        Turret(far.At(corner + glm::sign(corner - center) * 0.7f), 1.15f, 6.4f);
        // The modulo joins the last corner to the first, so the blocks run round all four sides.
        // Blocks 0.85 m wide at a 1.6 m pitch leave gaps of 0.75 m.
        Stretch{corners[i], corners[(i + 1) % 4]}.Divide(far.At({0, kWallHeightM, 0}), 1.6f,
                                                         [](const Builder& at, float) {
                                                             at.Box({0, 0, -0.1f}, {0.85f, 0.6f, 0.4f}, kWhite);
                                                         });
    }
    Turret(far.At(center + Vec3(0, kWallHeightM, 1)), 2, 4.2f);
}

void Cake(const Builder& at) {
    at.Add(
        Lathe({{0.15f, 0}, {0.15f, 0.13f}, {0, 0.13f}}, 8).Paint(at.Roll().Pick(std::array{kWhite, kPink, kWalnut})));
    at.Add(Lathe({{0.035f, 0.13f}, {0, 0.2f}}, 4).Move({0, 0, 0.09f}).Around(5).Paint(kRed));
}

void TeaTable(const Builder& at) {
    RoundTable(at, 0.62f, kTableHeightM, kWhite);
    // The frame is turned first and then moved back 0.9 m along its own axis, which sets the
    // chairs on opposite sides of the table, both facing it.
    for (const float yawDeg : {70, 250}) Chair(at.At({0, 0, 0}, yawDeg).At({0, 0, -0.9f}), kPink, kWhite);
}

void Chandelier(const Builder& at, float ceiling) {
    at.Bar({0, ceiling - 0.8f, 0}, {0, ceiling, 0}, 0.02f, kYellow);
    at.Add(Rod({0, ceiling - 0.75f, 0}, {0, ceiling - 0.9f, 0.55f}, 0.02f, 3).Around(6).Paint(kYellow));
    at.Add(Sphere(0.1f, 5).Move({0, ceiling - 0.82f, 0.55f}).Around(6).Paint(kLamplight), Finish::Glow);
}

void Furnish(const Space& room) {
    // The game stands a rabbit and a penguin on the first two tables.
    for (const Vec2 at : {Vec2(-87.39f, 15.91f), {-93.59f, 17.26f}}) TeaTable(room.At(at.x, at.y));
    // These tables get a cake, while the two above keep their tops free for the animals.
    for (const Vec2 at : {Vec2(-93.6f, 13.2f), {-84.6f, 12.6f}, {-90.4f, 20.2f}, {-90.2f, 13.4f}}) {
        TeaTable(room.At(at.x, at.y));
        Cake(room.At(at.x, at.y).At({0, kTableHeightM, 0}));
    }
    const Builder back = room.Wall(Side::South, -89.35f);
    Counter(back.At({0, 0, 1.5f}), {7, 1, 0.7f}, kPink, kWhite);
    // The counter is 1 m high and reaches from 1.5 to 2.2 m off the wall, so y 1 and z 1.85 put
    // the cakes on the middle of its top.
    for (const float x : {-2.8f, -2.2f, -1.6f, 2.0f, 2.6f}) Cake(back.At({x, 1, 1.85f}));
    for (const float x : {-3, 3}) Shelves(back.At({x, 0, 0}), {2.6f, 2.2f, 0.35f}, Stock::Bottles, kWhite);
    // The shelves leave 3.4 m free between them, from -1.7 to 1.7, and the 2.4 m menu has to fit
    // in there.
    Framed(back, 1.95f, {2.4f, 1.3f},
           Writing("♡ Menu ♡", {"オムライス Omelette", "いちごパフェ Parfait", "紅茶 Tea"}, Rgb(0x6b4560)), kWhite);
    Framed(back, 3.35f, {4.4f, 0.7f}, Label("おかえりなさいませ♡", "Welcome home!", kWhite, Rgb(0xe0568c)), kPink,
           Finish::LitSign);
    for (const float z : {12.5f, 18.0f}) Chandelier(room.At(-89.35f, z), room.Height());
    Rug(room.At(kDoorX, 21.05f), {2.2f, 1}, Rgb(0xe0568c));
    const Builder greeting = room.At(-84.3f, 20.9f, 200);
    greeting.Box({0, 0, 0}, {0.5f, 1.05f, 0.4f}, kWhite);
    greeting.Box({0, 1.05f, 0}, {0.56f, 0.04f, 0.46f}, kPink);
    greeting.Sign({0, 0.65f, 0.205f}, {0.4f, 0.45f}, Label("♡", "", kPink, kWhite));
    greeting.Solid({0, 0, 0}, {0.5f, 1.1f, 0.4f});
    PottedPlant(room.At(-88.3f, 21.1f), 1.3f);
    for (const Side side : {Side::West, Side::East}) {
        // These positions split the window range in BuildCafe, 10 to 20.5, into three equal parts
        // of 3.5 m, one for each window. Move the two together.
        for (const float z : {10.0f, 13.5f, 17.0f, 20.5f}) Curtain(room.Wall(side, z), 1.3f, 0.3f, 3.4f, kPink);
    }
    Bunting(room.Floor(), {-95.6f, 3.9f, 15}, {-83.1f, 3.9f, 15});
}

}  // namespace

void BuildCafe(const Builder& world) {
    Building cafe(world);
    const Space shell = cafe.Shell({kCafe, kGroundY, kGroundY + kWallHeightM}, {kStonework, Finish::Bricks, kPink});
    // The room is 0.25 m smaller than the shell on each side, which is the thickness of the walls.
    const Space room = cafe.Room("Maid cafe", {kCafe.Grown(-0.25f), kFloorY, kFloorY + 4.2f},
                                 {Rgb(0xfbd3de), Finish::Checks, Rgb(0xfff0ee), Rgb(0xf7b5cb), kWhite, kWhite, 1, 0});
    cafe.Door(room, Side::North, kDoorX, {2.2f, 2.5f});
    cafe.ShopWindows(room, Side::North, {-94.8f, -88.6f}, 2, {2, 1.7f});
    // The side windows face alleys, and looking through both at once would draw half the street.
    for (const Side side : {Side::West, Side::East}) cafe.Windows(room, side, {10, 20.5f}, 3, {2, 1.9f});
    Furnish(room);
    // Build comes after the door and windows have been declared, so that it has the full set of
    // openings to work with.
    cafe.Build();

    shell.Belt(kWallHeightM - 0.3f, 0.28f, kPink);
    BuildBattlements(world.At({0, kGroundY, 0}));
    const Builder front = shell.Wall(Side::North, kDoorX);
    Awning(front, 3.3f, {3.2f, 1.2f}, kPink);
    Framed(shell.Wall(Side::North, -89.35f), 4, {5, 1}, Label("メイドカフェ ♡", "Maid Cafe", kWhite, Rgb(0xe0568c)),
           kPink, Finish::LitSign);
    FlowerBed(front.At({-5.3f, 0, 0.6f}), {5.4f, 0.8f});
    Signpost(front.At({-2.6f, 0, 3}), 1.1f, {0.7f, 0.9f},
             Writing("OPEN", {"本日のケーキ", "Cake of the day"}, Rgb(0x6b4560)));
}

}  // namespace art::street
