/*
 * Builds the music room's instruments, the piano's bench and the stands out of painted solids.
 * Drum, Stand and Cymbal make the pieces that the drum kit repeats, and the guitar borrows Stand
 * as well. Each instrument is put together from parts, given its box and then fixed or made
 * steady; parts of the piano added after FitBox, such as the raised lid, stay out of the box.
 */
#include "props/recipes.h"

namespace art::props {
namespace {

/// Lying on the origin with its skin up.
Shape Drum(float radius, float depth) {
    // The hoop overhangs the shell by 5% and folds inwards over the skin, which lies 0.015 below
    // its upper edge. Callers who rest a drum on something have to count with the hoop's radius
    // and not the shell's.
    const Shape hoop =
        Lathe({{radius * 1.05f, -0.015f}, {radius * 1.05f, 0.015f}, {radius * 0.95f, 0.015f}}, 12).Paint(kSteel);
    const Shape skin = Polygon(Oval(Vec2(radius))).Turn({-90, 0, 0}).Paint(kCream);
    const Shape end = (hoop + skin).Move({0, depth / 2, 0});
    return Lathe({{radius, -depth / 2}, {radius, depth / 2}}, 12).Paint(kRed) + end + end.Scale({1, -1, 1});
}

// Only x and z of the top move the stand; its y sets the pole's length, so the feet stay on the
// floor. The pole starts at 0.2, and the top has to be higher than that.
Shape Stand(Vec3 top) {
    const Shape tripod =
        Rod({0, 0.22f, 0}, {0, 0, 0.2f}, 0.012f, 3).Around(3) + Rod({0, 0.2f, 0}, {0, top.y, 0}, 0.014f, 4);
    return tripod.Move({top.x, 0, top.z}).Paint(kSteel);
}

Shape Cymbal(Vec3 top, float radius) {
    return Stand(top) + Cone(radius, 0.04f, 12).Turn({-12, 0, 0}).Move(top).Paint(kYellow);
}

}  // namespace

// The keyboard starts at the origin, and the pianist sits on its -z side.
void Piano(Prop& prop) {
    const Outline plan = RoundCorners(
        {{-0.72f, 0.2f}, {0.72f, 0.2f}, {0.72f, 0.85f}, {0.1f, 1.1f}, {0, 1.75f}, {-0.72f, 1.75f}}, 0.22f, 3);
    // The plan is drawn in x and y, and the turn lays it flat so that its y becomes z. Case,
    // soundboard and lid share it, which keeps their outlines alike.
    const auto board = [&](float depth, float bevel) { return Extrude(plan, depth, bevel).Turn({90, 0, 0}); };
    prop.Add((board(0.3f, 0.02f).Move({0, 0.8f, 0}) + BoxBetween({-0.72f, 0.62f, 0}, {0.72f, 0.72f, 0.42f}) +
              BoxBetween({-0.72f, 0.72f, 0.18f}, {0.72f, 0.94f, 0.42f}) +
              BoxBetween({0.66f, 0.72f, 0}, {0.72f, 0.8f, 0.18f}).BothSides())
                 .Paint(kInk));
    for (const Vec3 foot : {Vec3(-0.6f, 0, 0.3f), Vec3(0.6f, 0, 0.3f), Vec3(-0.36f, 0, 1.5f)}) {
        prop.Add(Cone(0.04f, 0.66f, 6, 0.075f).Move(foot).Paint(kInk).Mark(Below(0.07f), kYellow));
    }
    prop.FitBox();
    prop.Add(board(0.01f, 0).Scale({0.86f, 1, 0.78f}).Move({-0.03f, 0.955f, 0.28f}).Paint(kOak));
    // The lid opens about its left edge: that edge is moved to x = 0, turned by 30 degrees and
    // moved back. At x = 0.4 the lid is 1.12 * tan 30 = 0.65 above its hinge, about 1.62 high,
    // which is where the prop rod ends.
    prop.Add(board(0.035f, 0).Move({0.72f, 0, 0}).Turn({0, 0, 30}).Move({-0.72f, 0.97f, 0.04f}).Paint(kInk) +
             Rod({0.6f, 0.95f, 0.7f}, {0.4f, 1.61f, 0.7f}, 0.014f, 4).Paint(kInk));
    prop.Add(Box({0.44f, 0.26f, 0.012f}).Turn({14, 0, 0}).Move({0, 1.06f, 0.22f}).Paint(kWhite));

    constexpr int kKeys = 21;
    constexpr float kKeyWidth = 1.32f / kKeys;
    for (int key = 0; key < kKeys; ++key) {
        const float x = -0.66f + key * kKeyWidth;
        prop.Add(BoxBetween({x + 0.003f, 0.72f, 0.005f}, {x + kKeyWidth - 0.003f, 0.75f, 0.18f}).Paint(kWhite));
        // A black key sits on the boundary to the left of its white key. Leaving out boundaries 0
        // and 3 of every seven gives groups of two and three.
        if (key % 7 != 0 && key % 7 != 3) prop.Add(Box({0.032f, 0.025f, 0.1f}).Move({x, 0.76f, 0.13f}).Paint(kInk));
    }
    prop.MakeFixture();
}

// The game seats the pianist a little ahead of the origin, so that is where the bench stands.
void PianoBench(Prop& prop) {
    const Shape legs = Cone(0.025f, 0.36f, 5, 0.04f).Move({0.3f, 0, 0.12f}).BothSides().Around(2);
    const Shape bench = Slab({-0.38f, 0.37f, -0.19f}, {0.38f, 0.45f, 0.19f}, 0.04f).Paint(kRed) +
                        (legs + Box({0.74f, 0.06f, 0.36f}).Move({0, 0.35f, 0})).Paint(kInk);
    // The shift comes last because the legs are mirrored and turned about the origin.
    prop.Add(bench.Move({0.12f, 0, 0.38f}));
    prop.FitBox();
    prop.MakeSteady(2);
    prop.Root().tag = "NotFusion";
}

// The drummer sits 0.2 behind the origin, which the collider leaves free.
void DrumKit(Prop& prop) {
    // Turned to face along z, with its centre at the hoop's radius, 0.32 * 1.05 = 0.336, so that
    // it rests on the floor. The front skin is then at 0.92, and the star lies 0.01 before it.
    prop.Add(Drum(0.32f, 0.4f).Turn({90, 0, 0}).Move({0, 0.335f, 0.72f}));
    prop.Add(Polygon(Star(5, 0.2f, 0.09f)).Move({0, 0.335f, 0.93f}).Paint(kBlue));
    prop.Add(Drum(0.15f, 0.17f).Turn({-22, 0, 0}).Move({0.17f, 0.78f, 0.62f}).BothSides());
    // The stand ends 0.02 above the drum's underside at 0.56, so no gap shows; the next drum is
    // held the same way.
    prop.Add(Drum(0.19f, 0.12f).Move({-0.45f, 0.62f, 0.36f}) + Stand({-0.45f, 0.58f, 0.36f}));
    prop.Add(Drum(0.21f, 0.34f).Move({0.54f, 0.45f, 0.38f}) + Stand({0.54f, 0.3f, 0.38f}));
    prop.Add(Cymbal({-0.62f, 1.1f, 0.75f}, 0.24f) + Cymbal({0.64f, 1.2f, 0.8f}, 0.27f));
    prop.Add(Stand({-0.06f, 0.38f, -0.19f}) + Cylinder(0.18f, 0.07f, 10).Move({-0.06f, 0.37f, -0.19f}).Paint(kInk));
    // The bounds are given by hand because a fitted box would take in the stool at z = -0.19.
    prop.FitBox({-0.78f, 0, 0.25f}, {0.8f, 1.1f, 0.98f});
    prop.MakeFixture();
}

void Guitar(Prop& prop) {
    const Outline body = RoundCorners({{-0.22f, 0},
                                       {0.22f, 0},
                                       {0.22f, 0.2f},
                                       {0.1f, 0.28f},
                                       {0.2f, 0.54f},
                                       {0.04f, 0.42f},
                                       {-0.04f, 0.42f},
                                       {-0.18f, 0.48f},
                                       {-0.1f, 0.28f},
                                       {-0.22f, 0.2f}},
                                      0.1f);
    Shape guitar = Extrude(body, 0.05f).Paint(kRed);
    guitar += Extrude(Oval({0.085f, 0.14f}, 10), 0.058f).Move({0, 0.24f, 0}).Paint(kWhite);
    guitar += Box({0.09f, 0.025f, 0.07f}).Move({0, 0.15f, 0}).Repeat(3, {0, 0.075f, 0}).Paint(kInk);
    guitar += Box({0.055f, 0.56f, 0.04f}).Move({0, 0.64f, 0.015f}).Paint(kWalnut);
    // Layered from the neck's face at 0.035: the frets lie at 0.037 and the strings at 0.04, so
    // the strings pass over the frets.
    guitar += Quad({0.055f, 0.006f}).Move({0, 0.42f, 0.037f}).Repeat(8, {0, 0.065f, 0}).Paint(kSteel);
    guitar += Quad({0.003f, 0.8f}).Move({-0.018f, 0.55f, 0.04f}).Repeat(4, {0.012f, 0, 0}).Paint(kWhite);
    guitar += RoundedBox({0.09f, 0.17f, 0.03f}, 0.015f).Move({0, 1, 0.01f}).Paint(kPine);
    guitar += Box({0.14f, 0.018f, 0.012f}).Move({0, 0.955f, 0.01f}).Repeat(3, {0, 0.045f, 0}).Paint(kSteel);
    // Built upright on the origin, then leaned back as a whole towards the stand. At the pole's
    // top, 0.6 high, the middle of the body is about 0.04 in front of it, so a change of angle or
    // offset can push the guitar through the pole.
    prop.Add(guitar.Turn({-10, 0, 0}).Move({0, 0.16f, 0.12f}));
    prop.Add(Stand({0, 0.6f, 0}) + Rod({0, 0.2f, 0}, {0.12f, 0.14f, 0.17f}, 0.014f, 4).BothSides().Paint(kSteel));
    prop.FitBox();
    prop.MakeSteady(1);
}

}  // namespace art::props
