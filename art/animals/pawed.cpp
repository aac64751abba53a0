/*
 * Builds the bears, cats, wolf, raccoon and rabbit by adding painted shapes to a Figure. The
 * helpers at the top make noses, smiles, cheek tufts and two complete face styles, which the
 * recipes place on a head they have already added. Head parts are measured from the head's center
 * in units of its radius, so one helper fits heads of different sizes. Body, leg and tail numbers
 * share the figure's own space instead. In a coat, later marks cover earlier ones, so the order of
 * each list matters.
 */
#include "animals/recipes.h"

namespace art::animals {
namespace {

/// A rounded triangle, point down.
Shape Nose(Vec3 center, float width) {
    // Scales x by height: at p.y = 0.7 * width the factor is 1.42, and at -0.7 * width it is 0.58.
    // The warp has to run before Move, because it measures p.y from the nose's own middle.
    const auto taper = [=](Vec3 p) { return Vec3(p.x * (1 + p.y / width * 0.6f), p.y, p.z); };
    return Ellipsoid(Vec3(1, 0.7f, 0.6f) * width, 8, 4).Warp(taper, 180).Move(center);
}

/// The line down from the nose, and a curl to each side.
void Smile(Figure& figure, float noseY, float width) {
    // With noseY -0.24 and width 0.25, the stem ends at -0.39, and the curl dips to about -0.45 at
    // x 0.125 and rises to about -0.38 at x 0.25. Both lines must share the stem's end point or
    // the mouth comes apart.
    figure.Lines({{0, noseY}, {0, noseY - width * 0.6f}}, 0.035f);
    figure.Lines({{0, noseY - width * 0.6f}, {width * 0.5f, noseY - width * 0.85f}, {width, noseY - width * 0.55f}},
                 0.035f);
}

// Expects the head to be in place, and leaves eyes and ears to the caller.
void BearFace(Figure& figure, Color muzzle, float length) {
    figure.OnHead(Ball({0, -0.3f, 0.72f}, {0.46f, 0.37f, length}), muzzle);
    Smile(figure, -0.24f, 0.25f);
    // The muzzle's front lies at 0.72 + length and the nose's center at 0.66 + length, so the nose
    // stays 0.06 behind the front and shows through it whatever the length.
    figure.OnHead(Nose({0, -0.15f, 0.66f + length}, 0.17f), kInk);
}

// Unlike BearFace, this adds the eyes and ears as well, so callers must not add their own. The fur
// color is used for the ears alone.
void CatFace(Figure& figure, Color fur, Color iris) {
    figure.Eyes(27, 10, 0.21f, iris);
    figure.OnHead(Ball({0, -0.36f, 0.68f}, {0.5f, 0.33f, 0.38f}), kSnow);
    Smile(figure, -0.28f, 0.27f);
    figure.OnHead(Nose({0, -0.19f, 1}, 0.14f), Rgb(0xe07f88));
    // Two whiskers for the positive x side, joined and then mirrored.
    figure.OnHead((Spike({0.4f, -0.3f, 0.85f}, {1.1f, -0.16f, 0.85f}, 0.02f, 3) +
                   Spike({0.4f, -0.38f, 0.85f}, {1.08f, -0.48f, 0.85f}, 0.02f, 3))
                      .BothSides(),
                  kSnow);
    figure.Ears({{0.58f, 0.62f, -0.05f}, {0, 10, -28}, {0.58f, 0.55f}, EarTip::Round, fur, kIvory});
}

// Two spikes a side, the lower one pointing further down. x shifts both outward: 0.95 puts the
// tips at 1.27 and 1.1. A wider head needs a larger x, as Raccoon's 1.05 shows.
Shape CheekTufts(float x) {
    return (Spike({x - 0.3f, -0.15f, 0.1f}, {x + 0.32f, -0.25f, 0}, 0.3f, 5) +
            Spike({x - 0.4f, -0.38f, 0.1f}, {x + 0.15f, -0.65f, 0}, 0.28f, 5))
        .BothSides();
}

}  // namespace

// HalloweenBear dresses this same figure, so a change to the body or head here has to be checked
// against its hat and cape.
void Bear(Figure& figure) {
    constexpr Color kFur = Rgb(0x9a6238), kTan = Rgb(0xe9c592), kPaw = Rgb(0x74462a);
    figure.Body({{{0, 0.74f, -0.3f}, 0.44f}, {{0, 0.74f, 0}, 0.46f}, {{0, 0.78f, 0.24f}, 0.42f}},
                {kFur, {{Within({0, 0.5f, 0.45f}, {0.26f, 0.32f, 0.5f}), kTan}}});
    figure.Legs({{0.26f, 0.62f, 0.32f}, 0.19f, 0.14f, Foot::Claw, kPaw}, kFur);
    figure.Legs({{0.27f, 0.6f, -0.38f}, 0.22f, 0.14f, Foot::Claw, kPaw}, kFur);
    // Two points just 0.04 apart with equal radii make a round stub rather than a tail.
    figure.Tail({{{0, 0.86f, -0.72f}, 0.1f}, {{0, 0.88f, -0.76f}, 0.1f}}, kPaw);
    figure.Head({0, 1.1f, 0.72f}, 0.36f, Skull({1.05f, 0.92f, 0.92f}), kFur);
    figure.Eyes(27, 15, 0.17f);
    BearFace(figure, kTan, 0.45f);
    figure.Ears({{0.62f, 0.62f, -0.08f}, {0, 5, -32}, {0.62f, 0.58f}, EarTip::Round, kFur, kTan});
}

void HalloweenBear(Figure& figure) {
    constexpr Color kPumpkin = Rgb(0xff8a24), kVelvet = Rgb(0x6a3c9c);
    // The bear comes first, since the costume is placed on its head and body.
    Bear(figure);
    const Shape crown = Horn({{{0, 0, 0}, 0.55f}, {{0, 0.7f, -0.08f}, 0.28f}, {{0.2f, 1.25f, -0.4f}, 0.03f}}, 10);
    // The band is marked while the crown still stands upright at the origin, so 0.2 is measured up
    // from the brim. Turning before moving tilts the hat about the middle of its brim; the other
    // way round, it would swing away from the head.
    const Shape hat = crown.Paint(kVelvet).Mark(Below(0.2f), kPumpkin) + Cone(1, 0.1f, 12).Paint(kVelvet);
    figure.OnHead(hat.Turn({-10, 0, 0}).Move({0, 0.76f, 0}), Color(1));
    // A shell slightly larger than the bear, 0.51 against 0.44 at the rear and 0.48 against 0.42
    // in front, so it clears the fur. Keep cuts away whatever lies under a forward-tilted plane,
    // leaving a cape over the back.
    figure.OnBody(Loft({{{0, 0.75f, -0.28f}, 0.51f}, {{0, 0.79f, 0.24f}, 0.48f}}, {.sides = 14})
                      .Keep(Beyond({0, 0.82f, 0}, {0, 1, 0.35f})),
                  kVelvet);
    // The grin is the lower half of a rounded region: its center and the Below limit are both at
    // 0.53, so move them together.
    figure.OnBody(Ball({0, 0.56f, 0.76f}, {0.21f, 0.17f, 0.17f}),
                  {kPumpkin,
                   {{Patch({0.075f, 0.6f, 0.9f}, {0.035f, 0.04f, 0.1f}), kInk},
                    {Both(Within({0, 0.53f, 0.9f}, {0.12f, 0.06f, 0.1f}), Below(0.53f)), kInk}}});
}

void PolarBear(Figure& figure) {
    constexpr Color kFur = Rgb(0xfbfbf6), kFrost = Rgb(0xd5e2ec);
    figure.Body({{{0, 0.78f, -0.36f}, 0.43f, 0.45f}, {{0, 0.75f, 0}, 0.42f}, {{0, 0.76f, 0.28f}, 0.36f}}, kFur);
    figure.Legs({{0.24f, 0.62f, 0.32f}, 0.17f, 0.15f, Foot::Paw, kFrost}, kFur);
    figure.Legs({{0.26f, 0.6f, -0.42f}, 0.22f, 0.15f, Foot::Paw, kFrost}, kFur);
    figure.Tail({{{0, 0.9f, -0.78f}, 0.08f}, {{0, 0.88f, -0.83f}, 0.07f}}, kFrost);
    // This is the one bear with a neck, which carries the head forward to z 0.9. The neck's end at
    // z 0.82 stays inside the head to hide the joint.
    figure.Neck({{{0, 0.84f, 0.42f}, 0.28f}, {{0, 1, 0.82f}, 0.23f}}, kFur);
    figure.Head({0, 1.04f, 0.9f}, 0.31f, Skull({1, 0.88f, 1}), kFur);
    figure.Eyes(30, 16, 0.17f, Rgb(0x3f6690));
    // The longest muzzle of the three: its nose center lands at 0.66 + 0.68 = 1.34.
    BearFace(figure, kIvory, 0.68f);
    figure.Ears({{0.66f, 0.52f, -0.2f}, {0, 10, -40}, {0.46f, 0.42f}, EarTip::Round, kFur, kFrost});
}

void Panda(Figure& figure) {
    constexpr Color kBlack = Rgb(0x38343f);
    // The black begins at a plane near z 0.1 that faces forward and slightly down, so it covers
    // the chest and shoulders and meets the black front legs.
    figure.Body({{{0, 0.68f, -0.24f}, 0.48f}, {{0, 0.68f, 0}, 0.5f}, {{0, 0.72f, 0.2f}, 0.45f}},
                {kSnow, {{Beyond({0, 0.7f, 0.1f}, {0, -0.15f, 1}), kBlack}}});
    figure.Legs({{0.29f, 0.56f, 0.3f}, 0.2f, 0.15f, Foot::Paw, kBlack}, kBlack);
    figure.Legs({{0.3f, 0.5f, -0.34f}, 0.23f, 0.15f, Foot::Paw, kBlack}, kBlack);
    figure.Tail({{{0, 0.78f, -0.7f}, 0.11f}, {{0, 0.8f, -0.74f}, 0.11f}}, kSnow);
    // Each eye patch is two overlapping ones, the second lower and further out, which makes it
    // droop toward the cheek.
    figure.Head({0, 1.06f, 0.68f}, 0.41f, Skull({1.08f, 0.9f, 0.9f}),
                {kSnow,
                 {{Patch({0.41f, 0.14f, 0.8f}, {0.25f, 0.28f, 0.4f}), kBlack},
                  {Patch({0.52f, 0, 0.75f}, {0.25f, 0.26f, 0.4f}), kBlack}}});
    figure.Eyes(26, 9, 0.14f);
    BearFace(figure, kSnow, 0.32f);
    figure.Ears({{0.64f, 0.6f, -0.08f}, {0, 5, -34}, {0.64f, 0.6f}, EarTip::Round, kBlack, kBlack});
}

void Tiger(Figure& figure) {
    constexpr Color kFur = Rgb(0xf79528);
    // The stripes stop at 0.55, a little under the leg's top at 0.6, so the thigh stays plain.
    const Coat leg(kFur, {{Both(Stripes({0, 0.15f, 0}, 0.28f), Below(0.55f)), kInk}});
    // The stripes are laid over the white belly, while the white chest comes last and hides any
    // stripes beneath it.
    figure.Body({{{0, 0.68f, -0.4f}, 0.29f, 0.3f}, {{0, 0.66f, 0}, 0.3f, 0.31f}, {{0, 0.68f, 0.32f}, 0.32f, 0.33f}},
                {kFur,
                 {{Below(0.5f), kSnow},
                  {TaperedStripes(0.165f, 1, 0.52f), kInk},
                  {Within({0, 0.6f, 0.62f}, {0.2f, 0.3f, 0.16f}), kSnow}}});
    figure.Legs({{0.2f, 0.6f, 0.36f}, 0.15f, 0.11f, Foot::Paw, kSnow}, leg);
    figure.Legs({{0.19f, 0.6f, -0.44f}, 0.18f, 0.105f, Foot::Paw, kSnow}, leg);
    figure.Tail({{{0, 0.8f, -0.62f}, 0.06f},
                 {{0, 0.72f, -0.9f}, 0.055f},
                 {{0, 0.88f, -1.12f}, 0.058f},
                 {{0, 1.14f, -1.12f}, 0.062f}},
                {kFur, {{Stripes({0, 0.09f, -0.1f}, 0.4f, 0), kInk}, {Above(1.1f), kInk}}});
    // The white areas go down before the ink bars that cross them. The last mark keeps the tapered
    // stripes behind z = 0.2, away from the face.
    figure.Head({0, 1.02f, 0.7f}, 0.33f, Skull({1.08f, 0.9f, 0.9f}),
                {kFur,
                 {{Below(-0.34f), kSnow},
                  {Patch({0.4f, 0.26f, 0.8f}, {0.27f, 0.27f, 0.4f}), kSnow},
                  {Patch({0, 0.52f, 0.7f}, {0.2f, 0.05f, 0.4f}), kInk},
                  {Patch({0, 0.7f, 0.5f}, {0.4f, 0.05f, 0.5f}), kInk},
                  {Patch({0, 0.6f, 0.7f}, {0.05f, 0.3f, 0.6f}), kInk},
                  {Patch({1, 0.14f, 0.2f}, {0.4f, 0.075f, 0.6f}), kInk},
                  {Patch({1, -0.14f, 0.2f}, {0.45f, 0.075f, 0.7f}), kInk},
                  {Both(TaperedStripes(0.36f, 0.9f, 0.2f), Beyond({0, 0, 0.2f}, {0, 0, -1})), kInk}}});
    CatFace(figure, kInk, Rgb(0xe0a020));
    // Lowered by 0.15 after mirroring, which shifts both sides equally.
    figure.OnHead(CheekTufts(0.95f).Move({0, -0.15f, 0}), kSnow);
}

void Leopard(Figure& figure) {
    constexpr Color kFur = Rgb(0xf5c858), kSpot = Rgb(0x4a3226);
    const Coat dotted(kFur, {{Spots(0.075f, 0.36f), kSpot}});
    // The orange spots and the dark rosettes both use 0.15, and the rosettes are painted on top.
    // Keep the two values equal, or the rings will no longer match their filling.
    figure.Body({{{0, 0.67f, -0.36f}, 0.21f, 0.22f}, {{0, 0.66f, 0}, 0.2f, 0.21f}, {{0, 0.64f, 0.28f}, 0.23f, 0.26f}},
                {kFur, {{Below(0.5f), kIvory}, {Spots(0.15f, 0.38f), Rgb(0xd98f35)}, {Rosettes(0.15f), kSpot}}});
    figure.Legs({{0.14f, 0.58f, 0.32f}, 0.11f, 0.075f, Foot::Paw, kIvory}, dotted);
    figure.Legs({{0.14f, 0.6f, -0.39f}, 0.135f, 0.072f, Foot::Paw, kIvory}, dotted);
    // The dark tip needs both limits. Height alone would also catch the tail's root at y 0.76; the
    // limit behind z = -1 leaves just the raised end.
    figure.Tail({{{0, 0.76f, -0.52f}, 0.045f},
                 {{0, 0.55f, -0.78f}, 0.042f},
                 {{0, 0.52f, -1.05f}, 0.045f},
                 {{0, 0.76f, -1.18f}, 0.052f}},
                dotted.With(Both(Above(0.7f), Beyond({0, 0, -1}, {0, 0, -1})), kSpot));
    figure.Head({0, 0.94f, 0.58f}, 0.26f, Skull({1.02f, 0.9f, 0.92f}),
                {kFur, {{Below(-0.45f), kIvory}, {Spots(0.3f, 0.33f), kSpot}}});
    CatFace(figure, kFur, Rgb(0x6fae4a));
}

void Wolf(Figure& figure) {
    constexpr Color kFur = Rgb(0x8f9bb0), kSaddle = Rgb(0x5d6880);
    // Ragged breaks up the edge of the saddle, so the dark back does not end in a straight line.
    figure.Body({{{0, 0.58f, -0.28f}, 0.17f, 0.18f}, {{0, 0.57f, 0}, 0.18f, 0.2f}, {{0, 0.57f, 0.2f}, 0.22f, 0.24f}},
                {kFur, {{Below(0.45f), kSnow}, {Ragged(Above(0.67f), 0.02f, 0.14f), kSaddle}}});
    const Coat leg(kFur, {{Below(0.22f), kSnow}});
    figure.Legs({{0.12f, 0.5f, 0.24f}, 0.095f, 0.06f, Foot::Paw, kSnow}, leg);
    figure.Legs({{0.115f, 0.52f, -0.3f}, 0.115f, 0.058f, Foot::Paw, kSnow}, leg);
    figure.Tail({{{0, 0.66f, -0.42f}, 0.045f},
                 {{0, 0.62f, -0.6f}, 0.1f},
                 {{0, 0.52f, -0.76f}, 0.095f},
                 {{0, 0.46f, -0.93f}, 0.012f}},
                {kSaddle, {{Ragged(Beyond({0, 0, -0.79f}, {0, 0, -1}), 0.015f, 0.07f), kSnow}}});
    // A white ruff that hangs down the chest, from y 0.74 to a point at 0.38.
    figure.OnBody(
        Horn({{{0, 0.74f, 0.36f}, 0.18f, 0.14f}, {{0, 0.56f, 0.39f}, 0.15f, 0.11f}, {{0, 0.38f, 0.4f}, 0.01f}}, 8),
        kSnow);
    figure.Head({0, 0.88f, 0.44f}, 0.23f, Skull({1, 0.88f, 0.92f}),
                {kFur,
                 {{Patch({0.5f, -0.35f, 0.55f}, {0.6f, 0.62f, 0.7f}), kSnow},
                  {Patch({0, 0.7f, 0.1f}, {0.26f, 0.7f, 1.3f}), kSaddle}}});
    figure.Eyes(29, 14, 0.19f, Rgb(0xe0b030));
    // The mouth is painted rather than drawn with Lines: a patch just 0.02 high makes a dark slit
    // along the muzzle. The fur above -0.12 carries the head's color onto the bridge.
    figure.OnHead(Horn({{{0, -0.25f, 0.55f}, 0.44f, 0.38f}, {{0, -0.28f, 1.38f}, 0.25f, 0.22f}}, 10, 1),
                  {kSnow, {{Above(-0.12f), kFur}, {Patch({0, -0.38f, 1.4f}, {0.6f, 0.02f, 0.65f}), kInk}}});
    figure.OnHead(Nose({0, -0.16f, 1.56f}, 0.16f), kInk);
    figure.OnHead(CheekTufts(0.95f), kSnow);
    figure.Ears({{0.5f, 0.62f, -0.1f}, {0, 12, -14}, {0.62f, 0.85f}, EarTip::Pointed, kSaddle, kIvory});
}

void Raccoon(Figure& figure) {
    constexpr Color kFur = Rgb(0xa39a92), kMask = Rgb(0x433c44);
    figure.Body({{{0, 0.25f, -0.11f}, 0.155f}, {{0, 0.245f, 0}, 0.15f}, {{0, 0.23f, 0.08f}, 0.125f}},
                {kFur, {{Below(0.15f), kIvory}}});
    figure.Legs({{0.075f, 0.18f, 0.11f}, 0.05f, 0.035f, Foot::Paw, kMask}, kMask);
    // The hind legs are dark below 0.1 alone, while the front legs are dark all the way up.
    figure.Legs({{0.09f, 0.19f, -0.14f}, 0.075f, 0.037f, Foot::Paw, kMask}, {kFur, {{Below(0.1f), kMask}}});
    figure.Tail({{{0, 0.27f, -0.24f}, 0.04f},
                 {{0, 0.29f, -0.35f}, 0.072f},
                 {{0, 0.35f, -0.46f}, 0.072f},
                 {{0, 0.42f, -0.53f}, 0.04f}},
                {Rgb(0xd2c4ae), {{Stripes({0, 0.04f, -0.075f}, 0.5f, 0), kMask}}});
    // White first, then a smaller mask on top, 0.32 high against 0.56, so a pale border remains
    // above and below it. The last patch runs the mask's color down the middle of the face.
    figure.Head({0, 0.38f, 0.24f}, 0.15f, Skull({1.12f, 0.86f, 0.88f}),
                {kFur,
                 {{Patch({0.48f, -0.05f, 0.6f}, {0.68f, 0.56f, 0.7f}), kSnow},
                  {Patch({0.55f, 0, 0.6f}, {0.56f, 0.32f, 0.6f}), kMask},
                  {Patch({0, 0.3f, 0.8f}, {0.08f, 0.5f, 0.5f}), kMask}}});
    figure.Eyes(28, 5, 0.18f);
    figure.OnHead(Horn({{{0, -0.3f, 0.6f}, 0.4f, 0.3f}, {{0, -0.3f, 1.05f}, 0.2f, 0.18f}}, 8, 1), kSnow);
    figure.OnHead(Nose({0, -0.22f, 1.2f}, 0.13f), kInk);
    figure.OnHead(CheekTufts(1.05f), kSnow);
    figure.Ears({{0.62f, 0.56f, -0.05f}, {0, 10, -24}, {0.62f, 0.62f}, EarTip::Pointed, kSnow, kMask});
}

void Rabbit(Figure& figure) {
    constexpr Color kFur = Rgb(0xfcf3ea);
    figure.Body({{{0, 0.18f, -0.07f}, 0.15f, 0.155f}, {{0, 0.18f, 0}, 0.14f, 0.145f}, {{0, 0.19f, 0.05f}, 0.115f}},
                kFur);
    figure.Legs({{0.06f, 0.14f, 0.1f}, 0.042f, 0.03f, Foot::Paw, kFur}, kFur);
    // The hind legs are about twice as thick at the top as the front ones, 0.085 against 0.042,
    // and set wider, which gives the haunches.
    figure.Legs({{0.11f, 0.13f, -0.07f}, 0.085f, 0.048f, Foot::Paw, kFur}, kFur);
    figure.Tail({{{0, 0.19f, -0.23f}, 0.055f}, {{0, 0.2f, -0.245f}, 0.055f}}, Color(1));
    figure.Head({0, 0.35f, 0.15f}, 0.135f, Skull({1.05f, 0.9f, 0.95f}),
                {kFur, {{Patch({0.72f, -0.28f, 0.6f}, {0.22f, 0.15f, 0.3f}), Rgb(0xfbc6c6)}}});
    figure.Eyes(32, 8, 0.21f, Rgb(0xc8485a));
    figure.OnHead(Ball({0, -0.33f, 0.72f}, {0.38f, 0.26f, 0.3f}), Color(1));
    Smile(figure, -0.26f, 0.2f);
    figure.OnHead(Nose({0, -0.19f, 0.98f}, 0.11f), kPink);
    // One tooth, set just beside the middle and mirrored into a pair. Its y of -0.53 places it
    // under the smile.
    figure.OnHead(Box({0.11f, 0.2f, 0.04f}).Move({0.06f, -0.53f, 0.93f}).BothSides(), Color(1));
    // Almost three times as long as wide, 1.75 against 0.62, where the other ears here stay below
    // 1.
    figure.Ears({{0.36f, 0.72f, -0.15f}, {-10, 14, -11}, {0.62f, 1.75f}, EarTip::Leaf, kFur, kPink});
}

}  // namespace art::animals
