/*
 * Builds the headgear from lathed profiles and a few simple solids, and returns it already in
 * place on the head. Dome, Brim, Peak, Badge and Crest work in a space whose origin is the middle
 * of the rim, and Worn then tilts and lifts the finished hat, so it has to come last. SpaceHelmet
 * and ClownWig skip Worn and place their parts from the head's centre.
 */
#include "people/hats.h"

#include "people/figure/trimmings.h"

namespace art::people {
namespace {

constexpr float kRimRadius = 0.195f;
constexpr int kSides = 14;
constexpr Color kSteel = Rgb(0xc9d2dc);

/// A hat is made with its rim round the origin, and worn pushed back so that the fringe shows.
Shape Worn(const Shape& hat) { return hat.Turn({-12, 0, 0}).Move(kHeadCenter + Vec3(0, 0.058f, -0.008f)); }

// The profile scales with `radius` and `height`, and its first point forms a narrow underside to
// the rim. `radius` must therefore be more than 0.14.
Shape Dome(float height, Color color, float radius = kRimRadius) {
    return Plain(Lathe({{0.14f, 0},
                        {radius, 0},
                        {radius * 0.94f, height * 0.42f},
                        {radius * 0.72f, height * 0.76f},
                        {radius * 0.38f, height * 0.95f},
                        {0, height}},
                       kSides),
                 color);
}

// The inner edges, 0.17 and 0.18, lie inside a dome of 0.195, so the joint is hidden. `droop`
// lowers just the outer edge.
Shape Brim(float radius, float droop, Color color) {
    return Plain(Lathe({{0.17f, 0}, {radius, -droop}, {radius, 0.01f - droop}, {0.18f, 0.02f}}, kSides), color);
}

// The centre is inside the rim, so the rear half disappears into the hat and about `reach` shows
// in front.
Shape Peak(float reach, Color color) {
    return Plain(Ellipsoid({0.15f, 0.012f, reach}, 10, 2).Turn({10, 0, 0}).Move({0, 0, 0.165f}), color);
}

Shape Badge(float y, float z) { return Plain(Extrude(Star(5, 0.036f, 0.02f), 0.012f).Move({0, y, z}), kGold); }

// `height` must be more than the dome's for the ridge to stand out, as 0.182 does over 0.165 on
// the hard hat.
Shape Crest(float height, Color color) {
    return Plain(Ellipsoid({0.032f, height, kRimRadius}, 8, 6).Keep(Above(0.02f)), color);
}

}  // namespace

Shape BaseballCap(Color crown, Color peak, float turnDeg) {
    const Shape button = Plain(Sphere(0.016f, 5, 3).Move({0, 0.15f, 0}), peak);
    // The turn comes before Worn, so a cap worn backwards still tilts the same way on the head.
    return Worn((Dome(0.15f, crown) + Peak(0.13f, peak) + button).Turn({0, turnDeg, 0}));
}

Shape PoliceCap() {
    // The band ends where the crown starts, at radius 0.19 and height 0.05, so no gap opens
    // between the colours.
    const Shape band = Lathe({{0.14f, 0}, {kRimRadius, 0}, {0.19f, 0.05f}}, kSides);
    const Shape crown = Lathe({{0.19f, 0.05f}, {0.228f, 0.11f}, {0.2f, 0.14f}, {0, 0.15f}}, kSides);
    return Worn(Plain(band, kWhite) + Plain(crown, kNavy) + Peak(0.1f, kCharcoal) + Badge(0.082f, 0.22f));
}

Shape HardHat(Color color) {
    const Shape cross = Plain(Box({0.06f, 0.018f, 0.01f}) + Box({0.018f, 0.06f, 0.01f}), Rgb(0x2f9e5c));
    return Worn(Dome(0.165f, color) + Brim(0.222f, 0.008f, color) + Peak(0.095f, color) +
                Crest(0.182f, Darker(color, 0.9f)) + cross.Turn({-14, 0, 0}).Move({0, 0.06f, 0.192f}));
}

Shape FireHelmet() {
    const Color red = Rgb(0xe0413c);
    // Stretching and then shifting the brim keeps its front at about 0.24 while the back reaches
    // 0.30, to cover the neck.
    return Worn(Dome(0.17f, red) + Brim(0.24f, 0.03f, red).Scale({1, 1, 1.14f}).Move({0, 0, -0.03f}) +
                Crest(0.2f, kGold) + Badge(0.075f, 0.2f));
}

Shape ArmyHelmet(Color color) {
    const Shape strap = Plain(Lathe({{0.212f, 0.016f}, {0.205f, 0.044f}}, kSides), Darker(color, 0.6f));
    return Worn(Dome(0.165f, color, 0.21f) + Brim(0.226f, 0.028f, color) + strap);
}

Shape ChefsHat() {
    const Shape band = Lathe({{0.14f, 0}, {kRimRadius, 0}, {0.17f, 0.11f}}, kSides);
    // The five lobes just touch the axis, so the ellipsoid added below fills the dip between them.
    const Shape puff = Ellipsoid({0.11f, 0.085f, 0.11f}, 7, 4).Move({0.11f, 0.165f, 0}).Around(5);
    return Worn(Plain(band + puff + Ellipsoid({0.12f, 0.07f, 0.12f}, 7, 3).Move({0, 0.21f, 0}), kWhite));
}

Shape SpaceHelmet(Color trim) {
    // The profile is closed at the bottom and open at the top. The quarter turn at the end brings
    // the opening round to the face, and the copy turned inside out is the navy lining seen
    // through it.
    const Shape shell = Lathe(
        {{0, -0.235f}, {0.12f, -0.205f}, {0.2f, -0.125f}, {0.235f, 0}, {0.218f, 0.085f}, {0.18f, 0.135f}}, kSides);
    const Shape globe = Plain(shell, kWhite) + Plain(shell.InsideOut(), kNavy) +
                        Plain(Torus(0.18f, 0.018f, kSides, 4).Move({0, 0.135f, 0}), trim);
    const Shape earpiece = Plain(Cylinder(0.055f, 0.035f, 8).Turn({0, 0, -90}).Move({0.222f, 0, 0}), trim);
    const Shape aerial = Plain(Rod({0.245f, 0.04f, 0}, {0.26f, 0.22f, -0.02f}, 0.005f, 4), kSteel) +
                         Plain(Sphere(0.016f, 5, 3).Move({0.26f, 0.22f, -0.02f}), trim);
    return (globe.Turn({90, 0, 0}) + earpiece.BothSides() + aerial).Move(kHeadCenter + Vec3(0, 0.005f, 0));
}

Shape ClownWig() {
    constexpr Color kColors[] = {Rgb(0x4fc3f7), Rgb(0x7ed957), Rgb(0xffd23f), Rgb(0xb27bea)};
    Shape wig;
    for (int i = 0; i < 4; ++i) {
        // The curls stand at 72, 103, 134 and 165 degrees from the front, up and down by turns,
        // and are mirrored. Nothing starts nearer than 72, which leaves the face free.
        const Shape curl = Sphere(0.082f, 7, 5).Move({0, i % 2 ? -0.02f : 0.045f, 0.17f}).Turn({0, 72 + 31.0f * i, 0});
        wig += Plain(curl, kColors[i]).BothSides().Move(kHeadCenter);
    }
    const Shape cone =
        Plain(Cone(0.085f, 0.19f, 8), kColors[3]) + Plain(Sphere(0.028f, 6, 3).Move({0, 0.19f, 0}), kColors[2]);
    const Shape nose = Plain(Sphere(0.028f, 8, 4).Move(kHeadCenter + Vec3(0, -0.075f, 0.155f)), Rgb(0xee3b3b));
    return wig + cone.Move({0, 0.15f, 0}).Turn({0, 0, 14}).Move(kHeadCenter) + nose;
}

Shape Headband(Color color) {
    return Worn(Plain(Lathe({{0.16f, -0.01f}, {0.194f, -0.008f}, {0.183f, 0.03f}, {0.15f, 0.032f}}, kSides), color));
}

Shape HeadMirror() {
    const Shape disc = Plain(Cylinder(0.05f, 0.012f, 10), kSteel) + Plain(Cylinder(0.014f, 0.016f, 6), kCharcoal);
    // The headband has been through Worn already, so the disc goes through it separately to get
    // the same tilt. The last turn moves it off the middle of the forehead.
    return Headband(kCharcoal) + Worn(disc.Turn({78, 0, 0}).Move({0, 0.03f, 0.19f}).Turn({0, -22, 0}));
}

}  // namespace art::people
