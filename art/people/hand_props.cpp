/*
 * Models the things a figure can hold and writes them as one group of props. Fan, Leek, Dumplings,
 * BubbleTea and BaseballBat each return an upright shape, and InFist turns a shape to lie in the
 * hand and cancels the mount that the game will add. BakeHandProps pairs shapes with mounts and
 * passes them to WriteProps.
 */
#include "people/groups.h"
#include "people/prop.h"

// Each is made upright, facing +z, with the place where it is gripped at the origin.
namespace art::people {
namespace {

constexpr Color kWhite = Rgb(0xffffff), kBamboo = Rgb(0xe3c68a);

/// Puts the grip in the right fist, given where the game mounts the prop on the hand's anchor.
Shape InFist(const Shape& prop, const Pose& mount) {
    // The first turn lays the upright prop along +z, and the second swings it 28 degrees towards
    // +x.
    const Shape held = prop.Turn({90, 0, 0}).Turn({0, 28, 0}).Move({0.024f, -0.032f, 0});
    // The mount times its own inverse leaves `held`, so the prop ends up in the fist wherever the
    // mount is. The mount's scale must not be zero, and the dumplings' 0.00895 makes the stored
    // shape about 112 times larger.
    return held.Transform(glm::inverse(mount.Matrix()));
}

Shape Fan(Color color) {
    const auto bothFaces = [](const Outline& outline, float depth) {
        return Extrude(outline, depth).Move({0, 0.21f, 0});
    };
    // Each layer is smaller but thicker than the one under it, 0.006, 0.009, 0.013 and 0.016, so
    // it shows on both faces of the fan.
    const Shape paper = bothFaces(Oval({0.135f, 0.122f}, 16), 0.006f).Paint(kWhite) +
                        bothFaces(Oval({0.124f, 0.111f}, 16), 0.009f).Paint(color);
    const Shape petal = Extrude(Oval({0.02f, 0.03f}, 6), 0.013f).Move({0, 0.036f, 0});
    Shape blossom = Extrude(Oval(Vec2(0.014f), 6), 0.016f).Paint(Rgb(0xffd94a));
    for (int i = 0; i < 5; ++i) blossom += petal.Turn({0, 0, 72.0f * i});
    return paper + blossom.Move({0, 0.22f, 0}) +
           BoxBetween({-0.011f, -0.06f, -0.008f}, {0.011f, 0.13f, 0.008f}).Paint(kBamboo);
}

Shape Leek() {
    // White up to a height of 0.2, green from 0.42, and half and half at 0.31. It is applied to
    // the joined shape, so stalk and leaves change colour together.
    const auto shade = [](Vec3 point) {
        return glm::mix(Rgb(0xfbfbee), Rgb(0x3fa548), glm::smoothstep(0.2f, 0.42f, point.y));
    };
    const auto leaf = [](float lean, float height) {
        // Starts at 0.32, inside the stalk that ends at 0.35, which hides the joint.
        return Loft({{{0, 0.32f, 0}, 0.017f}, {{lean * 0.35f, 0.44f, 0}, 0.019f}, {{lean, height, 0}, 0.013f}},
                    {.sides = 6, .end = Cap::Flat});
    };
    const Shape stalk = Loft({{{0, -0.1f, 0}, 0.024f}, {{0, 0.2f, 0}, 0.021f}, {{0, 0.35f, 0}, 0.023f}});
    return (stalk + leaf(0.1f, 0.62f) + leaf(-0.08f, 0.66f) + leaf(0.01f, 0.56f)).Paint(shade);
}

Shape Dumplings() {
    Shape skewer = Cylinder(0.006f, 0.37f, 5).Move({0, -0.06f, 0}).Paint(kBamboo);
    float y = 0.11f;
    for (const Color color : {Rgb(0x9fd67a), Rgb(0xfffaf0), Rgb(0xffa9c4)}) {
        skewer += Sphere(0.042f, 10).Move({0, y, 0}).Paint(color);
        // Less than a ball's width of 0.084, so neighbours sink into each other a little.
        y += 0.076f;
    }
    return skewer;
}

Shape BubbleTea() {
    // At 0.038 from the axis, a pearl reaches 0.049 and bulges through the cup's wall, which is
    // about 0.043 there. Inside the wall it would not be seen.
    const Shape pearl = Sphere(0.011f, 5, 3).Paint(Rgb(0x3a2622));
    const Shape cup =
        Cone(0.042f, 0.16f, 12, 0.056f).Paint(Rgb(0xe0b98c)) +
        Lathe({{0.05f, 0.158f}, {0.061f, 0.158f}, {0.06f, 0.17f}, {0.036f, 0.188f}, {0, 0.192f}}).Paint(kWhite) +
        Rod({0, 0.18f, 0}, {0.016f, 0.28f, 0}, 0.009f).Paint(Rgb(0xff6f9c)) +
        pearl.Move({0.038f, 0.014f, 0}).Around(9) + pearl.Move({0.038f, 0.036f, 0.012f}).Around(7);
    return cup.Move({0, -0.09f, 0});
}

Shape BaseballBat() {
    // The profile gives radius and height, and starts and ends at radius 0 so that both ends are
    // closed.
    return Lathe({{0, -0.08f},
                  {0.026f, -0.075f},
                  {0.016f, -0.055f},
                  {0.017f, 0.16f},
                  {0.036f, 0.46f},
                  {0.037f, 0.68f},
                  {0, 0.7f}},
                 10)
        .Paint(Rgb(0xdcae72))
        .Mark(Below(0.12f), Rgb(0x3f4052));
}

}  // namespace

void BakeHandProps(const Output& output) {
    // These must match the mounts in the game. A change here alone would move the prop out of the
    // fist.
    const Pose fanMount{{-0.08995f, -0.04f, 0.03f}, Euler({0, -121.26f, 0})};
    const Pose leekMount{{0.39808f, 0.33399f, -0.24899f}, Euler({-107.816f, -13.652f, -55.049f})};
    const Pose dumplingMount{{-0.213f, -0.135f, 0.046f}, Euler({-237.727f, 64.955f, 129.628f}), Vec3(0.00895f)};
    WriteProps(output, "hand_props",
               {
                   {"Prefab/uchiwa", InFist(Fan(Rgb(0xe8434b)), fanMount)},
                   {"Prefab/uchiwablue", InFist(Fan(Rgb(0x3f86e0)), fanMount)},
                   {"Prefab/Negi", InFist(Leek(), leekMount)},
                   {"Prefab/Dango", InFist(Dumplings(), dumplingMount)},
                   {"Prefab/TapiocaDrink", BubbleTea(), false},
                   {"baseballbat", InFist(BaseballBat(), {}), false},
               });
}

}  // namespace art::people
