/*
 * Furnishes a warehouse, a staff room and a principal's office, one function for each. They share
 * no state and only add fittings to the Space they receive. Positions are written as building
 * coordinates, so a room that moves needs its numbers changed too.
 */
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "school/school.h"

// The three rooms at the north end of the corridors.
namespace art::school {

using namespace palette;

void FurnishWarehouse(const Space& room) {
    // The game drops desks all over the floor, so the shelves are shallow.
    for (const float z : {71.5f, 74.3f, 77.1f})
        Shelves(room.Wall(Side::East, z), {2.6f, 2.2f, 0.36f}, Stock::Cartons, kSteel);
    // Shelves 2.6 wide stand 2.8 apart, leaving a gap of 0.2. The label is centred over that gap
    // at x = -4.5, above their height of 1.8.
    for (const float x : {-5.9f, -3.1f}) Shelves(room.Wall(Side::North, x), {2.6f, 1.8f, 0.4f}, Stock::Cartons, kSteel);
    Framed(room.Wall(Side::North, -4.5f), 2.3f, {1.8f, 0.5f}, Label("整理整頓", "Keep it tidy", kYellow, kInk), kInk);
    for (const float z : {78.9f, 79.5f, 80.2f}) TrafficCone(room.At(-0.85f, z));
    for (const float z : {72.0f, 75.4f, 78.6f}) Carton(room.At(-7.38f, z), {0.36f, 0.34f, 0.8f});
}

void FurnishStaffRoom(const Space& room) {
    // Each z gets two desks turned away from each other by half a circle, 0.72 apart, so they form
    // a facing pair.
    for (const float z : {72.9f, 74.25f, 77.7f}) {
        OfficeDesk(room.At(-2.5f, z, 90));
        OfficeDesk(room.At(-3.22f, z, 270));
    }
    OfficeDesk(room.At(-5.6f, 78.6f), kPine);
    Blackboard(room.Wall(Side::North, -4), 3.6f,
               Writing("今月の予定 This Month",
                       {"8日 入学式 Entrance ceremony", "15日 遠足 School trip", "24日 テスト Exams"}, kWhite, kNavy),
               kSteel);
    Clock(room.Wall(Side::North, -6.7f), 2.2f);
    for (const float z : {74.0f, 76.2f}) Shelves(room.Wall(Side::East, z), {2, 1.9f, 0.36f}, Stock::Books, kSteel);
    Lockers(room.Wall(Side::East, 78.6f), {2.2f, 1.35f, 0.45f}, {4, 3}, Paler(kSteel));
    Sinks(room.Wall(Side::South, -2), 2);
    PottedPlant(room.At(-1.1f, 80.2f), 1.6f);
}

void FurnishPrincipalsOffice(const Space& room) {
    // The desk is the one that carries the sword, and is placed with the other loose things.
    Rug(room.At(-4.1f, 76.2f), {4.4f, 7.4f}, Rgb(0xb23a48));
    // Crest and motto share this wall position. Both fit between the bookshelves, whose inner
    // edges are at x = -5.45 and -2.65.
    const Builder head = room.Wall(Side::North, -4);
    Framed(head, 1.45f, {1.5f, 1.1f}, Crest(Rgb(0x6a2f7a)), kYellow);
    Framed(head, 2.42f, {1.9f, 0.42f}, Label("文武両道", "", kCream, kInk), kWalnut);
    for (const float x : {-6.4f, -1.7f}) Shelves(room.Wall(Side::North, x), {1.9f, 2.2f, 0.4f}, Stock::Books, kWalnut);

    const Builder cabinet = room.Wall(Side::East, 77.4f);
    Counter(cabinet, {3, 0.95f, 0.48f}, kWalnut, kOak);
    // Trophies are placed relative to the cabinet: 0.95 is the counter's top and 0.24 half its
    // depth. Change them along with the counter.
    for (const float x : {-1.1f, -0.4f, 0.4f, 1.1f}) Trophy(cabinet.At({x, 0.95f, 0.24f}));
    Framed(cabinet, 1.95f, {1.5f, 0.9f}, Landscape(2), kYellow);

    Sofa(room.At(-1.05f, 73.4f, 270), 2.3f, Rgb(0x6b4538));
    Table(room.At(-2.3f, 73.4f), {0.7f, 0.42f, 1.4f}, kWalnut, kWalnut);
    // The pile's height repeats the table's 0.42, so the two must change together.
    BookPile(room.At(-2.3f, 73.4f).At({0, 0.42f, 0}));
    for (const float z : {70.2f, 75.2f}) PottedPlant(room.At(-0.95f, z), 1.7f);
    for (const float z : {70.1f, 73.5f, 77.0f}) Curtain(room.Wall(Side::West, z), 0.9f, 0.2f, 2.6f, Rgb(0xb23a48));
}

}  // namespace art::school
