/*
 * Builds the school's entrance: an outer shell with a gabled portal, and the hall inside it. The
 * shell comes first, then the hall, whose walls receive the door and windows, and the furniture
 * last. Outside and inside are placed separately and line up only because both use the same door
 * position.
 */
#include "architecture/ground.h"
#include "architecture/joinery.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "school/school.h"

namespace art::school {
namespace {

using namespace palette;

constexpr float kRoofY = 3.2f;
// The middle of the hall, which runs from z = 21.25 to 31.75. Portal, doorway, glass doors, rug
// and welcome sign all take their place from it.
constexpr float kDoorZ = 26.5f;
constexpr Vec2 kDoor{4, 2.3f};

/// The game lets chickens out at the origin of the marker's parent, which must therefore be in the open.
void ChickenLocker(const Builder& at) {
    constexpr Color kEnamel = Rgb(0x8fb8c9);
    // The panels all lie behind this origin, at z = -0.15 or less, which leaves the origin itself
    // in front of the cabinet. Shift the panels forward and the chickens would start inside it.
    const Builder locker = at.Object("LockerEternal");
    locker.Object("LockerEternalHit", Volume::On({0, 0, -0.3f}, {0.7f, 1.8f, 0.5f}), Touch::Trigger);
    locker.Box({0, 0, -0.62f}, {0.8f, 1.9f, 0.04f}, Darker(kEnamel, 0.5f));
    locker.Box({0, 1.9f, -0.4f}, {0.88f, 0.04f, 0.5f}, kEnamel);
    for (const float x : {-0.42f, 0.42f}) locker.Box({x, 0, -0.4f}, {0.04f, 1.9f, 0.5f}, kEnamel);
    // The origin is the hinge. The door's box is offset by half its width, so the angle swings it
    // about its edge and not its middle.
    const Builder door = locker.At({0.44f, 0, -0.15f}, -25);
    door.Box({0.4f, 0.04f, 0}, {0.8f, 1.84f, 0.03f}, kEnamel);
    door.Sign({0.4f, 1.4f, 0.02f}, {0.6f, 0.3f}, Label("コケコッコー", "Cluck!", kYellow, kWalnut));
    locker.Add(Torus(0.17f, 0.07f, 8, 4).Move({0, 0.06f, -0.38f}).Paint(kYellow));
    locker.Add(Ellipsoid({0.06f, 0.08f, 0.06f}, 6).Move({0, 0.1f, -0.38f}).Paint(kWhite));
}

void FurnishHall(const Space& hall) {
    constexpr Vec3 kShoeRack{2.6f, 1.6f, 0.36f};
    for (const float x : {-14.2f, -11.4f}) {
        Cubbies(hall.Wall(Side::South, x), kShoeRack, {7, 5}, kPine);
        Cubbies(hall.Wall(Side::North, x + 0.6f), kShoeRack, {7, 5}, kPine);
    }
    // Two racks share each point and face opposite ways, so they stand back to back.
    for (const Vec2 row : {Vec2(-16, 22.9f), Vec2(-9.6f, 22.9f), Vec2(-14.2f, 29.7f)}) {
        for (const float yawDeg : {90, 270}) {
            const Builder rack = hall.At(row.x, row.y, yawDeg);
            Cubbies(rack, kShoeRack, {7, 5}, kPine);
            // The planks match the rack's width of 2.6 and start at 0.4, just beyond its depth of
            // 0.36.
            rack.Floor({-1.3f, 1.3f, 0.4f, 1}, 0.02f, kOak, Finish::Planks);
        }
    }
    ChickenLocker(hall.At(-16, 31.1f, 180));
    Rug(hall.At(-17.6f, kDoorZ), {1.8f, 3.6f}, kTeal);
    for (const float z : {22.6f, 30.6f}) PottedPlant(hall.At(-8.3f, z), 1.7f);
    Framed(hall.Wall(Side::East, kDoorZ), 3.1f, {4.6f, 0.75f},
           Label("入学おめでとう", "Welcome to our school!", kBlush, kRed), kWhite);
    for (const float x : {-15, -11}) Bunting(hall.Floor(), {x, 3.5f, 21.3f}, {x, 3.5f, 31.7f});
}

/// A gabled front that stands proud of the wall, with the clock, the school's name and a canopy.
void Portal(const Builder& at) {
    constexpr float kHalfM = 2.9f, kEavesM = 4.5f, kPeakM = 5.5f, kProudM = 0.3f, kLintelM = 2.45f;
    const Builder far = at.Far();
    for (const float side : {-1, 1}) {
        // The pillars cover 2.1 to 2.9 on either side, which leaves 4.2 clear for the door of 4.
        const Vec3 base(side * (kHalfM - 0.4f), 0, kProudM / 2), size(0.8f, kLintelM, kProudM);
        far.Box(base, size, kBrick, Finish::Bricks);
        far.Solid(base, size);
        at.Box({base.x, 1.75f, kProudM + 0.07f}, {0.2f, 0.32f, 0.14f}, kLamplight, Finish::Glow);
    }
    // The gable runs from z = -0.2 to 0.3: its back is sunk into the wall and its front is flush
    // with the pillars.
    far.Add(Extrude({{-kHalfM, kLintelM}, {kHalfM, kLintelM}, {kHalfM, kEavesM}, {0, kPeakM}, {-kHalfM, kEavesM}},
                    kProudM + 0.2f)
                .Flat()
                .Move({0, 0, kProudM / 2 - 0.1f})
                .Paint(kBrick),
            Finish::Bricks);
    // One half of the roof, mirrored afterwards. The gable falls 1 over 2.9, so 0.4 of overhang
    // drops it a further 0.14, which keeps the underside in line with the brick.
    far.Add(
        Extrude({{0, kPeakM}, {kHalfM + 0.4f, kEavesM - 0.14f}, {kHalfM + 0.4f, kEavesM + 0.08f}, {0, kPeakM + 0.22f}},
                1)
            .Flat()
            .Move({0, 0, 0.2f})
            .Paint(kTeal)
            .BothSides());
    // Collision follows the gable's depth but stops at the eaves; the triangle above has none.
    far.Solid({0, kLintelM, 0.05f}, {2 * kHalfM, kEavesM - kLintelM, 0.5f});

    // Moves the origin to the portal's front, so canopy, sign and clock are not buried in the
    // brick.
    const Builder face = at.At({0, 0, kProudM});
    face.SoftBox({0, kLintelM, 0.45f}, {2 * kHalfM + 0.3f, 0.16f, 1.1f}, kWhite, 0.05f);
    Framed(face, 3.15f, {3.7f, 0.72f}, Label("さくら坂高等学校", "Sakurazaka High School", kWhite, kNavy), kTeal,
           Finish::LitSign);
    Clock(face, 4.28f, 0.6f, kWhite);
}

void OpenGlassDoor(const Builder& at) {
    at.Box({0, 0, 0.03f}, {0.9f, kDoor.y, 0.05f}, kTeal);
    Pane(at, {0, 1.3f, 0.06f}, {0.7f, 1.7f}, true);
}

}  // namespace

void BuildEntrance(Building& school) {
    const Space shell = school.Shell({kEntranceBlock, kGroundY, kRoofY}, kWalls);
    shell.Belt(shell.Height() - 0.3f, 0.34f, kTeal);
    Portal(shell.Wall(Side::West, kDoorZ));

    const Space hall =
        school.Room("Entrance hall", {{-18.75f, -7.75f, 21.25f, 31.75f}, kGroundFloorY, kGroundFloorY + 3.8f},
                    {Rgb(0xe6cdb4), Finish::Checks});
    school.Door(hall, Side::West, kDoorZ, kDoor);
    school.ShopWindow(hall, Side::West, 22.4f, {1.4f, 1.4f}, 1.1f);
    for (const float z : {22.4f, 30.6f}) school.ShopWindow(hall, Side::West, z, {1.4f, 0.6f}, 2.9f);
    for (const Side side : {Side::North, Side::South}) school.Windows(hall, side, {-15, -8.4f}, 2, {2.4f, 1.1f}, 2.1f);
    // An open leaf is 0.9 wide and centred 2.56 from the door's middle, so it starts at 2.11, just
    // clear of the opening's edge at 2.
    for (const float side : {-1, 1}) OpenGlassDoor(hall.Wall(Side::West, kDoorZ + side * 2.56f));
    FurnishHall(hall);
}

}  // namespace art::school
