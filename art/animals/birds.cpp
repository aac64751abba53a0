/*
 * Builds five birds, each recipe handing a Figure its body, legs, tail, wings, head and face in
 * turn, as shapes paired with coats. Body parts are placed in the animal's own space, while pieces
 * given to OnHead and Jaw use a scale on which the head's surface lies about 1 from its centre, so
 * their numbers look far larger. Paired parts such as legs and wings are described once, for the
 * side where x is positive. The helpers at the top hold the shapes and markings that several
 * recipes share.
 */
#include "animals/recipes.h"

namespace art::animals {
namespace {

constexpr Color kOrange = Rgb(0xfb9a2c);
constexpr Color kRed = Rgb(0xe8403a);

/// Folded along the right flank, from `shoulder` back to `tip`.
Shape FoldedWing(Vec3 shoulder, Vec3 tip, float height) {
    // The middle section sits 45% of the way back and is pushed out and down by shares of
    // `height`, so the wing bulges over the flank. For the chick's height of 0.032 that is 0.0096
    // out and 0.0144 down, which puts it near (0.0875, 0.109, -0.009).
    const Vec3 middle = glm::mix(shoulder, tip, 0.45f) + Vec3(0.3f, -0.45f, 0) * height;
    return Loft({{shoulder - Vec3(0, height * 0.3f, 0), height * 0.25f, height * 0.6f},
                 {middle, height * 0.3f, height},
                 {tip, height * 0.1f, height * 0.2f}},
                {.sides = 8, .steps = 2});
}

/// A short pointed bill in two halves, rooted at `y`.
void Beak(Figure& figure, float y, float width, float length, Color color) {
    // The upper half belongs to the head and the lower to the jaw, so a clip that turns the jaw
    // bone opens the bill. The lower half is narrower, starts 0.1 further down and ends 0.1
    // shorter: for the penguin the tips lie at z 1.4 and 1.3.
    figure.OnHead(Horn({{{0, y, 0.8f}, width, width * 0.6f}, {{0, y - 0.04f, 0.9f + length}, 0.03f}}, 8, 1), color);
    figure.Jaw({0, y, 0.6f},
               Horn({{{0, y - 0.1f, 0.8f}, width * 0.8f, width * 0.45f}, {{0, y - 0.12f, 0.8f + length}, 0.03f}}, 8, 1),
               color * Color(0.92f, 0.82f, 0.8f, 1));
}

Marking Blush(Color color) { return {Patch({0.68f, -0.24f, 0.65f}, {0.2f, 0.14f, 0.3f}), color}; }

}  // namespace

void Penguin(Figure& figure) {
    constexpr Color kCoat = Rgb(0x33405e);
    // A coat tries its markings from the last one back, so the yellow patch has to follow the
    // white belly it overlaps. At (0, 0.6, 0.17) both regions apply and yellow wins; in the other
    // order white would cover it there.
    figure.Body(Loft({{{0, 0.28f, 0}, 0.255f, 0.235f}, {{0, 0.42f, 0}, 0.245f, 0.225f}, {{0, 0.56f, 0}, 0.19f, 0.18f}},
                     {.sides = 16, .steps = 2, .capSteps = 4}),
                {kCoat,
                 {{Within({0, 0.34f, 0.2f}, {0.2f, 0.32f, 0.2f}), kSnow},
                  {Within({0, 0.6f, 0.17f}, {0.12f, 0.07f, 0.1f}), Rgb(0xffd966)}}});
    figure.Legs({{0.1f, 0.16f, 0.06f}, 0.05f, 0.034f, Foot::Web, kOrange}, kOrange);
    figure.Tail({{{0, 0.17f, -0.17f}, 0.09f, 0.05f}, {{0, 0.07f, -0.34f}, 0.025f, 0.012f}}, kCoat);
    // The shoulder is written twice, as the point given to the figure and as the wing's first
    // section. Change both together, or the wing no longer starts at that point.
    figure.Wings({0.19f, 0.56f, 0},
                 Loft({{{0.19f, 0.56f, 0}, 0.03f, 0.055f},
                       {{0.29f, 0.41f, 0}, 0.03f, 0.085f},
                       {{0.35f, 0.23f, 0}, 0.012f, 0.025f}},
                      {.steps = 2}),
                 kCoat);
    figure.Head({0, 0.72f, 0.02f}, 0.2f, Ellipsoid({1.03f, 0.92f, 0.98f}, 16, 10),
                {kCoat,
                 {{Patch({0.36f, 0, 0.8f}, {0.42f, 0.52f, 0.55f}), kSnow},
                  {Patch({0, -0.45f, 0.7f}, {0.66f, 0.42f, 0.55f}), kSnow},
                  Blush(kPink)}});
    figure.Eyes(24, 7, 0.19f, Rgb(0x3f6690));
    Beak(figure, -0.16f, 0.28f, 0.5f, kOrange);
}

void Chick(Figure& figure) {
    constexpr Color kDown = Rgb(0xffe04a), kDeep = Rgb(0xfcc832);
    figure.Body(Ball({0, 0.105f, -0.005f}, {0.08f, 0.072f, 0.088f}, 14), kDown);
    figure.Legs({{0.033f, 0.06f, 0}, 0.008f, 0.007f, Foot::Bird, kOrange}, kOrange);
    figure.Tail({{{0, 0.12f, -0.07f}, 0.03f, 0.022f}, {{0, 0.155f, -0.115f}, 0.006f}}, kDeep);
    figure.Wings({0.068f, 0.135f, 0.025f}, FoldedWing({0.068f, 0.135f, 0.025f}, {0.09f, 0.11f, -0.05f}, 0.032f), kDeep);
    figure.Head({0, 0.2f, 0.03f}, 0.072f, Skull({1.03f, 0.95f, 0.97f}), {kDown, {Blush(Rgb(0xffac70))}});
    figure.Eyes(28, 8, 0.2f);
    Beak(figure, -0.14f, 0.27f, 0.38f, kOrange);
    const Shape tuft = Horn({{{0, 0.85f, 0}, 0.06f}, {{0, 1.25f, 0}, 0.09f}}, 5, 1);
    // The root is brought down to the origin before the turn, so the tuft tilts about its own
    // root, and is then lifted to 0.82. Only the tilted copy is mirrored, which gives three tufts:
    // one upright and one to each side, their tips about 0.23 out.
    figure.OnHead(tuft + tuft.Move({0, -0.85f, 0}).Turn({0, 0, 35}).Move({0, 0.82f, 0}).BothSides(), kDeep);
}

void Chicken(Figure& figure) {
    constexpr Color kLeg = Rgb(0xf8c23a);
    figure.Body({{{0, 0.25f, -0.06f}, 0.105f}, {{0, 0.23f, 0}, 0.125f}, {{0, 0.24f, 0.04f}, 0.115f}}, kSnow);
    figure.Legs({{0.05f, 0.14f, 0}, 0.016f, 0.012f, Foot::Bird, kLeg}, kLeg);
    figure.Tail(
        {{{0, 0.27f, -0.12f}, 0.04f, 0.05f}, {{0, 0.39f, -0.18f}, 0.025f, 0.05f}, {{0, 0.45f, -0.25f}, 0.012f, 0.02f}},
        kSnow);
    const Shape plume = Horn(
        {{{0.02f, 0.26f, -0.12f}, 0.03f}, {{0.05f, 0.35f, -0.21f}, 0.02f, 0.04f}, {{0.07f, 0.35f, -0.29f}, 0.01f}});
    figure.OnBody(plume.BothSides(), kIvory);
    figure.Wings({0.105f, 0.29f, 0.05f}, FoldedWing({0.105f, 0.29f, 0.05f}, {0.115f, 0.25f, -0.12f}, 0.06f), kIvory);
    figure.Neck({{{0, 0.28f, 0.07f}, 0.075f}, {{0, 0.41f, 0.1f}, 0.06f}}, kSnow);
    figure.Head({0, 0.44f, 0.11f}, 0.085f, Skull({0.95f, 1, 0.98f}), kSnow);
    figure.Eyes(33, 10, 0.22f);
    Beak(figure, -0.12f, 0.28f, 0.55f, kLeg);
    // BothSides applies to the last ball alone, the wattle below the bill. The three balls of the
    // comb lie on the midline, where a mirrored copy would only double them.
    figure.OnHead(Ball({0, 1.02f, 0.48f}, {0.15f, 0.34f, 0.26f}, 7) + Ball({0, 1.2f, 0.05f}, {0.16f, 0.44f, 0.3f}, 7) +
                      Ball({0, 1.02f, -0.42f}, {0.15f, 0.36f, 0.28f}, 7) +
                      Ball({0.12f, -0.62f, 0.82f}, {0.14f, 0.3f, 0.15f}, 6).BothSides(),
                  kRed);
}

void Goose(Figure& figure) {
    figure.Body(
        {{{0, 0.24f, -0.1f}, 0.115f, 0.105f}, {{0, 0.225f, 0}, 0.14f, 0.125f}, {{0, 0.23f, 0.07f}, 0.125f, 0.12f}},
        kSnow);
    figure.Legs({{0.06f, 0.13f, 0}, 0.018f, 0.018f, Foot::Web, kOrange}, kOrange);
    figure.Tail({{{0, 0.25f, -0.16f}, 0.08f, 0.06f}, {{0, 0.29f, -0.24f}, 0.05f, 0.03f}, {{0, 0.36f, -0.29f}, 0.01f}},
                kSnow);
    figure.Wings({0.115f, 0.29f, 0.07f}, FoldedWing({0.115f, 0.29f, 0.07f}, {0.11f, 0.3f, -0.19f}, 0.065f),
                 {Rgb(0xeeeae4), {{Beyond({0, 0, -0.11f}, {0, 0, -1}), Rgb(0xc9cdd8)}}});
    figure.Neck({{{0, 0.26f, 0.12f}, 0.07f}, {{0, 0.38f, 0.165f}, 0.048f}, {{0, 0.54f, 0.15f}, 0.045f}}, kSnow);
    figure.Head({0, 0.57f, 0.17f}, 0.085f, Skull({0.95f, 0.95f, 1.05f}), {kSnow, {Blush(Rgb(0xfbc6c6))}});
    figure.Eyes(35, 14, 0.22f, Rgb(0x3f6690));
    figure.OnHead(
        Horn({{{0, -0.1f, 0.75f}, 0.42f, 0.32f}, {{0, -0.22f, 1.25f}, 0.42f, 0.15f}, {{0, -0.2f, 1.7f}, 0.36f, 0.1f}},
             10, 1),
        kOrange);
    figure.Jaw({0, -0.3f, 0.6f}, Ball({0, -0.38f, 1.1f}, {0.36f, 0.11f, 0.55f}, 8), Rgb(0xe87f22));
}

void Toucan(Figure& figure) {
    constexpr Color kPlumage = Rgb(0x302e3e), kBib = Rgb(0xfff2b0);
    figure.Body({{{0, 0.15f, -0.04f}, 0.075f}, {{0, 0.17f, 0}, 0.09f}, {{0, 0.2f, 0.03f}, 0.082f}},
                {kPlumage,
                 {{Within({0, 0.23f, 0.1f}, {0.07f, 0.085f, 0.06f}), kBib},
                  {Within({0, 0.1f, -0.1f}, {0.05f, 0.04f, 0.05f}), kRed}}});
    figure.Legs({{0.035f, 0.1f, 0}, 0.012f, 0.01f, Foot::Bird, Rgb(0x5a9ae0)}, Rgb(0x5a9ae0));
    figure.Tail(
        {{{0, 0.15f, -0.09f}, 0.03f, 0.02f}, {{0, 0.13f, -0.17f}, 0.042f, 0.013f}, {{0, 0.11f, -0.26f}, 0.048f, 0.01f}},
        {kPlumage, {{Beyond({0, 0, -0.14f}, {0, 0, 1}), kSnow}}});
    figure.Wings({0.072f, 0.225f, 0.04f}, FoldedWing({0.072f, 0.225f, 0.04f}, {0.075f, 0.17f, -0.17f}, 0.052f),
                 {kPlumage, {{Beyond({0, 0, -0.1f}, {0, 0, -1}), Rgb(0x3f5a9a)}}});
    // The bib's patch is wide enough to cross the midline, so its two mirrored halves merge into
    // one. The blue patch spans x 0.37 to 1.07 and stays a separate ring on each side, drawn over
    // the bib because it comes later.
    figure.Head({0, 0.315f, 0.055f}, 0.078f, Skull({0.95f, 0.98f, 1}),
                {kPlumage,
                 {{Patch({0.3f, -0.25f, 0.6f}, {0.85f, 0.85f, 0.8f}), kBib},
                  {Patch({0.72f, 0.2f, 0.58f}, Vec3(0.35f)), Rgb(0x58b4f0)}}});
    figure.Eyes(51, 12, 0.23f, Rgb(0x3f6690));
    // The order settles the overlaps along the bill. At y 0.55 the orange patch covers the dark
    // root, as at z 0.9, but the dark tip comes last and covers the orange from z 2.6 on.
    const Coat bill(Rgb(0xffb424), {{Beyond({0, 0, 0.98f}, {0, 0, -1}), kInk},
                                    {Patch({0, 0.55f, 1.7f}, {0.2f, 0.4f, 1.2f}), Rgb(0xf5702a)},
                                    {Beyond({0, 0, 2.6f}, {0, 0, 1}), kInk}});
    figure.OnHead(Horn({{{0, 0.1f, 0.7f}, 0.38f, 0.48f},
                        {{0, 0.16f, 1.7f}, 0.36f, 0.46f},
                        {{0, 0, 2.55f}, 0.22f, 0.3f},
                        {{0, -0.42f, 3}, 0.03f}},
                       10),
                  bill);
    figure.Jaw(
        {0, -0.3f, 0.6f},
        Horn({{{0, -0.34f, 0.7f}, 0.32f, 0.24f}, {{0, -0.32f, 1.8f}, 0.28f, 0.2f}, {{0, -0.38f, 2.75f}, 0.05f}}, 8),
        Rgb(0xf5702a));
}

}  // namespace art::animals
