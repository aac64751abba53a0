/*
 * Models the cafeteria's dishes from simple solids and writes them out as one set of props. Each
 * dish function stacks coloured parts upward from y = 0, and OnPlate lifts those that are served
 * on a plate. Colour is set on a part before it is joined to others, so that a mark by height
 * touches that part alone. BakeFood calls each dish once.
 */
#include "people/groups.h"
#include "people/prop.h"

// The cafeteria's dishes, larger than life so that they read from across the room. Each stands on its origin.
namespace art::people {
namespace {

constexpr Color kWhite = Rgb(0xffffff), kCream = Rgb(0xfff6e3), kCrust = Rgb(0xe3a455), kBerry = Rgb(0xe8384a);
constexpr Color kChocolate = Rgb(0x6b3f2a), kPink = Rgb(0xffa3c0), kYolk = Rgb(0xffc52e), kLeaf = Rgb(0x6cc04a);
// Serves both as the plate's inner surface and as the lift of the dish, so the two cannot drift
// apart.
constexpr float kPlateTopY = 0.012f;

Shape OnPlate(const Shape& dish) {
    const Shape plate =
        Lathe({{0, 0}, {0.12f, 0}, {0.18f, 0.026f}, {0.165f, 0.026f}, {0.125f, kPlateTopY}, {0, kPlateTopY}}, 16);
    // Only the rim, at 0.026, rises above the mark. The dish is added afterwards, or its upper
    // parts would turn blue as well.
    return plate.Mark(Above(0.0245f), Rgb(0x7fb8e8)) + dish.Move({0, kPlateTopY, 0});
}

// Takes the heights of both faces, so a stack has no gaps when one layer's `toY` is the next one's
// `fromY`.
Shape Layer(float radius, float fromY, float toY, Color color) {
    return Cylinder(radius, toY - fromY, 14).Move({0, fromY, 0}).Paint(color);
}

Shape Strawberry() { return Lathe({{0, 0}, {0.02f, 0.008f}, {0.017f, 0.028f}, {0, 0.046f}}, 6, 180).Paint(kBerry); }

Shape Cake() {
    const Color sponge = Rgb(0xf7d98a);
    return OnPlate(Layer(0.11f, 0, 0.035f, sponge) + Layer(0.112f, 0.035f, 0.052f, kPink) +
                   Layer(0.11f, 0.052f, 0.085f, sponge) + Layer(0.115f, 0.085f, 0.11f, kCream) +
                   Strawberry().Move({0.075f, 0.108f, 0}).Around(6) +
                   Cone(0.02f, 0.03f, 6).Move({0.07f, 0.11f, 0.04f}).Around(6).Paint(kWhite));
}

Shape Doughnuts() {
    const auto doughnut = [](Color icing) {
        // The icing is marked while the ring still lies flat at the origin, so it stays on the
        // ring's own upper side after the tilt.
        return Torus(0.056f, 0.029f, 12, 6).Paint(kCrust).Mark(Above(0.004f), icing);
    };
    const Shape sprinkles = Box({0.016f, 0.005f, 0.005f}).Turn({0, 40, 0}).Move({0.055f, 0.028f, 0}).Around(8);
    return OnPlate(doughnut(kChocolate).Move({-0.05f, 0.028f, -0.02f}) +
                   (doughnut(kPink) + sprinkles).Turn({0, 0, -28}).Move({0.05f, 0.06f, 0.02f}));
}

Shape HamAndEgg() {
    return OnPlate(Layer(0.07f, 0, 0.008f, Rgb(0xf59a9a)).Move({0.055f, 0, 0.035f}) +
                   Layer(0.07f, 0, 0.012f, Rgb(0xf7adad)).Move({0.05f, 0, -0.04f}) +
                   Ellipsoid({0.085f, 0.014f, 0.075f}, 12, 4).Move({-0.03f, 0.014f, 0}).Paint(kCream) +
                   Ellipsoid({0.034f, 0.024f, 0.034f}, 10, 4).Move({-0.03f, 0.026f, 0}).Paint(kYolk) +
                   Sphere(0.022f, 6).Move({-0.06f, 0.022f, -0.1f}).Paint(kLeaf) +
                   Sphere(0.02f, 6).Move({-0.02f, 0.02f, -0.115f}).Paint(kBerry));
}

Shape Hamburger() {
    const Shape bun = Lathe({{0, 0}, {0.108f, 0}, {0.104f, 0.03f}, {0.07f, 0.062f}, {0, 0.075f}}, 14).Paint(kCrust);
    const Shape seeds = Ellipsoid({0.008f, 0.003f, 0.004f}, 4, 2).Paint(kCream).Move({0.05f, 0.068f, 0}).Around(7);
    // Each part starts where the one below ends: cheese from 0.062 to 0.07, tomato to 0.086,
    // lettuce to 0.096, then the bun. The square cheese reaches 0.127 at its corners, past the
    // patty's 0.11.
    return Layer(0.102f, 0, 0.032f, kCrust) + Layer(0.11f, 0.032f, 0.062f, kChocolate) +
           Box({0.18f, 0.008f, 0.18f}).Move({0, 0.066f, 0}).Paint(kYolk) + Layer(0.1f, 0.07f, 0.086f, kBerry) +
           Extrude(Star(9, 0.128f, 0.1f), 0.01f).Turn({90, 0, 0}).Move({0, 0.091f, 0}).Paint(kLeaf) +
           (bun + seeds).Move({0, 0.096f, 0});
}

Shape Sundae() {
    // The outline returns to the axis at 0.14, which closes the top. The lower scoops reach down
    // to 0.11 and so sit sunk in it.
    const Shape glass =
        Lathe({{0, 0}, {0.06f, 0}, {0.012f, 0.018f}, {0.014f, 0.05f}, {0.07f, 0.09f}, {0.092f, 0.14f}, {0, 0.14f}})
            .Paint(Rgb(0xbfe6f7));
    const auto scoop = [](Vec3 center, Color color) { return Sphere(0.05f, 8).Move(center).Paint(color); };
    return glass + scoop({0.04f, 0.16f, 0}, kPink) + scoop({-0.04f, 0.16f, 0}, Rgb(0xa8e6c4)) +
           scoop({0, 0.22f, 0}, kCream) + Sphere(0.017f, 6).Move({0, 0.28f, 0}).Paint(kBerry) +
           Rod({-0.02f, 0.18f, -0.03f}, {-0.08f, 0.3f, -0.05f}, 0.009f).Paint(kCrust);
}

Shape MilkCarton() {
    const Color blue = Rgb(0x4a94e0);
    // As deep as its outline is wide, 0.12, so the carton is square from above.
    const Shape carton = Extrude({{-0.06f, 0},
                                  {0.06f, 0},
                                  {0.06f, 0.2f},
                                  {0.005f, 0.245f},
                                  {0.005f, 0.27f},
                                  {-0.005f, 0.27f},
                                  {-0.005f, 0.245f},
                                  {-0.06f, 0.2f}},
                                 0.12f);
    const Outline drop = RoundCorners({{0, 0.05f}, {-0.036f, -0.012f}, {0, -0.04f}, {0.036f, -0.012f}}, 0.02f);
    return carton.Mark(Above(0.2f), blue).Mark(Below(0.045f), blue) +
           Extrude(drop, 0.124f).Move({0, 0.12f, 0}).Around(4).Paint(blue);
}

Shape Waffle() {
    // Five bars from z = -0.088 to 0.088, centred on the waffle and 12 mm higher than its base.
    const Shape ridges =
        Box({0.19f, 0.036f, 0.014f}).Move({0, 0.018f, -0.088f}).Repeat(5, {0, 0, 0.044f}).Paint(kCrust);
    return OnPlate(Box({0.18f, 0.024f, 0.18f}).Move({0, 0.012f, 0}).Paint(Rgb(0xbf7c38)) + ridges +
                   ridges.Turn({0, 90, 0}).Scale({1, 0.98f, 1}) +
                   Cone(0.04f, 0.055f, 8).Move({0, 0.034f, 0}).Paint(kCream) +
                   Strawberry().Move({0.052f, 0.034f, 0.03f}));
}

}  // namespace

// The paths are the props' own names and need not match the functions: Sundae goes out as
// IceCream.
void BakeFood(const Output& output) {
    WriteProps(output, "food",
               {
                   {"Prefab/Food/Cake", Cake()},
                   {"Prefab/Food/Donuts", Doughnuts()},
                   {"Prefab/Food/HamEgg", HamAndEgg()},
                   {"Prefab/Food/Hambuger", Hamburger()},
                   {"Prefab/Food/IceCream", Sundae()},
                   {"Prefab/Food/Milk", MilkCarton()},
                   {"Prefab/Food/Waffle", Waffle()},
               });
}

}  // namespace art::people
