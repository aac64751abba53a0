/*
 * Builds a crocodile, a komodo dragon and a turtle, all low to the ground, by adding painted
 * shapes to a Figure. Body, leg, tail and neck parts share one space with the head toward positive
 * z, while head parts are measured from the head's center in units of its radius. The first two
 * have long lofted heads and a moving part added through Jaw; the turtle has a lathed shell for a
 * body. Later marks in a coat cover earlier ones.
 */
#include "animals/recipes.h"

namespace art::animals {

void Crocodile(Figure& figure) {
    constexpr Color kSkin = Rgb(0x5aa84e), kBelly = Rgb(0xeee6a0), kRidge = Rgb(0x357a3e);
    // The bands stop at 0.2 and the belly starts at 0.16, which leaves a plain strip between them
    // along the side.
    const Coat scaly(kSkin,
                     {{Both(Stripes({0, 0, 0.17f}, 0.14f, 0), Above(0.2f)), Rgb(0x4a9445)}, {Below(0.16f), kBelly}});
    figure.Body({{{0, 0.24f, -0.34f}, 0.24f, 0.16f}, {{0, 0.25f, 0}, 0.3f, 0.18f}, {{0, 0.25f, 0.3f}, 0.25f, 0.16f}},
                scaly);
    // One spike stepped along the back in z, from -0.36 by 0.15 up to 0.24, then mirrored into two
    // rows.
    figure.OnBody(Spike({0.09f, 0.37f, -0.36f}, {0.1f, 0.5f, -0.38f}, 0.07f).Repeat(5, {0, 0, 0.15f}).BothSides(),
                  kRidge);
    figure.Legs({{0.21f, 0.22f, 0.26f}, 0.085f, 0.062f, Foot::Claw, kSkin, 0.17f}, kSkin);
    figure.Legs({{0.21f, 0.22f, -0.3f}, 0.1f, 0.066f, Foot::Claw, kSkin, 0.18f}, kSkin);
    figure.Tail({{{0, 0.24f, -0.4f}, 0.19f, 0.15f},
                 {{0, 0.2f, -0.75f}, 0.14f, 0.13f},
                 {{0, 0.16f, -1.05f}, 0.08f, 0.1f},
                 {{0, 0.16f, -1.38f}, 0.012f, 0.025f}},
                {kSkin, {{Stripes({0, 0, 0.2f}, 0.4f, 0), kRidge}, {Below(0.12f), kBelly}}});
    // The snout reaches 2.1 head radii, about 0.48 in the figure's space. Nostrils, teeth and jaw
    // use the same units, so they have to follow any change in its length.
    figure.Head({0, 0.33f, 0.55f}, 0.23f,
                Loft({{{0, 0, -0.1f}, 0.98f, 0.66f}, {{0, -0.06f, 1}, 0.68f, 0.32f}, {{0, -0.02f, 2.1f}, 0.66f, 0.3f}},
                     {.sides = 10, .steps = 2, .squareness = 0.2f}),
                kSkin);
    figure.OnHead(Ball({0.45f, 0.66f, 0.1f}, {0.4f, 0.44f, 0.4f}, 8).BothSides(), kSkin);
    // The last argument sets the eyes on the two bumps added just above, at the same x and z. Move
    // the bumps and this point together.
    figure.Eyes(24, 10, 0.26f, Rgb(0xe0b030), {0.45f, 0.72f, 0.1f});
    figure.OnHead(Ball({0.26f, 0.26f, 2.05f}, Vec3(0.16f), 5).BothSides(), kRidge);
    // Four teeth a side at z 0.95, 1.31, 1.67 and 2.03, plus one near the tip. They are joined
    // before mirroring, so each side gets the full set.
    figure.OnHead((Spike({0.6f, -0.16f, 0.95f}, {0.63f, -0.52f, 0.95f}, 0.11f, 3).Repeat(4, {0, 0, 0.36f}) +
                   Spike({0.25f, -0.14f, 2.27f}, {0.25f, -0.48f, 2.31f}, 0.11f, 3))
                      .BothSides(),
                  Color(1));
    // The point given first lies at the rear of the mouth, where the jaw's shape begins. The pink
    // above -0.37 colors the upper side of the jaw as the inside of the mouth.
    figure.Jaw(
        {0, -0.4f, 0},
        Horn({{{0, -0.42f, 0}, 0.82f, 0.32f}, {{0, -0.5f, 1}, 0.6f, 0.2f}, {{0, -0.46f, 2.05f}, 0.55f, 0.18f}}, 8, 1),
        {kBelly, {{Above(-0.37f), Rgb(0xe0707a)}}});
}

void KomodoDragon(Figure& figure) {
    constexpr Color kSkin = Rgb(0x8f8a68), kThroat = Rgb(0xdccf98), kDark = Rgb(0x68644c);
    // Body and neck each extend this coat with their own throat-colored area; With leaves the
    // shared one unchanged.
    const Coat beaded(kSkin, {{Spots(0.06f, 0.33f), kDark}});
    figure.Body({{{0, 0.25f, -0.24f}, 0.15f, 0.125f}, {{0, 0.25f, 0}, 0.19f, 0.14f}, {{0, 0.27f, 0.2f}, 0.155f, 0.13f}},
                beaded.With(Below(0.19f), kThroat));
    figure.Legs({{0.12f, 0.25f, 0.2f}, 0.07f, 0.048f, Foot::Claw, kDark, 0.16f}, kSkin);
    figure.Legs({{0.12f, 0.24f, -0.24f}, 0.08f, 0.05f, Foot::Claw, kDark, 0.17f}, kSkin);
    figure.Tail({{{0, 0.25f, -0.3f}, 0.11f},
                 {{0, 0.17f, -0.6f}, 0.08f},
                 {{0, 0.09f, -0.9f}, 0.05f},
                 {{0, 0.1f, -1.22f}, 0.008f}},
                {kSkin, {{Stripes({0, 0, 0.16f}, 0.4f), kDark}}});
    figure.Neck({{{0, 0.28f, 0.26f}, 0.115f}, {{0, 0.42f, 0.47f}, 0.1f}},
                beaded.With(Beyond({0, 0.26f, 0.32f}, {0, -1, 0.6f}), kThroat));
    // The mouth is a dark patch 0.03 high that runs along the snout, as no separate lower jaw is
    // modeled.
    figure.Head({0, 0.46f, 0.52f}, 0.15f,
                Loft({{{0, 0, 0}, 0.92f, 0.8f}, {{0, -0.08f, 0.6f}, 0.76f, 0.58f}, {{0, -0.14f, 1.15f}, 0.56f, 0.42f}},
                     {.sides = 12, .steps = 2}),
                {kSkin, {{Below(-0.25f), kThroat}, {Patch({0, -0.25f, 1.3f}, {1.6f, 0.03f, 1.2f}), kInk}}});
    figure.Eyes(50, 26, 0.27f, Rgb(0xe0b030));
    figure.Dots({0.2f, 0.03f}, {0.05f, 0.06f}, kInk);
    // A flat forked tongue drawn along y: the tips reach 0.95 and the notch between them goes back
    // to 0.68.
    const Outline tongue{{-0.08f, 0}, {0.08f, 0},      {0.08f, 0.55f}, {0.26f, 0.95f},
                         {0, 0.68f},  {-0.26f, 0.95f}, {-0.08f, 0.55f}};
    // Jaw carries the tongue here. Turning by 100 degrees lays its length along z, and the 10
    // beyond a right angle make it droop: the tips end about 0.94 forward and 0.16 down. It has to
    // turn before it moves, so that it pivots at its root.
    figure.Jaw({0, -0.25f, 1.4f}, Extrude(tongue, 0.05f).Turn({100, 0, 0}).Move({0, -0.25f, 1.45f}), Rgb(0xf0607a));
}

void Turtle(Figure& figure) {
    constexpr Color kSkin = Rgb(0x9bd06a), kRim = Rgb(0xe8cf80);
    // Plate centers on and near the shell's surface; the first, at y 0.31, is the top of the
    // profile below. Reshaping the shell means moving these as well.
    const std::vector<Vec3> plates{{0, 0.31f, 0},         {0, 0.25f, 0.15f},      {0, 0.25f, -0.15f},
                                   {0.15f, 0.22f, 0.08f}, {0.15f, 0.22f, -0.08f}, {0.21f, 0.09f, 0},
                                   {0.13f, 0.1f, 0.2f},   {0.13f, 0.1f, -0.2f}};
    // The profile pairs a radius with a height and meets the axis at both ends, which closes the
    // shell below and on top. It is widest, 0.2, at height 0.11.
    const Shape shell = Lathe(
        {{0, 0.055f}, {0.17f, 0.065f}, {0.2f, 0.11f}, {0.192f, 0.17f}, {0.155f, 0.24f}, {0.09f, 0.29f}, {0, 0.31f}}, 16,
        180);
    // The brown base stays visible as seams between the plates, the lighter green sits inside the
    // darker, and the rim color comes last to cover both below 0.1.
    figure.Body(
        shell.Scale({1, 1, 1.15f}),
        {Rgb(0x6b4a2a),
         {{Plates(plates, 0.013f), Rgb(0x3f9050)}, {Plates(plates, 0.06f), Rgb(0x62b05c)}, {Below(0.1f), kRim}}});
    // The ring has the radius of the shell's widest part and the same 1.15 stretch along z, so it
    // hugs the edge all the way round. Change both scales together.
    figure.OnBody(Torus(0.2f, 0.022f, 16, 4).Scale({1, 1, 1.15f}).Move({0, 0.105f, 0}), kRim);
    figure.Legs({{0.12f, 0.1f, 0.13f}, 0.045f, 0.042f, Foot::Stump, kSkin, 0.06f}, kSkin);
    figure.Legs({{0.12f, 0.1f, -0.13f}, 0.045f, 0.042f, Foot::Stump, kSkin, 0.06f}, kSkin);
    figure.Tail({{{0, 0.085f, -0.2f}, 0.03f}, {{0, 0.08f, -0.32f}, 0.006f}}, kSkin);
    // The neck starts inside the shell and ends at z 0.3, within the head centered at 0.32.
    figure.Neck({{{0, 0.11f, 0.17f}, 0.05f}, {{0, 0.19f, 0.3f}, 0.048f}}, kSkin);
    figure.Head({0, 0.225f, 0.32f}, 0.095f, Skull({0.98f, 0.92f, 1.05f}),
                {kSkin, {{Patch({0.7f, -0.24f, 0.65f}, {0.2f, 0.14f, 0.3f}), Rgb(0xf5b890)}}});
    figure.Eyes(33, 14, 0.24f);
    figure.Lines({{0, -0.38f}, {0.22f, -0.35f}, {0.42f, -0.22f}}, 0.045f);
    figure.Dots({0.08f, -0.06f}, Vec2(0.03f), kInk);
}

}  // namespace art::animals
