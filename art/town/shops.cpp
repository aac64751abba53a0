/*
 * Builds each shop as a walk-in ground floor, then dresses it outside and inside. OpenShop turns
 * an area in world coordinates into shell, room and door, and hands back two builders' worth of
 * placement: the outside of the door, from which facades and signs are measured, and the room,
 * which takes world x and z for its furniture. The tower or roof added afterwards starts where the
 * shell ends, so both depend on kGroundStoreyM. BuildShops needs a builder at the origin, because
 * the heights used here already include kTownY.
 */
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "town/town.h"

// The three buildings of the town that can be entered.
namespace art::town {
namespace {

using namespace palette;

// The floor lies 5 mm above the town's ground, at -1.195, so the two do not share a plane at the
// threshold.
constexpr float kFloorY = kTownY + 0.005f;
// Height of the shell. It has to stay above the room's 3.8 m ceiling, and the towers' windows and
// the soba shop's roof start from it.
constexpr float kGroundStoreyM = 4.4f;

struct Premises {
    Space room;
    Builder front;  ///< Outside, at the middle of the door.
};

/// A ground floor that opens onto the avenue.
Premises OpenShop(const Builder& world, const char* name, const Area& area, Vec2 door, const RoomStyle& inside,
                  const ShellStyle& outside) {
    // A shop that ends at or before the avenue's west edge, x -70, opens east; any other opens
    // west. The gallery and the game centre end exactly at -70, so the comparison must include
    // equality.
    const Side side = area.east <= kAvenue.west ? Side::East : Side::West;
    const float middle = area.Center(0).z;
    Building building(world);
    const Space shell = building.Shell({area, kTownY, kTownY + kGroundStoreyM}, outside);
    // The room is 0.25 m smaller than the shell on every side, which leaves space for the walls.
    // The door is described in terms of the room, so the room comes first.
    const Space room = building.Room(name, {area.Grown(-0.25f), kFloorY, kFloorY + 3.8f}, inside);
    building.Door(room, side, middle, door);
    building.Build();
    return {room, shell.Wall(side, middle)};
}

/// The posters on its back wall are placed with the other things that can be found.
void BuildGallery(const Builder& world) {
    const auto [room, front] = OpenShop(world, "Gallery", kGallery, {14, 3.1f},
                                        {kPine, Finish::Planks, kWhite, Rgb(0xdfe6ea), kSlate, kWhite, 0.3f},
                                        {.wall = kBrick, .wallFinish = Finish::Bricks, .plinth = kStone});
    // The front looks along x, so the area's extent in z, Depth(), becomes the width of the
    // facade: 18.8 m here, and 19.95 m from front to back. The last argument keeps the windows off
    // the ground storey.
    Tower(front, {kGallery.Depth(), 15.4f, kGallery.Width()}, Rgb(0xe6a98c), kGroundStoreyM);
    Framed(front, 3.8f, {6, 1}, Label("ポスター展", "Poster Gallery", kNavy, kWhite), kWhite, Finish::LitSign);
    BladeSign(front.At({-8.8f, 0, 0}), 5, Banner("ポスター展", kNavy));
    // A second face toward the river, on the north edge. It is placed from world without a turn,
    // since an unturned builder faces +z, which is north here.
    const Builder riverside = world.At({kGallery.Center(0).x, kTownY, kGallery.north});
    Framed(riverside.At({5.5f, 0, 0}), 2.8f, {6, 1}, Label("ポスター展", "Poster Gallery", kNavy, kWhite), kWhite,
           Finish::LitSign);
    for (int i = 0; i < 3; ++i)
        Framed(riverside.At({-3.4f * i, 0, 0}), 2.5f, {2.2f, 1.5f}, Landscape(i), kWhite, Finish::LitSign);

    const float middle = kGallery.Center(0).z;
    Framed(room.Wall(Side::West, middle), 3.1f, {6, 0.8f},
           Label("七つの名作ポスター", "Seven Famous Posters", kRed, kWhite), kYellow, Finish::LitSign);
    Rug(room.At(-79.5f, middle), {17, 3}, kRed);
    // On these two walls the second argument of Wall is an x, while on the west wall it is a z.
    // The frames hang at x -85, -80 and -75. The comparison adds 1 on the north side, which shows
    // landscapes 1, 2, 3 against 0, 1, 2, so no picture faces its twin.
    for (const Side side : {Side::North, Side::South}) {
        for (int i = 0; i < 3; ++i)
            Framed(room.Wall(side, -85 + 5 * i), 1.9f, {2.2f, 1.5f}, Landscape(i + (side == Side::North)), kYellow);
    }
    // Mirrors the furniture about the room's middle. The factors push the plants toward the
    // corners: 5 * 1.72 is 8.6 m, still inside the wall at 9.15 m.
    for (const float offset : {-5, 5}) {
        Sofa(room.At(-82, middle + offset, 270), 2.4f, kNavy);
        PottedPlant(room.At(-71.2f, middle + offset * 1.65f), 2);
        PottedPlant(room.At(-88.9f, middle + offset * 1.72f), 1.8f);
    }
}

// The drawing function is returned inside the artwork and outlives this call, so it captures
// variant by value. Its dice are seeded from variant and constants alone, so equal variants draw
// the same picture.
Artwork GameScreen(int variant) {
    return {"game " + std::to_string(variant), [=](Painter& painter, float width) {
                Backdrop(painter, width, kInk);
                Dice dice(Vec3(variant, 3, 0));
                for (float x = 4; x < width - 12; x += 14) {
                    // Stacks blocks from y 84 toward lower y until the column's random limit. A
                    // limit of 80 gives one block, a limit of 30 gives four (84, 70, 56, 42). None
                    // starts at y 30 or less, which leaves the text at y 15 free.
                    for (float y = 84, top = dice.Between(30, 80); y > top; y -= 14)
                        painter.Fill(Path::Rect({x, y}, {13, 13}, variant * 3), dice.Pick(kBrights));
                }
                painter.Text("PLAY!", {width / 2, 15}, {.size = 22, .color = kYellow});
            }};
}

void ArcadeCabinet(const Builder& at, int variant) {
    // The side view, with x as depth and y as height. The turn by -90 degrees swings x onto local
    // z, so the back stands on the wall. The screen at 0.51 and the lit plate at 0.71 sit 1 cm in
    // front of the faces at 0.5 and 0.7, and must move with them.
    const Outline side{{0, 0},       {0.75f, 0},    {0.9f, 0.85f}, {0.5f, 1},
                       {0.5f, 1.6f}, {0.7f, 1.65f}, {0.7f, 1.9f},  {0, 1.9f}};
    // Stepping by 2 modulo 9 gives nine different indices before any repeats: variants 0 to 7 take
    // 0, 2, 4, 6, 8, 1, 3, 5. A negative variant would index outside the palette.
    at.Add(Extrude(side, 0.85f).Flat().Turn({0, -90, 0}).Paint(kBrights[variant * 2 % 9]));
    at.Sign({0, 1.3f, 0.51f}, {0.7f, 0.54f}, GameScreen(variant % 3), Finish::LitSign);
    at.Plate({0, 1.78f, 0.71f}, {0.75f, 0.17f}, kLamplight, Finish::Glow);
    at.Add(Sphere(0.04f, 4).Repeat(3, {0.18f, 0, 0}).Move({-0.18f, 0.95f, 0.72f}).Paint(kWhite));
    at.Solid({0, 0, 0.4f}, {0.85f, 1.9f, 0.8f});
    Stool(at.At({0, 0, 1.3f}), kRed);
}

void ClawMachine(const Builder& at, Color color) {
    Dice dice = at.Roll();
    at.Box({0, 0, 0.45f}, {1.2f, 0.9f, 0.9f}, color);
    at.Box({0, 1.9f, 0.45f}, {1.2f, 0.35f, 0.9f}, color);
    at.Sign({0, 2.07f, 0.91f}, {1, 0.28f}, Label("クレーン", "", kWhite, kRed), Finish::LitSign);
    at.Plate({0, 1.4f, 0.03f}, {1.2f, 1}, kLamplight, Finish::Glow);
    for (const float x : {-0.57f, 0.57f}) at.Bar({x, 0.9f, 0.87f}, {x, 1.9f, 0.87f}, 0.03f, kWhite);
    // Around applies to the second rod alone, which becomes the three fingers. It turns them about
    // the origin, so the claw is moved into the cabinet only after that.
    at.Add((Rod({0, 1.9f, 0}, {0, 1.6f, 0}, 0.015f, 3) + Rod({0, 1.6f, 0}, {0, 1.42f, 0.13f}, 0.015f, 3).Around(3))
               .Move({0.1f, 0, 0.5f})
               .Paint(kSlate));
    // The balls are 0.28 m wide but only 0.22 m apart in x. Alternating the depth between 0.35 and
    // 0.63 keeps neighbours from running into each other.
    for (int i = 0; i < 5; ++i)
        at.Add(Sphere(0.14f, 5).Move({0.22f * (i - 2), 1.02f, 0.35f + 0.28f * (i % 2)}).Paint(dice.Pick(kBrights)));
}

/// The two halves of a shop's front, to either side of its door. The game rewards touching either.
void TouchableFront(const Builder& front, const std::string& name, float offset, Vec3 size,
                    const std::function<void(const Builder&)>& dress) {
    // The first pair is spelled out because it fixes the element type; a list of bare braces could
    // not be deduced.
    for (const auto& [side, suffix] : {std::pair(-1.0f, ".005"), {1.0f, ".008"}}) {
        // Half the depth is added to z so that the volume's back lies on the wall. Whatever dress
        // adds goes through the object's builder and is measured from the middle of that half.
        dress(front.At({side * offset, 0, 0}).Object(name + suffix, Volume::On({0, 0, size.z / 2}, size)));
    }
}

void BuildGameCentre(const Builder& world) {
    const auto [room, front] = OpenShop(world, "Game centre", kGameCentre, {4, 2.7f},
                                        {Rgb(0x6f62b8), Finish::Checks, Rgb(0x4d4a94), kInk, kPink, kNavy},
                                        {.wall = kOrange, .plinth = kPurple, .trim = kYellow});
    Tower(front, {kGameCentre.Depth(), 22, kGameCentre.Width()}, Rgb(0xf7b955), kGroundStoreyM);
    Framed(front, 3.6f, {8, 1.4f}, Label("ゲームセンター", "GAME CENTER", kPurple, kYellow), kYellow, Finish::LitSign);
    Framed(front.Far().At({0, 0, 0.2f}), 8.6f, {8, 6}, GameScreen(1), kPurple, Finish::LitSign);
    for (const float x : {-7.5f, 7.5f}) BladeSign(front.At({x, 0, 0}), 5, Banner("ゲーム", kPurple, kYellow));
    // Each half is centred 5 m out and 6 m wide, so it spans 2 to 8 m: from the edge of the 4 m
    // door to the end of the 16 m front. The outer machines reach 2.925 m from the middle, just
    // inside the half.
    TouchableFront(front, "005339_08932_-9020801", 5, {6, 2.3f, 0.9f}, [](const Builder& half) {
        for (int i = 0; i < 4; ++i)
            ClawMachine(half.At({1.55f * (i - 1.5f), 0, 0}), std::array{kPink, kSky, kYellow, kMint}[i]);
    });

    // The shifted variants keep cabinets at the same step of the three rows from matching. The
    // side rows start at x -83, clear of the stools along the west wall.
    for (int i = 0; i < 6; ++i) {
        ArcadeCabinet(room.Wall(Side::West, -229.5f + 1.8f * i), i);
        ArcadeCabinet(room.Wall(Side::North, -83 + 1.9f * i), i + 1);
        ArcadeCabinet(room.Wall(Side::South, -83 + 1.9f * i), i + 2);
    }
    Framed(room.Wall(Side::West, -225), 2.9f, {5, 1}, Label("★ HIGH SCORE ★", "", kInk, kPink), kSky, Finish::LitSign);
    const Builder hockey = room.At(-79, -225);
    hockey.Block(Volume::On({0, 0, 0}, {1.4f, 0.8f, 2.6f}), kBlue, kWhite);
    // Reusing z for a small x, -0.18 and 0.16, sets the two pieces off the table's centre line.
    // Their base of 0.8 is the table's height.
    for (const float z : {-0.9f, 0.8f}) hockey.Post({z * 0.2f, 0.8f, z}, 0.09f, 0.08f, kRed);
}

void NoodleBowl(const Builder& at) {
    at.Add(Lathe({{0.06f, 0}, {0.14f, 0.11f}, {0.12f, 0.11f}}, 8).Paint(kRed) +
           Lathe({{0.125f, 0.1f}, {0, 0.12f}}, 8).Paint(kSand));
    at.Bar({-0.16f, 0.13f, 0.03f}, {0.16f, 0.13f, 0.06f}, 0.01f, kWalnut);
}

void BuildSobaShop(const Builder& world) {
    const auto [room, front] =
        OpenShop(world, "Soba shop", kSobaShop, {2.6f, 2.6f}, {kStone, Finish::Tiles, kCream, kOak, kWalnut, kPine},
                 {.wall = kCream, .plinth = kWalnut, .trim = kWalnut});
    GableRoof(world.Far().At(kSobaShop.Center(kTownY + kGroundStoreyM), 90),
              {kSobaShop.Depth() - 1.2f, 3, kSobaShop.Width()}, kSlate, kCream);
    front.Add(Box({11.8f, 0.12f, 1.3f}).Turn({20, 0, 0}).Move({0, 2.95f, 0.6f}).Paint(kSlate), Finish::Bricks);
    Framed(front, 3.7f, {3.6f, 0.85f}, Label("そば処", "Soba Noodles", kPine, kInk), kWalnut, Finish::LitSign);
    // The first character goes at the +x end and the others follow toward -x, so the order of the
    // list and the sign of the step belong together.
    for (float x = 0.85f; const char* letter : {"生", "そ", "ば"}) {
        front.Sign({x, 2.28f, 0.1f}, {0.8f, 0.62f}, Banner(letter, kNavy));
        x -= 0.85f;
    }
    TouchableFront(front, "005339_08932_-10538201", 3.7f, {4.6f, 2.6f, 0.2f}, [](const Builder& half) {
        half.Plate({0, 1.7f, 0.04f}, {4.2f, 1.6f}, kLamplight, Finish::Glow);
        half.Box({0, 0, 0.08f}, {4.4f, 0.9f, 0.16f}, kWalnut);
        half.Add(Box({0.07f, 1.7f, 0.08f}).Repeat(15, {0.3f, 0, 0}).Move({-2.1f, 1.75f, 0.1f}).Paint(kWalnut));
    });
    for (const float x : {-1.8f, 1.8f}) PaperLantern(front.At({x, 0, 0.6f}), 2.2f, kRed);
    ShopFlag(front.At({4.8f, 0, 1.2f}), Banner("手打ちそば", kNavy));

    const Builder back = room.Wall(Side::East, -260);
    Shelves(back, {6, 1.8f, 0.35f}, Stock::Bottles, kWalnut);
    Counter(back.At({0, 0, 2}), {8, 0.95f, 0.7f}, kOak, kPine);
    // Dish, stool and bowl share one x, from -3 to 3 in steps of 1.2, so a seventh dish would need
    // a new start or step. The bowl's 0.95 repeats the counter's height.
    for (float x = -3; const char* dish : {"ざるそば", "きつね", "天ぷら", "月見", "たぬき", "山菜"}) {
        back.Sign({x, 2.7f, 0.02f}, {0.45f, 1.2f}, Banner(dish, kPine, kInk));
        Stool(back.At({x, 0, 3.2f}), kRed);
        NoodleBowl(back.At({x, 0.95f, 2.45f}));
        x += 1.2f;
    }
    for (const float z : {-264.2f, -255.8f}) {
        const Builder table = room.At(-48, z);
        Table(table, {1.6f, 0.72f, 0.9f}, kOak, kWalnut);
        NoodleBowl(table.At({0.3f, 0.72f, 0}));
        for (const float offset : {-0.85f, 0.85f}) Bench(table.At({0, 0, offset}), 1.6f, kWalnut);
        PaperLantern(table, 2.9f, kOrange);
    }
}

}  // namespace

void BuildShops(const Builder& world) {
    BuildGallery(world);
    BuildGameCentre(world);
    BuildSobaShop(world);
}

}  // namespace art::town
