/*
 * Builds the convenience store: shell and room, openings, furnishings, front and the machines on
 * the roof. BuildStore cuts the door and windows before it calls Build on the building, then
 * dresses the outside through the shell space it kept. Furnish places things by street coordinates
 * inside the room, or by a wall and a position along it. DressFront counts from the door, so
 * moving kDoorX moves the front's furniture as well, though not the windows.
 */
#include "architecture/ground.h"
#include "architecture/joinery.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

// The convenience store.
namespace art::street {
namespace {

using namespace palette;

// A height in the world, not above the ground: the shell's top, the ceiling and the roof machines
// are measured from it.
constexpr float kRoofY = 1.97f;
constexpr float kDoorX = -115.5f;
constexpr Color kLivery = Rgb(0x8a5fd0);

/// The game closes the dialog once the player is 1.3 from the origin, so that lies at the foot of the front.
void CashMachine(const Builder& at) {
    const Builder atm = at.Object("ConbiniATM", Volume::On({0, 0, -0.3f}, {0.9f, 1.9f, 0.6f}));
    // The outline is drawn as depth and height, and the turn by -90 degrees swings depth onto z.
    // It thus fills the volume from z = -0.6 to 0, with the upper face set back to -0.28; the two
    // signs hang 1 cm in front of that face.
    atm.Add(Extrude({{-0.6f, 0}, {0, 0}, {0, 0.9f}, {-0.28f, 1.05f}, {-0.28f, 1.9f}, {-0.6f, 1.9f}}, 0.9f)
                .Flat()
                .Turn({0, -90, 0})
                .Paint(Paler(kSteel)));
    atm.Sign({0, 1.72f, -0.27f}, {0.84f, 0.3f}, Label("ATM", "", kRed, kWhite), Finish::LitSign);
    atm.Sign({0, 1.32f, -0.27f}, {0.6f, 0.4f}, Label("お預け入れ", "Deposit", kSky, kNavy), Finish::LitSign);
    // Twelve keys, 4 across and 3 up, on the sloping desk. The desk rises 0.15 over a depth of
    // 0.28, about 28 degrees from level, hence a tilt of 62 from upright. Four keys at 0.1 span
    // 0.3, and moving by -0.15 centres them.
    atm.Add(Quad({0.07f, 0.05f})
                .Repeat(4, {0.1f, 0, 0})
                .Repeat(3, {0, 0.07f, 0})
                .Turn({-62, 0, 0})
                .Move({-0.15f, 0.95f, -0.07f})
                .Paint(kSlate));
    atm.Plate({0, 0.72f, 0.005f}, {0.45f, 0.06f}, kInk);
}

void Basket(const Builder& at) {
    // A lathe with 4 sides gives a square standing on its corner. It has to be turned by 45
    // degrees before it is stretched, or the basket would become a rhombus.
    at.Add(Lathe({{0.2f, 0.02f}, {0.24f, 0.24f}, {0.22f, 0.24f}, {0.18f, 0.04f}}, 4)
               .Turn({0, 45, 0})
               .Scale({1.3f, 1, 1})
               .Paint(kLivery));
}

void Furnish(const Space& room) {
    // The machine is 0.6 deep, so from x = -119.15 its back meets the room's west wall at -119.75.
    CashMachine(room.At(-119.15f, 22, 90));
    Framed(room.Wall(Side::West, 23.8f), 1.7f, {0.9f, 1.25f}, Poster("おにぎりセール", "Rice Ball Sale", kGreen),
           kWhite);
    for (const float x : {-116.4f, -113.2f, -110.2f}) {
        // Two shelves on one centre line, turned opposite ways, stand back to back and serve both
        // aisles.
        for (const float yawDeg : {90, 270}) Shelves(room.At(x, 18, yawDeg), {5, 1.4f, 0.4f}, Stock::Goods, kWhite);
    }
    // Units 3.1 wide at steps of 3.2. The list's type is deduced from its elements, so -111.0f
    // needs its suffix beside the other floats.
    for (const float x : {-117.4f, -114.2f, -111.0f})
        Shelves(room.Wall(Side::South, x), {3.1f, 2.1f, 0.5f}, Stock::Bottles, Paler(kSky));
    Shelves(room.Wall(Side::West, 16.6f), {6, 1.8f, 0.45f}, Stock::Goods, kCream);
    Shelves(room.Wall(Side::North, -111), {4.4f, 0.9f, 0.35f}, Stock::Books, kWhite);
    Framed(room.Wall(Side::South, -114.2f), 2.5f, {3, 0.5f}, Label("ドリンク", "Cold Drinks", kBlue, kWhite), kWhite,
           Finish::LitSign);
    Framed(room.Wall(Side::West, 16.6f), 2.35f, {3, 0.5f},
           Label("おにぎり・弁当", "Rice Balls & Lunches", kOrange, kWhite), kWhite, Finish::LitSign);

    // Just inside the door: a mat, the baskets and the umbrella stand.
    Rug(room.At(kDoorX, 24.9f), {2, 1.2f}, kSlate);
    // A step of 0.19 is less than a basket's height of 0.24, so they nest; each is turned 4
    // degrees further, which makes 12 for the top one.
    for (int i = 0; i < 4; ++i) Basket(room.At(-117.4f, 25.2f).At({0, 0.19f * i, 0}, 4.0f * i));
    room.At(-113.75f, 25.3f).Add(Cylinder(0.17f, 0.5f, 8).Paint(kSteel));
    // The offset is used for the foot and again for the tip, so the two umbrellas lean apart. Its
    // sign also picks the colour.
    for (const float x : {-0.06f, 0.05f})
        room.At(-113.75f + x, 25.3f).Bar({0, 0.2f, 0}, {x, 0.95f, 0.04f}, 0.02f, x < 0 ? kRed : kBlue);

    // Standing 1.4 off the wall leaves room behind the counter. Things on it start at 0.95, the
    // counter's height.
    const Builder till = room.Wall(Side::East, 21).At({0, 0, 1.4f});
    Counter(till, {5, 0.95f, 0.7f}, kLivery, kWhite);
    for (const float x : {-1.4f, 0.6f}) Computer(till.At({x, 0.95f, 0.3f}));
    till.Box({1.8f, 0.95f, 0.35f}, {0.8f, 0.55f, 0.5f}, kRed);
    till.Sign({1.8f, 1.22f, 0.61f}, {0.7f, 0.42f}, Label("肉まん", "Hot Buns", kLamplight, kRed), Finish::LitSign);
    Framed(room.Wall(Side::East, 21), 2.1f, {3, 0.7f}, Label("いらっしゃいませ", "Welcome!", kYellow, kLivery), kWhite);
}

void DressFront(const Space& shell) {
    shell.Belt(2.55f, 0.14f, kYellow);
    // Starts at 2.69, where the yellow belt ends (2.55 + 0.14); change one and the other must
    // follow.
    shell.Belt(2.69f, 0.62f, kLivery);
    const Builder fascia = shell.Wall(Side::North, kStore.Center(0).x).Far().Object("Conbini");
    Framed(fascia.At({0, 0, 0.1f}), 3.05f, {5, 0.95f},
           Label("★ ほしぞらマート ★", "Hoshizora Mart 24h", kWhite, kLivery), kYellow, Finish::LitSign);

    const Builder front = shell.Wall(Side::North, kDoorX);
    // The leaves span 1.25 to 2.25 on either side, outside the opening's half width of 1.1, so the
    // door looks slid open and the way in stays free.
    for (const float x : {-1.75f, 1.75f}) {
        front.Box({x, 0, 0.04f}, {1, 2.25f, 0.08f}, kSteel);
        Pane(front, {x, 1.15f, 0.09f}, {0.86f, 2.05f}, true, kShelvesInterior);
    }
    Framed(front.At({-3.3f, 0, 0}), 1.5f, {0.9f, 1.25f}, Poster("おにぎりセール", "Rice Ball Sale", kGreen), kWhite);
    for (int i = 0; i < 3; ++i) Bin(front.Close().At({8.6f + 0.5f * i, 0, 0.4f}), std::array{kRed, kBlue, kGreen}[i]);
    ShopFlag(front.At({-4, 0, 2}), Banner("新発売", kRed));
    ShopFlag(front.At({7.4f, 0, 2}), Banner("アイス", kBlue));
    for (const float x : {4.6f, 5.5f}) Bicycle(front.At({x, 0, 1.3f}, 170));
    Signpost(front.At({11.6f, 0, 7}, 90).Far(), 5, {1.45f, 1.45f}, Label("★", "24h", kLivery, kYellow),
             Finish::LitSign);
}

}  // namespace

void BuildStore(const Builder& world) {
    Building store(world);
    const Space shell =
        store.Shell({kStore, kGroundY, kRoofY}, {.wall = kWhite, .trim = kSteel, .plinthHeight = 0.5f, .litShare = 1});
    // The room is the shell less 0.25 of wall. Its floor lies 5 mm above the ground, so the two do
    // not share a plane, and its ceiling is 0.3 below the roof.
    const Space room =
        store.Room("Store", {kStore.Grown(-0.25f), kGroundY + 0.005f, kRoofY - 0.3f},
                   {Rgb(0xf1f0ea), Finish::Tiles, kWhite, Paler(kLivery, 0.6f), kLivery, kWhite, 0.9f, 3});
    store.Door(room, Side::North, kDoorX, {2.2f, 2.25f});
    // The glazed stretch begins at -113.1, beyond the door's edge at -114.4, and its 7.6 hold two
    // windows of 3.5.
    store.ShopWindows(room, Side::North, {-113.1f, -105.5f}, 2, {3.5f, 1.4f});
    Furnish(room);
    store.Build();
    DressFront(shell);
    for (const float x : {-108.0f, -106.4f}) AirConditioner(world.At({x, kRoofY, 24}));
}

}  // namespace art::street
