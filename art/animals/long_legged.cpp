/*
 * Builds five tall hoofed or padded animals by adding painted shapes to a Figure, with y up and
 * the head toward positive z. Each recipe goes from body through legs, tail and neck to head and
 * ears. Body, leg, tail and neck numbers share one space, so neighboring parts must overlap at
 * matching coordinates. Head parts are measured from the head's center in units of its radius, and
 * so keep their proportions when the head is moved or resized. Four recipes get their head from
 * LongFace, while Deer assembles its own.
 */
#include "animals/recipes.h"

namespace art::animals {
namespace {

// Shared by Horse, Deer and Giraffe; Zebra has ink hooves and Camel has paws in its shag color.
constexpr Color kHoof = Rgb(0x4d3d3a);

/// A skull that runs on into a long muzzle, with a smile and nostrils.
void LongFace(Figure& figure, Vec3 center, float radius, float length, const Coat& coat, Color nostril,
              float pitchDeg) {
    // Only the second and third sections stretch with length; their widths stay fixed. A length of
    // 1.15 puts the sections at z -0.05, 0.6325 and 1.15, so a longer muzzle looks slimmer as
    // well.
    const Shape skull = Loft({{{0, 0, -0.05f}, 0.85f, 0.92f},
                              {{0, -0.14f, length * 0.55f}, 0.66f, 0.68f},
                              {{0, -0.27f, length}, 0.62f, 0.58f}},
                             {.sides = 12, .steps = 2});
    figure.Head(center, radius, skull, coat, pitchDeg);
    figure.Eyes(50, 26, 0.25f);
    // Dots and lines are given as x and y with no depth, and on the positive x side alone.
    figure.Dots({0.27f, -0.05f}, {0.08f, 0.11f}, nostril);
    figure.Lines({{0, -0.46f}, {0.3f, -0.45f}, {0.52f, -0.36f}}, 0.04f, nostril);
}

// The half-space ahead of z, used to color the tip of a muzzle. On a head, z is in head units and
// has to stay close to the length given to LongFace: 1.12 against 1.15 for Horse, 0.95 against
// 1.05 for Camel. Change one and the other needs changing too.
Field FrontOf(float z) { return Beyond({0, 0, z}, {0, 0, 1}); }

}  // namespace

void Horse(Figure& figure) {
    constexpr Color kFur = Rgb(0xb56c38), kMane = Rgb(0x52321f);
    figure.Body({{{0, 1.18f, -0.42f}, 0.37f, 0.39f}, {{0, 1.14f, 0}, 0.36f, 0.38f}, {{0, 1.17f, 0.34f}, 0.35f, 0.4f}},
                kFur);
    const Coat leg(kFur, {{Below(0.34f), kSnow}});
    // The front pair sits at positive z, and the hind pair below at negative z with a thicker
    // upper leg, 0.21 against 0.16.
    figure.Legs({{0.2f, 1, 0.42f}, 0.16f, 0.092f, Foot::Hoof, kHoof}, leg);
    figure.Legs({{0.2f, 1.03f, -0.48f}, 0.21f, 0.092f, Foot::Hoof, kHoof}, leg);
    figure.Tail({{{0, 1.4f, -0.7f}, 0.06f},
                 {{0, 1.36f, -0.95f}, 0.12f},
                 {{0, 0.95f, -1.06f}, 0.15f},
                 {{0, 0.5f, -1.06f}, 0.02f}},
                kMane);
    // The neck starts inside the chest and ends just short of the head's center, 1.88 against 1.94
    // in y and 0.8 against 0.88 in z, which buries both joints. Moving the head means moving this
    // end with it.
    figure.Neck({{{0, 1.28f, 0.46f}, 0.24f, 0.29f}, {{0, 1.88f, 0.8f}, 0.18f, 0.21f}}, kFur);
    // The mane uses the same coordinates as the neck and climbs along its rear side, so it has to
    // follow any change to the neck.
    figure.OnNeck(Loft({{{0, 1.53f, 0.2f}, 0.06f},
                        {{0, 1.76f, 0.36f}, 0.1f, 0.14f},
                        {{0, 2.02f, 0.54f}, 0.1f, 0.15f},
                        {{0, 2.18f, 0.74f}, 0.09f}},
                       {.sides = 6, .steps = 2}),
                  kMane);
    LongFace(figure, {0, 1.94f, 0.88f}, 0.3f, 1.15f,
             {kFur, {{Patch({0, 0.55f, 0.8f}, {0.17f, 0.5f, 0.65f}), kSnow}, {FrontOf(1.12f), Rgb(0xf0d2b0)}}}, kMane,
             22);
    // The forelock starts behind the top of the skull and narrows to 0.03 over the brow, in head
    // units.
    figure.OnHead(Horn({{{0, 0.85f, -0.4f}, 0.25f}, {{0, 0.98f, 0.1f}, 0.3f, 0.2f}, {{0, 0.72f, 0.62f}, 0.03f}}),
                  kMane);
    figure.Ears({{0.46f, 0.66f, -0.3f}, {-18, 15, -14}, {0.44f, 0.75f}, EarTip::Leaf, kFur, kMane});
}

void Zebra(Figure& figure) {
    const Coat leg(kSnow, {{Stripes({0, 0.15f, 0}, 0.42f), kInk}});
    // The stripe direction leans from y toward z about as the neck does, so the bands run across
    // it. The crest is given this same coat to let them carry on into the mane.
    const Coat neck(kSnow, {{Stripes({0, 0.13f, 0.075f}, 0.45f, 0.04f), kInk}});
    // Both keeps the stripes to where the two fields overlap. The middle of the body reaches down
    // to about 1.09 - 0.42 = 0.67, so the belly stays white up to 0.76.
    figure.Body({{{0, 1.12f, -0.38f}, 0.39f, 0.41f}, {{0, 1.09f, 0}, 0.4f, 0.42f}, {{0, 1.12f, 0.3f}, 0.36f, 0.4f}},
                {kSnow, {{Both(Stripes({0, -0.03f, 0.18f}, 0.46f), Above(0.76f)), kInk}}});
    figure.Legs({{0.2f, 0.92f, 0.38f}, 0.16f, 0.09f, Foot::Hoof, kInk}, leg);
    figure.Legs({{0.21f, 0.95f, -0.44f}, 0.21f, 0.09f, Foot::Hoof, kInk}, leg);
    // The tail swells from 0.035 to 0.085 near its end, and the ink below 0.95 turns that swelling
    // into a dark tuft. With adds the mark for this use and leaves the leg coat as it was.
    figure.Tail({{{0, 1.34f, -0.68f}, 0.045f},
                 {{0, 1.24f, -0.87f}, 0.035f},
                 {{0, 0.98f, -0.92f}, 0.035f},
                 {{0, 0.84f, -0.92f}, 0.085f},
                 {{0, 0.6f, -0.92f}, 0.012f}},
                leg.With(Below(0.95f), kInk));
    figure.Neck({{{0, 1.22f, 0.42f}, 0.25f, 0.29f}, {{0, 1.72f, 0.74f}, 0.19f, 0.22f}}, neck);
    figure.OnNeck(
        Loft({{{0, 1.46f, 0.18f}, 0.04f, 0.1f}, {{0, 1.8f, 0.42f}, 0.05f, 0.17f}, {{0, 2.07f, 0.68f}, 0.05f, 0.16f}},
             {.sides = 6, .steps = 2}),
        neck);
    LongFace(figure, {0, 1.78f, 0.82f}, 0.3f, 1,
             {kSnow, {{Stripes({0, 0.1f, 0.36f}, 0.4f, 0.05f), kInk}, {FrontOf(0.98f), Rgb(0x57505c)}}}, kInk, 20);
    figure.Ears({{0.48f, 0.64f, -0.25f}, {-15, 15, -20}, {0.55f, 0.8f}, EarTip::Leaf, kSnow, kInk});
}

void Deer(Figure& figure) {
    constexpr Color kFur = Rgb(0xd18c48), kAntler = Rgb(0xecd6a8);
    // Later marks cover earlier ones. The spots are held above 0.58 to keep them off the flanks
    // and the ivory belly, and the white rump comes last.
    figure.Body({{{0, 0.58f, -0.2f}, 0.16f, 0.17f}, {{0, 0.56f, 0}, 0.16f, 0.17f}, {{0, 0.58f, 0.16f}, 0.15f, 0.17f}},
                {kFur,
                 {{Below(0.47f), kIvory},
                  {Both(Spots(0.085f, 0.3f), Above(0.58f)), kSnow},
                  {Within({0, 0.55f, -0.37f}, {0.1f, 0.13f, 0.1f}), kSnow}}});
    figure.Legs({{0.09f, 0.52f, 0.18f}, 0.066f, 0.031f, Foot::Hoof, kHoof}, kFur);
    figure.Legs({{0.09f, 0.53f, -0.22f}, 0.088f, 0.031f, Foot::Hoof, kHoof}, kFur);
    figure.Tail({{{0, 0.66f, -0.32f}, 0.03f}, {{0, 0.71f, -0.39f}, 0.045f}, {{0, 0.78f, -0.44f}, 0.008f}}, kSnow);
    figure.Neck({{{0, 0.62f, 0.21f}, 0.105f}, {{0, 0.92f, 0.32f}, 0.075f}},
                {kFur, {{Beyond({0, 0.62f, 0.27f}, {0, -0.3f, 1}), kIvory}}});
    figure.Head({0, 0.97f, 0.36f}, 0.165f, Skull({0.95f, 0.9f, 0.95f}), {kFur, {{Below(-0.35f), kIvory}}}, 6);
    figure.Eyes(35, 12, 0.24f);
    // The muzzle begins inside the skull and carries its own coat. Its ivory edge at -0.32 roughly
    // continues the skull's at -0.35, so adjust the two together.
    figure.OnHead(Horn({{{0, -0.26f, 0.5f}, 0.5f, 0.45f}, {{0, -0.32f, 1.15f}, 0.28f, 0.26f}}, 8, 1),
                  {kFur, {{Below(-0.32f), kIvory}}});
    figure.OnHead(Ball({0, -0.2f, 1.38f}, {0.17f, 0.13f, 0.12f}, 6), kInk);
    // One antler on the positive x side: a beam and three tines, each rooted on or close to the
    // beam. The second tine starts exactly at the beam's middle point, so bending the beam means
    // moving the roots too. BothSides then adds the mirrored antler.
    const Shape antler =
        Horn({{{0.32f, 0.7f, 0}, 0.11f}, {{0.8f, 1.45f, -0.2f}, 0.1f}, {{0.85f, 2.45f, -0.2f}, 0.05f}}, 5) +
        Horn({{{0.55f, 1.12f, -0.1f}, 0.09f}, {{0.4f, 1.62f, 0.4f}, 0.045f}}, 5, 1) +
        Horn({{{0.8f, 1.45f, -0.2f}, 0.09f}, {{1.45f, 1.9f, -0.35f}, 0.045f}}, 5, 1) +
        Horn({{{0.86f, 1.85f, -0.2f}, 0.08f}, {{0.4f, 2.25f, -0.05f}, 0.04f}}, 5, 1);
    figure.OnHead(antler.BothSides(), kAntler);
    figure.Ears({{0.72f, 0.45f, -0.15f}, {0, 5, -62}, {0.58f, 0.95f}, EarTip::Leaf, kFur, kIvory});
}

void Camel(Figure& figure) {
    constexpr Color kFur = Rgb(0xe0b070), kShag = Rgb(0xb07c44);
    // The blanket is two regions around one center. The larger yellow one is painted first, and
    // the red one covers all but a border of 0.06 in y and 0.07 in z. In the opposite order the
    // red would vanish.
    figure.Body({{{0, 1.2f, -0.42f}, 0.35f}, {{0, 1.19f, 0}, 0.39f}, {{0, 1.2f, 0.34f}, 0.35f}},
                {kFur,
                 {{Within({0, 1.55f, -0.04f}, {0.6f, 0.46f, 0.4f}), Rgb(0xf6c437)},
                  {Within({0, 1.55f, -0.04f}, {0.6f, 0.4f, 0.33f}), Rgb(0xd8433c)}}});
    // The humps rise from inside the back, near the two end sections of the body. They have their
    // own coat, so the blanket's colors do not spread onto them.
    for (const float z : {-0.42f, 0.3f}) {
        figure.OnBody(Horn({{{0, 1.36f, z}, 0.27f, 0.3f}, {{0, 1.76f, z}, 0.17f}}, 10, 1),
                      {kFur, {{Ragged(Above(1.78f), 0.02f, 0.12f), kShag}}});
    }
    figure.Legs({{0.2f, 1.05f, 0.4f}, 0.14f, 0.085f, Foot::Paw, kShag}, kFur);
    figure.Legs({{0.2f, 1.05f, -0.48f}, 0.17f, 0.085f, Foot::Paw, kShag}, kFur);
    figure.Tail({{{0, 1.32f, -0.72f}, 0.035f}, {{0, 1.16f, -0.85f}, 0.03f}, {{0, 0.9f, -0.86f}, 0.06f}}, kShag);
    // The neck first runs forward almost level, from z 0.55 to 0.9, and then climbs to y 1.92,
    // which gives the low curve before the head.
    figure.Neck(
        {{{0, 1.2f, 0.55f}, 0.21f}, {{0, 1.24f, 0.9f}, 0.18f}, {{0, 1.55f, 1.08f}, 0.15f}, {{0, 1.92f, 1.08f}, 0.14f}},
        kFur);
    LongFace(figure, {0, 2, 1.12f}, 0.26f, 1.05f, {kFur, {{FrontOf(0.95f), Rgb(0xf5dcae)}}}, Rgb(0x74502c), 2);
    figure.OnHead(Ball({0, 0.85f, -0.1f}, {0.42f, 0.28f, 0.45f}, 7), kShag);
    figure.Ears({{0.68f, 0.42f, -0.35f}, {0, 15, -60}, {0.38f, 0.52f}, EarTip::Leaf, kFur, kShag});
}

void Giraffe(Figure& figure) {
    constexpr Color kFur = Rgb(0xfbdc86), kPatch = Rgb(0xc4712e), kDark = Rgb(0x7a4424);
    const Coat patched(kFur, {{Cells(0.22f, 0.04f), kPatch}});
    figure.Body({{{0, 1.3f, -0.3f}, 0.28f, 0.3f}, {{0, 1.35f, 0}, 0.31f, 0.33f}, {{0, 1.43f, 0.22f}, 0.3f, 0.35f}},
                patched);
    // The legs take smaller patches than the body, and none below 0.55.
    const Coat leg(kFur, {{Both(Cells(0.15f, 0.035f), Above(0.55f)), kPatch}});
    figure.Legs({{0.18f, 1.28f, 0.28f}, 0.125f, 0.07f, Foot::Hoof, kHoof}, leg);
    figure.Legs({{0.17f, 1.2f, -0.35f}, 0.145f, 0.07f, Foot::Hoof, kHoof}, leg);
    figure.Tail({{{0, 1.42f, -0.53f}, 0.03f},
                 {{0, 1.3f, -0.68f}, 0.025f},
                 {{0, 1.02f, -0.72f}, 0.025f},
                 {{0, 0.9f, -0.72f}, 0.06f},
                 {{0, 0.72f, -0.72f}, 0.01f}},
                {kFur, {{Below(1), kDark}}});
    // Short enough for the horns to clear the ceiling of a classroom.
    figure.Neck({{{0, 1.54f, 0.3f}, 0.2f, 0.23f}, {{0, 1.9f, 0.5f}, 0.14f}, {{0, 2.25f, 0.62f}, 0.115f}}, patched);
    figure.OnNeck(
        Loft({{{0, 1.74f, 0.15f}, 0.03f, 0.06f}, {{0, 2.0f, 0.37f}, 0.035f, 0.07f}, {{0, 2.3f, 0.48f}, 0.03f, 0.06f}},
             {.sides = 4}),
        kDark);
    // The patches are limited to the head behind z = 0.1, which leaves the face and muzzle plain.
    LongFace(
        figure, {0, 2.28f, 0.68f}, 0.235f, 1,
        {kFur, {{Both(Spots(0.5f, 0.38f), Beyond({0, 0, 0.1f}, {0, 0, -1})), kPatch}, {FrontOf(0.95f), Rgb(0xeab878)}}},
        kDark, 12);
    figure.OnHead(Rod({0.3f, 0.7f, -0.2f}, {0.36f, 1.35f, -0.3f}, 0.09f, 5).BothSides(), kFur);
    // Each knob caps a rod that ends at y 1.35. Before the head is pitched, the knob centers lie
    // at about 2.28 + 1.38 * 0.235 = 2.60, and that is the height to watch when changing the neck
    // or head.
    figure.OnHead(Ball({0.36f, 1.38f, -0.3f}, Vec3(0.17f), 6).BothSides(), kDark);
    figure.Ears({{0.7f, 0.42f, -0.3f}, {0, 5, -72}, {0.48f, 0.82f}, EarTip::Leaf, kFur, kPatch});
}

}  // namespace art::animals
