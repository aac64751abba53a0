/*
 * Furnishes the smaller rooms, one function per kind of room, from shared furniture and a few
 * pieces built here. Each function anchors things in two ways: room.At takes site coordinates,
 * while room.Wall takes a side and a position along it, which is z for west and east walls and x
 * for north and south ones. Pieces then go into the local frame of the returned Builder, where z
 * leads away from the wall.
 */
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "university/university.h"

// The offices, and the rooms off the east corridor.
namespace art::university {
namespace {

using namespace palette;

void VaultingBox(const Builder& at) {
    // Tiers are 0.17 apart but 0.16 high, which leaves a 0.01 seam between them. Widths shrink
    // from 0.85 to 0.85 - 0.08 * 4 = 0.53, and the top tier ends at 0.84, just under the pad at
    // 0.85.
    for (int tier = 0; tier < 5; ++tier) {
        at.Box({0, 0.17f * tier, 0}, {0.85f - 0.08f * tier, 0.16f, 1.1f}, kPine);
        at.Plate({0, 0.17f * tier + 0.08f, 0.555f}, {0.2f, 0.05f}, kWalnut);
    }
    at.SoftBox({0, 0.85f, 0}, {0.48f, 0.16f, 1.1f}, kWhite, 0.06f);
    // One box, with a width between those of the widest and narrowest tiers, is the solid for the
    // whole stack.
    at.Solid({0, 0, 0}, {0.75f, 1, 1.1f});
}

Artwork Hearts() {
    return {"hearts", [](Painter& painter, float width) {
                Backdrop(painter, width, Rgb(0x3d2160));
                // Seeding from the width ties the pattern to the shape of the sheet, not to the
                // place where it hangs.
                Dice dice(Vec3(width, 1, 0));
                for (float x = 14; x < width - 8; x += 17) {
                    const Vec2 tip{x, dice.Between(40, 92)};
                    const float size = dice.Between(18, 32);
                    // The outline leaves the tip, runs up one side to this notch and comes back
                    // down the other, so both curves have to use the same mirrored offsets. With a
                    // tip at y 40 and size 20, the notch is at y 40 - 14 = 26.
                    const Vec2 notch = tip - Vec2(0, size * 0.7f);
                    painter.Fill(
                        Path(tip)
                            .CurveTo(tip + Vec2(-size, -size * 0.7f), tip + Vec2(-size * 0.3f, -size * 1.3f), notch)
                            .CurveTo(tip + Vec2(size * 0.3f, -size * 1.3f), tip + Vec2(size, -size * 0.7f), tip),
                        dice.Chance(0.5f) ? kPink : Rgb(0xd45cf0));
                }
            }};
}

}  // namespace

void FurnishCouncilRoom(const Space& room) {
    const Builder front = room.Wall(Side::West, 134);
    Blackboard(front, 3.6f,
               Writing("生徒会 Student Council", {"議題：学園祭", "Agenda: the school festival"}, kWhite, kNavy),
               kSteel);
    Framed(front, 3.05f, {3.6f, 0.7f}, Label("みんなが主役", "Everyone is a star", kRed, kWhite), kYellow);
    const Builder table = room.At(-99, 134.2f);
    Table(table, {2.8f, 0.72f, 1.3f}, kOak, kWalnut);
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        Chair(table.At({x, 0, -0.9f}), kRed);
        Chair(table.At({x, 0, 0.9f}, 180), kRed);
        // The z of x * 0.3 puts the piles at -0.27, 0 and 0.27, a slant across the table instead
        // of a straight row.
        BookPile(table.At({x, 0.72f, x * 0.3f}));
    }
    const Builder cabinet = room.Wall(Side::North, -98);
    Counter(cabinet, {4.4f, 0.95f, 0.45f}, kPine, kOak);
    for (const float x : {-1.4f, -0.8f}) Trophy(cabinet.At({x, 0.95f, 0.22f}));
    cabinet.Box({1, 0.95f, 0.22f}, {0.6f, 0.36f, 0.36f}, kWhite);
    // The white box reaches z 0.22 + 0.18 = 0.40, so a label at 0.41 sits just in front of its
    // face.
    cabinet.Sign({1, 1.13f, 0.41f}, {0.52f, 0.26f}, Label("目安箱", "Ideas"));
    Shelves(room.Wall(Side::East, 135.6f), {3, 2.2f, 0.35f}, Stock::Books);
    Bunting(room.Floor(), {-101.9f, 3.8f, 131}, {-93.6f, 3.8f, 137});
}

void FurnishDirectorsOffice(const Space& room) {
    Rug(room.At(-91.75f, 133.2f), {1.8f, 5}, Rgb(0x2f6b57));
    const Builder desk = room.At(-92.3f, 136.9f, 180);
    Counter(desk, {1.7f, 0.78f, 0.75f}, kWalnut, Rgb(0x2f6b57));
    Framed(desk.At({0, 0, 0.62f}), 0.9f, {0.5f, 0.16f}, Label("理事長", "Director", kInk, kYellow), kYellow);
    BookPile(desk.At({0.6f, 0.78f, 0.3f}));
    Sofa(room.At(-92.3f, 137.45f, 180), 0.95f, kInk);
    Shelves(room.Wall(Side::West, 134.4f), {2.6f, 2.6f, 0.28f}, Stock::Books, kWalnut);
    Framed(room.Wall(Side::East, 134.8f), 2.1f, {1.6f, 1.1f}, Landscape(2), kYellow);
    Framed(room.Wall(Side::North, -91.75f), 3.45f, {1.9f, 0.42f}, Label("温故知新", "", kCream, kInk), kWalnut);
    PottedPlant(room.At(-90.5f, 131), 1.8f);
}

void FurnishStudentAffairs(const Space& room) {
    const Builder counter = room.At(-86, 135.2f, 90);
    Counter(counter, {5.4f, 0.85f, 0.6f}, kSky, kWhite);
    const Artwork windows[] = {Label("証明書", "Certificates"), Label("学生課", "Student Affairs", kBlue, kWhite),
                               Label("落とし物", "Lost Property")};
    // x steps through -1.8, 0 and 1.8, giving each window a third of the 5.4 counter. A fourth
    // label would land at 3.6, past the end of the counter.
    for (float x = -1.8f; const Artwork& window : windows) {
        Framed(counter.At({x, 0, 0.3f}), 2.45f, {1.4f, 0.5f}, window, kSteel, Finish::LitSign);
        // The sign is centred at 2.45 and is 0.5 high, so the rod starts at its top edge, 2.7, and
        // runs up to the ceiling.
        counter.Bar({x, 2.7f, 0.32f}, {x, room.Height(), 0.32f}, 0.015f, kSteel);
        BookPile(counter.At({x + 0.4f, 0.85f, 0.3f}));
        Stool(counter.At({x, 0, 1}), kBlue);
        x += 1.8f;
    }
    for (const float z : {133.6f, 136.0f}) OfficeDesk(room.At(-87.6f, z, 90));
    Lockers(room.Wall(Side::West, 135.6f), {4, 1.9f, 0.45f}, {6, 4}, Paler(kSteel));
    Shelves(room.Wall(Side::West, 131.8f), {2.6f, 1.9f, 0.4f}, Stock::Books, kSteel);
    Clock(room.Wall(Side::West, 134), 3.2f, 0.28f);
    Sofa(room.At(-82, 137.55f, 180), 2.4f, kOrange);
    Framed(room.Wall(Side::East, 135), 1.8f, {3, 1.1f}, Notices());
    PottedPlant(room.At(-79.6f, 137.5f), 1.8f);
}

void FurnishGymStore(const Space& room) {
    VaultingBox(room.At(-77.4f, 117.5f, 90));
    const Builder rack = room.Wall(Side::West, 115.6f);
    for (int level = 0; level < 3; ++level) {
        const float y = 0.3f + 0.55f * level;
        rack.Box({0, y, 0.22f}, {2.2f, 0.04f, 0.44f}, kSlate);
        // A ball of radius 0.16 resting on a board 0.04 thick has its centre at y + 0.2. Five
        // balls 0.42 apart span 1.68, so starting at -0.84 centres the row. The colour array has
        // one entry per level and must grow with the number of levels.
        rack.Add(Sphere(0.16f, 7)
                     .Repeat(5, {0.42f, 0, 0})
                     .Move({-0.84f, y + 0.2f, 0.22f})
                     .Paint(std::array{kOrange, kWhite, kYellow}[level]));
    }
    for (const float x : {-1.1f, 1.1f}) rack.Box({x, 0, 0.22f}, {0.05f, 1.8f, 0.44f}, kSlate);
    rack.Solid({0, 0, 0.22f}, {2.2f, 1.8f, 0.44f});
    const Builder mats = room.Wall(Side::South, -75);
    // Odd mats shift by 0.04 so the edges do not line up. Four mats of 0.15 make the 0.6 height
    // used for the solid.
    for (int i = 0; i < 4; ++i)
        mats.SoftBox({0.04f * (i % 2), 0.15f * i, 0.48f}, {2, 0.15f, 0.9f}, i % 2 ? kBlue : kWhite, 0.05f);
    mats.Solid({0, 0, 0.48f}, {2, 0.6f, 0.9f});
    for (const float x : {-73.2f, -72.7f}) TrafficCone(room.At(x, 114.6f));
    for (int i = 0; i < 4; ++i) {
        // Hoops hang 0.5 apart but are nearly 0.9 across, so neighbours overlap. Moving each one
        // 0.03 further from the wall keeps them out of a single plane.
        room.Wall(Side::North, -75.8f + 0.5f * i)
            .Add(
                Torus(0.42f, 0.022f, 14, 3).Turn({90, 0, 0}).Move({0, 1.6f, 0.04f + 0.03f * i}).Paint(kBrights[i * 2]));
    }
}

// Takes its z positions from the plan but keeps fixed x positions, so it suits rooms that differ
// in depth and share the same west and east walls.
void FurnishChangingRoom(const Space& room, Color color) {
    const Area plan = room.Plan();
    const float middle = plan.Center(0).z;
    // The lockers are centred and 0.9 shorter than the room, which leaves 0.45 free at each end.
    Lockers(room.Wall(Side::West, middle), {plan.Depth() - 0.9f, 1.9f, 0.4f}, {6, 2}, color);
    Lockers(room.Wall(Side::North, -74.6f), {4.4f, 1.9f, 0.38f}, {9, 1}, color);
    Bench(room.At(-75.4f, plan.south + 0.3f), 3, kPine);
    Mirror(room.Wall(Side::South, -72.7f), 1.3f, {0.7f, 1.6f});
    for (int i = 0; i < 4; ++i)
        room.Wall(Side::South, -76.4f + 0.65f * i)
            .SoftBox({0, 1.25f, 0.05f}, {0.36f, 0.6f, 0.06f}, kBrights[i * 2 + 1]);
    Rug(room.At(-74.6f, middle), {3, 1.3f}, color);
    Clock(room.Wall(Side::West, middle), 2.5f);
}

void FurnishRestroom(const Space& room, Color color) {
    const Area plan = room.Plan();
    const Builder stalls = room.Wall(Side::West, plan.Center(0).z);
    // The stalls are one closed block along the whole wall, and the solid fills the same volume.
    // The doors are just panels on its front face at z 0.4.
    stalls.Box({0, 0, 0.2f}, {plan.Depth(), 2.2f, 0.4f}, kWhite);
    stalls.Solid({0, 0, 0.2f}, {plan.Depth(), 2.2f, 0.4f});
    // Three doors of 0.9 at a spacing of 1.2 span 3.3, so the room has to be at least that deep.
    for (const float x : {-1.2f, 0.0f, 1.2f}) {
        stalls.Box({x, 0.15f, 0.42f}, {0.9f, 1.9f, 0.04f}, color);
        stalls.Sign({x, 1.6f, 0.45f}, {0.36f, 0.24f}, Label("WC", ""));
        stalls.Box({x - 0.33f, 1, 0.46f}, {0.05f, 0.16f, 0.04f}, kSlate);
    }
    const Builder basins = room.Wall(Side::North, -74);
    Sinks(basins, 3, color);
    for (const float x : {-0.75f, 0.0f, 0.75f}) Mirror(basins.At({x, 0, 0}), 1.7f, {0.55f, 0.75f});
    Framed(room.Wall(Side::South, -75), 1.9f, {0.6f, 0.85f}, Poster("手をあらおう", "Wash your hands", kBlue), kWhite);
    Bin(room.At(-72.4f, plan.north - 0.3f), kSteel);
}

void FurnishMysteriousRoom(const Space& room) {
    Framed(room.Wall(Side::West, 116), 2, {3, 1.3f}, Hearts(), kInk, Finish::LitSign);
    Framed(room.Wall(Side::North, -74.6f), 2, {3, 1.3f}, Hearts(), kInk, Finish::LitSign);
    Framed(room.Wall(Side::South, -75.6f), 2, {2, 0.7f}, Label("だいすき♡", "Love Love Love", kInk, kPink), kPink,
           Finish::LitSign);
    for (const float z : {114.6f, 117.5f}) {
        const Builder stand = room.At(-77.6f, z);
        // The profile is a list of radius and height pairs: a foot of 0.18 that narrows to a pole
        // of 0.025 and ends at height 1.1.
        stand.Add(Lathe({{0.18f, 0}, {0.025f, 0.1f}, {0.025f, 1.1f}}, 5).Paint(kInk));
        PaperLantern(stand, 1.3f, Rgb(0xd45cf0));
    }

    // The game takes the door away once the purple bag has been found.
    const Builder door =
        room.At(-71, 116.5f, 90).Middle().Object("Door07aNazonoKobeya", Volume::On({0, 0, 0}, {1.4f, 2.2f, 0.16f}));
    // Panel, sign and knob all go through the door's own builder, so they belong to the named
    // object. A part added through the room instead would not go away with the door.
    door.Box({0, 0, 0}, {1.4f, 2.2f, 0.1f}, Rgb(0x5c3585));
    door.Sign({0, 1.5f, 0.06f}, {1, 0.5f}, Label("紫のカバンが鍵", "The purple bag is the key", kInk, kPink));
    door.Add(Sphere(0.06f, 6).Move({0.5f, 1, 0.1f}).Paint(kYellow));
}

}  // namespace art::university
