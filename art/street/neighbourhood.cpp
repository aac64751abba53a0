/*
 * Places closed houses and trees around the street at fixed spots. BuildNeighbourhood moves the
 * origin to kGroundY once, and House then works from the middle of its own footprint, with size
 * and colours drawn from dice. Walls, roof and windows go through the Far builder, while the
 * plinth, door and hedge go through the plain one.
 */
#include "architecture/ground.h"
#include "architecture/joinery.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "street/street.h"

// The neighbours' houses, which cannot be entered.
namespace art::street {
namespace {

using namespace palette;

constexpr Color kWallColors[] = {kCream, kWhite, Rgb(0xf6dcc0), Rgb(0xdfe9ee), Rgb(0xe6eed6)};
constexpr Color kRoofColors[] = {kSlate, kBrick, Rgb(0x5a7fb0), Rgb(0x5c9483), kWalnut};

/// Two storeys, with the door towards +z.
void House(const Builder& at) {
    Dice dice = at.Roll();
    // Braces evaluate left to right, so width is drawn before depth, then wall, then roof; a draw
    // added in between shifts the ones after it.
    const Vec3 size{dice.Between(8, 10), 5.4f, dice.Between(6.5f, 7.5f)};
    const Color wall = dice.Pick(kWallColors), roof = dice.Pick(kRoofColors);
    const Builder far = at.Far();
    far.Box({0, 0, 0}, size, wall);
    far.Solid({0, 0, 0}, size);
    far.Occluder(Volume::On({0, 0, 0}, size));
    GableRoof(far.At({0, size.y, 0}), {size.x, 2, size.z}, roof, wall);
    at.Box({0, 0, 0}, {size.x + 0.1f, 0.5f, size.z + 0.1f}, kStone);

    for (const float yawDeg : {0, 90, 180, 270}) {
        const bool isGable = yawDeg == 90 || yawDeg == 270;
        // Turn about the middle first, then step out to the wall: a house 9 wide and 7 deep gives
        // 4.5 at 90 and 270 degrees, and 3.5 at 0 and 180.
        const Builder face = far.At({0, 0, 0}, yawDeg).At({0, 0, (isGable ? size.x : size.z) / 2});
        // The lower spot at x = 2 is left out because the door stands there on the front; the
        // other sides go without it too.
        for (const Vec2 spot : {Vec2(-2, 1), {-2, 3.5f}, {2, 3.5f}})
            WindowFromWithout(face.At({spot.x, spot.y, 0}), {1.7f, 1.2f}, kWhite);
    }
    const Builder door = at.At({2, 0, size.z / 2});
    door.Box({0, 0, 0.05f}, {1.1f, 2.2f, 0.1f}, kWalnut);
    door.Add(Box({2.2f, 0.1f, 1.1f}).Turn({15, 0, 0}).Move({0, 2.55f, 0.5f}).Paint(roof));
    door.Box({0.85f, 1.7f, 0.08f}, {0.18f, 0.26f, 0.14f}, kLamplight, Finish::Glow);
    // The hedge ends at x = 0.6, which leaves the door, 1.45 to 2.55, open to the street.
    Hedge(at, {{-size.x / 2, size.z / 2 + 1.6f}, {0.6f, size.z / 2 + 1.6f}}, 0.9f);
}

}  // namespace

void BuildNeighbourhood(const Builder& world) {
    const Builder level = world.At({0, kGroundY, 0});
    for (const float x : {-104, -118, -132, -146, -160, -174, -188, -204}) House(level.At({x, 0, -2}));
    for (const float x : {-161, -174}) House(level.At({x, 0, 16}));
    House(level.At({-206, 0, 53}, 90));
    House(level.At({-88, 0, -3}));
    for (const Vec2 at :
         {Vec2(-78.8f, 14), {-100.5f, 14}, {-126, 12}, {-188, 14}, {-155, 26}, {-170, 26}, {-214, 8}, {-196, 46}}) {
        ShadeTree(level.At({at.x, 0, at.y}));
    }
    for (const float z : {-5, 5, 15}) PineTree(level.At({-53, 0, z}));
}

}  // namespace art::street
