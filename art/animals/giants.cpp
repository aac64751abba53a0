/*
 * Recipes for three heavy animals, each issuing calls to a figure it is handed and leaving
 * Finish() to the caller. They run from body to front legs, hind legs, tail and head, and after
 * Head() the numbers are in head radii instead of metres. None calls Neck(), so each gets the
 * short neck joint. Within the head, eyes and marks are placed before or after other pieces
 * according to what they should lie on.
 */
#include "animals/recipes.h"

namespace art::animals {

void Elephant(Figure& figure) {
    constexpr Color kSkin = Rgb(0x9fadc4), kCrease = Rgb(0x8492ac);
    figure.Body({{{0, 1.46f, -0.45f}, 0.76f, 0.78f}, {{0, 1.48f, 0}, 0.8f, 0.82f}, {{0, 1.5f, 0.3f}, 0.74f, 0.78f}},
                kSkin);
    // With an ankle radius of 0.28, the ankle joint is at 0.8 * 0.28 = 0.224 and the knee at about
    // 0.64. The hip, at 1.1, is well above the belly's underside at 1.48 - 0.82 = 0.66, so the
    // leg's root is buried.
    figure.Legs({{0.43f, 1.1f, 0.48f}, 0.33f, 0.28f, Foot::Stump, kSkin}, kSkin);
    figure.Legs({{0.44f, 1.1f, -0.6f}, 0.37f, 0.28f, Foot::Stump, kSkin}, kSkin);
    // The swelling to 0.09 near the end is the tuft, and the darker colour below 1.12 m starts
    // just above it.
    figure.Tail({{{0, 1.7f, -1.12f}, 0.06f},
                 {{0, 1.52f, -1.32f}, 0.045f},
                 {{0, 1.15f, -1.36f}, 0.04f},
                 {{0, 1.02f, -1.36f}, 0.09f},
                 {{0, 0.82f, -1.36f}, 0.015f}},
                {kSkin, {{Below(1.12f), Rgb(0x566078)}}});
    // The skull's top is at 1.95 + 0.98 * 0.64, about 2.58 m.
    figure.Head({0, 1.95f, 1.2f}, 0.64f, Skull({1, 0.98f, 0.92f}),
                {kSkin, {{Patch({0.66f, -0.25f, 0.62f}, {0.2f, 0.14f, 0.3f}), Rgb(0xe0b4c0)}}});
    figure.Eyes(31, 12, 0.16f);
    // The lowest bend lies 1.8 radii under the head's centre, so about 0.8 m above the ground. The
    // creases end at -1.5, before the trunk curls up.
    figure.Trunk(
        {{{0, -0.15f, 0.62f}, 0.38f},
         {{0, -0.5f, 1.08f}, 0.3f},
         {{0, -1.05f, 1.25f}, 0.24f},
         {{0, -1.55f, 1.35f}, 0.2f},
         {{0, -1.8f, 1.65f}, 0.18f},
         {{0, -1.65f, 1.98f}, 0.18f}},
        {kSkin, {{Both(Stripes({0, 0.24f, 0}, 0.15f, 0), Within({0, -0.8f, 1.5f}, {1, 0.7f, 0.5f})), kCrease}}});
    // The first section lies inside the skull, which hides the open root.
    figure.OnHead(Horn({{{0.42f, -0.52f, 0.55f}, 0.13f}, {{0.55f, -0.85f, 1}, 0.11f}, {{0.58f, -0.72f, 1.5f}, 0.02f}})
                      .BothSides(),
                  kSnow);
    // Turned by -92 degrees, the ear points sideways, so its width of 1.9 becomes its height on
    // the head.
    figure.Ears({{0.72f, 0.05f, -0.1f}, {0, 12, -92}, {1.9f, 1.5f}, EarTip::Round, kSkin, Rgb(0xeebcc6)});
}

void Rhinoceros(Figure& figure) {
    constexpr Color kSkin = Rgb(0xa8a4a4), kFold = Rgb(0x86818a);
    figure.Body(
        {{{0, 1, -0.48f}, 0.52f, 0.54f}, {{0, 0.98f, 0}, 0.54f, 0.54f}, {{0, 1.03f, 0.34f}, 0.53f, 0.57f}},
        {kSkin, {{Within({0, 1, -0.36f}, {2, 2, 0.03f}), kFold}, {Within({0, 1, 0.2f}, {2, 2, 0.03f}), kFold}}});
    figure.Legs({{0.31f, 0.72f, 0.44f}, 0.24f, 0.18f, Foot::Stump, kFold}, kSkin);
    figure.Legs({{0.31f, 0.72f, -0.58f}, 0.27f, 0.18f, Foot::Stump, kFold}, kSkin);
    figure.Tail({{{0, 1.2f, -0.94f}, 0.045f}, {{0, 1.05f, -1.1f}, 0.03f}, {{0, 0.8f, -1.12f}, 0.055f}}, kFold);
    // A loft replaces the usual skull to get a long muzzle.
    figure.Head({0, 1.15f, 1}, 0.43f,
                Loft({{{0, 0, 0}, 0.88f, 0.92f}, {{0, -0.2f, 0.6f}, 0.7f, 0.68f}, {{0, -0.3f, 1.05f}, 0.66f, 0.58f}},
                     {.sides = 12, .steps = 2}),
                kSkin, 8);
    figure.Eyes(50, 20, 0.2f);
    figure.Dots({0.32f, -0.2f}, {0.07f, 0.09f}, kInk);
    figure.Lines({{0, -0.55f}, {0.32f, -0.53f}, {0.56f, -0.42f}}, 0.035f);
    // Added after eyes, nostrils and mouth, so none of those can land on a horn.
    figure.OnHead(Horn({{{0, 0.05f, 1.15f}, 0.33f}, {{0, 0.75f, 1.38f}, 0.2f}, {{0, 1.42f, 1.25f}, 0.02f}}, 8) +
                      Horn({{{0, 0.42f, 0.62f}, 0.22f}, {{0, 1, 0.72f}, 0.04f}}, 8, 1),
                  kIvory);
    figure.Ears({{0.52f, 0.66f, -0.25f}, {-8, 15, -24}, {0.46f, 0.66f}, EarTip::Leaf, kSkin, kPink});
}

void Hippo(Figure& figure) {
    constexpr Color kSkin = Rgb(0xa693bd), kBelly = Rgb(0xe6bfcc), kDark = Rgb(0x6a5884);
    // The underside is at 0.87 - 0.63 = 0.24 m, so the belly colour covers roughly the lowest
    // quarter metre.
    figure.Body({{{0, 0.88f, -0.4f}, 0.63f, 0.6f}, {{0, 0.87f, 0}, 0.68f, 0.63f}, {{0, 0.88f, 0.3f}, 0.6f, 0.58f}},
                {kSkin, {{Below(0.5f), kBelly}}});
    figure.Legs({{0.36f, 0.55f, 0.42f}, 0.24f, 0.2f, Foot::Stump, kSkin}, kSkin);
    figure.Legs({{0.38f, 0.55f, -0.52f}, 0.27f, 0.2f, Foot::Stump, kSkin}, kSkin);
    figure.Tail({{{0, 1.05f, -0.94f}, 0.07f}, {{0, 0.98f, -1.08f}, 0.05f}, {{0, 0.8f, -1.12f}, 0.03f}}, kDark);
    figure.Head({0, 1.2f, 0.92f}, 0.46f, Skull({0.92f, 0.88f, 0.9f}), kSkin);
    figure.Eyes(27, 32, 0.19f);
    figure.OnHead(Loft({{{0, -0.2f, 0.6f}, 0.75f, 0.42f}, {{0, -0.14f, 1.2f}, 0.92f, 0.48f}},
                       {.sides = 12, .start = Cap::Open, .squareness = 0.25f}),
                  Rgb(0xbba6cc));
    // These knobs must precede the dots: the rays at height 0.32 are meant to meet them, not the
    // muzzle.
    figure.OnHead(Ball({0.38f, 0.26f, 1.3f}, {0.2f, 0.17f, 0.2f}, 6).BothSides(), Rgb(0xbba6cc));
    figure.Dots({0.38f, 0.32f}, {0.09f, 0.07f}, kDark);
    // The red part, above -0.44, is higher than the muzzle's underside at about -0.62, so it stays
    // tucked inside until the jaw opens.
    figure.Jaw({0, -0.5f, 0.1f}, Ball({0, -0.62f, 0.82f}, {0.82f, 0.3f, 0.8f}),
               {kBelly, {{Above(-0.44f), Rgb(0xd8606e)}}});
    figure.OnJaw(Horn({{{0.52f, -0.62f, 1.38f}, 0.1f}, {{0.55f, -0.38f, 1.56f}, 0.08f}}, 5, 1).BothSides(), kSnow);
    figure.Ears({{0.56f, 0.62f, -0.25f}, {0, 10, -32}, {0.36f, 0.42f}, EarTip::Round, kSkin, kPink});
}

}  // namespace art::animals
