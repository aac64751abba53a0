/*
 * Builds seven farm animals as figures, from body and legs to head, horns and ears, with helpers
 * for the tail, face, snout and wool that some of them share. As body parts are in model space and
 * head pieces in shares of the head's size, a horn at y 1.4 sits on top of a head, not above the
 * whole animal. Coats are painted by position, so a region such as Below cuts a leg at a height
 * above the ground. Shapes that lie to one side are modelled once and doubled with BothSides.
 */
#include "animals/recipes.h"

namespace art::animals {
namespace {

constexpr Color kHoof = Rgb(0x4d3d3a);
constexpr Color kGold = Rgb(0xf6c437);

/// A rope with a tuft at its end, hanging from `root`.
void CowTail(Figure& figure, Vec3 root, Color rope, Color tuft) {
    // All sections are offsets from `root`, so the tail can be hung at any height. The tuft's
    // colour starts 0.42 below the root, just where the rope begins to widen: for the bull's root
    // at 1.12 that is y 0.7, and the tip hangs at 0.42.
    figure.Tail({{root, 0.04f},
                 {root + Vec3(0, -0.1f, -0.15f), 0.03f},
                 {root + Vec3(0, -0.4f, -0.2f), 0.03f},
                 {root + Vec3(0, -0.52f, -0.2f), 0.075f},
                 {root + Vec3(0, -0.7f, -0.2f), 0.012f}},
                {rope, {{Below(root.y - 0.42f), tuft}}});
}

// Each recipe calls this after Head, as the pieces are placed on it. The nostrils and mouth have
// only x and y and fall within the outline of the muzzle, so moving the muzzle means moving them
// too.
void CowFace(Figure& figure, Color muzzle, Color nostril) {
    figure.Eyes(33, 17, 0.19f);
    figure.OnHead(Ball({0, -0.45f, 0.68f}, {0.76f, 0.52f, 0.6f}, 12), muzzle);
    figure.Dots({0.28f, -0.28f}, {0.08f, 0.11f}, nostril);
    figure.Lines({{0, -0.68f}, {0.24f, -0.66f}, {0.44f, -0.56f}}, 0.035f, nostril);
}

/// A disc with two nostrils, whose face is at `z`.
void Snout(Figure& figure, float z, float radius, Color side, Color face, Color nostril) {
    // The profile is turned about the y axis, so the quarter turn about x points the disc forward
    // before it is flattened to 0.8 of its height and moved into place. Its rim lies at `z` and
    // its side runs back by twice the radius, which roots it in the head: the pig's goes from 1.15
    // to 0.47.
    const Shape snout = Lathe({{1.25f, -2}, {1, -0.3f}, {0.85f, 0}, {0, 0.04f}}, 12, 180).Turn({90, 0, 0});
    // The face colour begins 0.3 of the radius behind the front, so it wraps round the edge of the
    // disc.
    figure.OnHead(snout.Scale(Vec3(1, 0.8f, 1) * radius).Move({0, -0.24f, z}),
                  {side, {{Beyond({0, 0, z - radius * 0.3f}, {0, 0, 1}), face}}});
    figure.Dots({radius * 0.36f, -0.24f}, Vec2(0.17f, 0.28f) * radius, nostril);
}

// The point subtracted is the middle of the sheep's body, so each puff is aimed outward from it.
// It is aimed while still at the origin and moved afterwards. The two heights must change together
// if the body is raised.
Shape Puff(Vec3 center, float radius) { return Sphere(radius, 7, 4).Aim(center - Vec3(0, 0.45f, 0)).Move(center); }

}  // namespace

void Bull(Figure& figure) {
    constexpr Color kFur = Rgb(0xb9683a), kDark = Rgb(0x74402a);
    figure.Body({{{0, 0.88f, -0.42f}, 0.38f, 0.4f}, {{0, 0.87f, 0}, 0.42f, 0.44f}, {{0, 0.9f, 0.32f}, 0.42f, 0.45f}},
                {kFur, {{Ragged(Below(0.58f), 0.03f, 0.4f), kIvory}}});
    const Coat leg(kFur, {{Below(0.26f), kIvory}});
    // The front pair is given before the hind pair. The clips count on that order: they match
    // footfalls to legs by index and take the last leg's hip as the hind one.
    figure.Legs({{0.25f, 0.7f, 0.4f}, 0.17f, 0.1f, Foot::Hoof, kHoof}, leg);
    figure.Legs({{0.23f, 0.72f, -0.48f}, 0.19f, 0.1f, Foot::Hoof, kHoof}, leg);
    CowTail(figure, {0, 1.12f, -0.72f}, kFur, kDark);
    figure.Head({0, 1.24f, 0.86f}, 0.35f, Skull({0.95f, 0.95f, 0.9f}),
                {kFur, {{Patch({0, 0.2f, 0.8f}, {0.24f, 0.75f, 0.6f}), kIvory}}});
    CowFace(figure, Rgb(0xf2cfa8), kDark);
    figure.OnHead(Torus(0.17f, 0.04f, 8, 4).Turn({80, 0, 0}).Move({0, -0.52f, 1.3f}), kGold);
    // The horn starts well inside the head, goes out to the side and then turns up. Starting it at
    // the surface instead would leave a gap as soon as the head is reshaped.
    figure.OnHead(
        Horn({{{0.5f, 0.62f, 0}, 0.19f}, {{1.15f, 0.8f, 0.1f}, 0.15f}, {{1.3f, 1.4f, 0.25f}, 0.02f}}).BothSides(),
        kIvory);
    figure.Ears({{0.82f, 0.28f, -0.1f}, {0, 0, -98}, {0.48f, 0.68f}, EarTip::Leaf, kFur, kPink});
}

void Holstein(Figure& figure) {
    Coat patched(kSnow);
    for (const Vec4 patch :
         {Vec4(0.36f, 1.05f, 0.2f, 0.3f), Vec4(-0.3f, 1.15f, -0.1f, 0.28f), Vec4(0.25f, 1.1f, -0.6f, 0.28f),
          Vec4(-0.38f, 0.85f, -0.58f, 0.22f), Vec4(0.42f, 0.68f, -0.2f, 0.17f), Vec4(-0.4f, 0.8f, 0.35f, 0.22f)}) {
        // Each Vec4 holds a centre and, in `w`, a radius. Within is used rather than Patch so that
        // the spots differ between left and right. With returns a new coat and leaves the old one
        // alone, so the result has to be assigned back; as all spots are the same colour, their
        // order doesn't matter.
        patched = patched.With(Ragged(Within(patch, Vec3(patch.w)), 0.035f, 0.36f), kInk);
    }
    figure.Body({{{0, 0.9f, -0.42f}, 0.41f, 0.42f}, {{0, 0.87f, 0}, 0.44f, 0.45f}, {{0, 0.9f, 0.32f}, 0.38f, 0.4f}},
                patched);
    figure.Legs({{0.23f, 0.7f, 0.4f}, 0.15f, 0.095f, Foot::Hoof, kHoof}, kSnow);
    figure.Legs({{0.25f, 0.72f, -0.48f}, 0.17f, 0.095f, Foot::Hoof, kHoof}, kSnow);
    CowTail(figure, {0, 1.14f, -0.74f}, kSnow, kInk);
    // The bell and the collar are attached to the body, not the head, so they stay in place when
    // the head turns.
    figure.OnBody(Lathe({{0, 0}, {0.11f, 0}, {0.08f, 0.13f}, {0, 0.19f}}, 8).Move({0, 0.66f, 0.76f}), kGold);
    figure.OnBody(Torus(0.29f, 0.045f, 10, 4).Turn({48, 0, 0}).Move({0, 1.07f, 0.6f}), Rgb(0xe0453c));
    // The dark patch lies on one side only, again through Within, which doesn't mirror.
    figure.Head({0, 1.28f, 0.86f}, 0.35f, Skull({0.92f, 0.95f, 0.9f}),
                {kSnow, {{Within({0.7f, 0.4f, 0.35f}, {0.52f, 0.62f, 0.75f}), kInk}}});
    CowFace(figure, Rgb(0xf9b9b8), Rgb(0xb8626c));
    figure.OnHead(Horn({{{0.4f, 0.72f, 0}, 0.14f}, {{0.58f, 1.18f, 0.05f}, 0.06f}}, 6, 1).BothSides(), Rgb(0xf0d9a0));
    figure.Ears({{0.78f, 0.38f, -0.1f}, {0, 0, -88}, {0.52f, 0.75f}, EarTip::Leaf, kInk, kPink});
}

void Buffalo(Figure& figure) {
    constexpr Color kFur = Rgb(0x5c5560), kDark = Rgb(0x3d3842), kBoss = Rgb(0xd9cfb8);
    // The direction leans upward as well as forward, so the edge of the dark mane slants: higher
    // up, it reaches further back.
    figure.Body({{{0, 0.8f, -0.42f}, 0.37f, 0.38f}, {{0, 0.83f, 0}, 0.44f, 0.46f}, {{0, 0.88f, 0.28f}, 0.48f, 0.52f}},
                {kFur, {{Ragged(Beyond({0, 0.8f, 0.15f}, {0, 0.3f, 1}), 0.035f, 0.2f), kDark}}});
    figure.Legs({{0.28f, 0.62f, 0.38f}, 0.2f, 0.11f, Foot::Hoof, kInk}, kDark);
    figure.Legs({{0.22f, 0.64f, -0.48f}, 0.19f, 0.105f, Foot::Hoof, kInk}, kFur);
    CowTail(figure, {0, 1.02f, -0.7f}, kFur, kInk);
    figure.Head({0, 1.02f, 0.92f}, 0.36f, Skull({0.98f, 0.92f, 0.9f}), kFur);
    CowFace(figure, Rgb(0x9a8f98), kInk);
    // The first section lies on the midline, so the horn and its mirror image meet there and form
    // one solid boss across the forehead. From there each side dips to y 0.3 and curls up again to
    // 1.2.
    figure.OnHead(Horn({{{0, 0.82f, 0.1f}, 0.26f},
                        {{0.65f, 0.72f, 0.1f}, 0.27f},
                        {{1.25f, 0.3f, 0.1f}, 0.2f},
                        {{1.72f, 0.55f, 0.1f}, 0.14f},
                        {{1.55f, 1.2f, 0.1f}, 0.02f}})
                      .BothSides(),
                  kBoss);
    figure.Ears({{0.82f, -0.02f, -0.15f}, {0, 0, -122}, {0.5f, 0.7f}, EarTip::Leaf, kDark, Rgb(0xb08f90)});
}

void Goat(Figure& figure) {
    constexpr Color kFur = Rgb(0xfaf4e6), kTan = Rgb(0xd8b98a);
    figure.Body({{{0, 0.52f, -0.2f}, 0.17f, 0.18f}, {{0, 0.5f, 0}, 0.19f, 0.2f}, {{0, 0.52f, 0.16f}, 0.17f, 0.19f}},
                kFur);
    const Coat leg(kFur, {{Below(0.17f), kTan}});
    figure.Legs({{0.1f, 0.44f, 0.19f}, 0.075f, 0.042f, Foot::Hoof, kHoof}, leg);
    figure.Legs({{0.1f, 0.45f, -0.23f}, 0.09f, 0.042f, Foot::Hoof, kHoof}, leg);
    figure.Tail({{{0, 0.62f, -0.33f}, 0.03f}, {{0, 0.69f, -0.4f}, 0.042f}, {{0, 0.79f, -0.41f}, 0.008f}}, kTan);
    figure.Neck({{{0, 0.57f, 0.22f}, 0.115f}, {{0, 0.82f, 0.35f}, 0.09f}}, kFur);
    figure.Head({0, 0.87f, 0.39f}, 0.175f, Skull({0.92f, 0.92f, 0.95f}), kFur, 8);
    figure.Eyes(36, 14, 0.22f, Rgb(0xd9a030));
    figure.OnHead(Ball({0, -0.33f, 0.75f}, {0.5f, 0.45f, 0.68f}), kFur);
    figure.Lines({{0, -0.5f}, {0.16f, -0.54f}, {0.3f, -0.45f}}, 0.04f);
    figure.OnHead(Ball({0, -0.2f, 1.36f}, {0.18f, 0.11f, 0.1f}, 6), kPink);
    figure.OnHead(Horn({{{0, -0.62f, 0.85f}, 0.15f}, {{0, -0.98f, 0.88f}, 0.2f}, {{0, -1.5f, 0.98f}, 0.01f}}), kTan);
    figure.OnHead(Horn({{{0.3f, 0.7f, 0.1f}, 0.2f},
                        {{0.38f, 1.4f, -0.15f}, 0.16f},
                        {{0.5f, 1.65f, -0.75f}, 0.11f},
                        {{0.6f, 1.4f, -1.25f}, 0.02f}})
                      .BothSides(),
                  Rgb(0x9a7a58));
    figure.Ears({{0.78f, 0.32f, -0.1f}, {0, 0, -105}, {0.5f, 0.95f}, EarTip::Leaf, kFur, kPink});
}

void Sheep(Figure& figure) {
    constexpr Color kWool = Rgb(0xfffaec), kFace = Rgb(0x6b5a58);
    figure.Body(Ellipsoid({0.28f, 0.26f, 0.36f}, 8).Move({0, 0.45f, 0}), kWool);
    // Fourteen puffs: one at each end, and four at each of three steps along the body. Subtracting
    // the square of `z` draws them in towards the ends, so the fleece follows the rounded body:
    // the lower ones stand 0.19 out at the middle but about 0.16 at z 0.17.
    Shape fleece = Puff({0, 0.47f, -0.27f}, 0.17f) + Puff({0, 0.42f, 0.25f}, 0.16f);
    for (const float z : {-0.17f, 0.0f, 0.17f}) {
        fleece += Puff({0.19f - z * z, 0.39f, z * 1.1f}, 0.15f).BothSides();
        fleece += Puff({0.11f - z * z, 0.58f - z * z, z}, 0.15f).BothSides();
    }
    figure.OnBody(fleece, kWool);
    figure.Legs({{0.12f, 0.3f, 0.17f}, 0.05f, 0.04f, Foot::Hoof, kInk}, kFace);
    figure.Legs({{0.12f, 0.3f, -0.19f}, 0.055f, 0.04f, Foot::Hoof, kInk}, kFace);
    figure.Tail({{{0, 0.52f, -0.43f}, 0.055f}, {{0, 0.47f, -0.47f}, 0.06f}}, kWool);
    figure.Head({0, 0.65f, 0.43f}, 0.175f, Skull({0.9f, 0.95f, 1.02f}), kFace, 10);
    figure.Eyes(31, 8, 0.22f);
    figure.Lines({{0, -0.52f}, {0.14f, -0.56f}, {0.28f, -0.46f}}, 0.04f);
    figure.OnHead(Ball({0, -0.28f, 0.96f}, {0.16f, 0.1f, 0.09f}, 6), kPink);
    // Only the first ball is mirrored; the second lies on the midline and closes the gap between
    // the pair.
    figure.OnHead(Ball({0.42f, 0.75f, 0.05f}, Vec3(0.42f), 7).BothSides() + Ball({0, 0.88f, 0.3f}, Vec3(0.44f), 7),
                  kWool);
    figure.Ears({{0.76f, 0.3f, -0.05f}, {0, 0, -115}, {0.5f, 0.85f}, EarTip::Leaf, kFace, kPink});
}

void Pig(Figure& figure) {
    constexpr Color kSkin = Rgb(0xfbb8b8), kRosy = Rgb(0xf28f9c);
    figure.Body({{{0, 0.39f, -0.16f}, 0.26f}, {{0, 0.385f, 0}, 0.275f}, {{0, 0.39f, 0.12f}, 0.25f}}, kSkin);
    figure.Legs({{0.14f, 0.26f, 0.17f}, 0.09f, 0.055f, Foot::Hoof, Rgb(0xb8707a)}, kSkin);
    figure.Legs({{0.15f, 0.27f, -0.22f}, 0.11f, 0.055f, Foot::Hoof, Rgb(0xb8707a)}, kSkin);
    // The tail is a corkscrew: after the root, nine sections go round a circle of radius 0.045,
    // one radian apart, while each steps 0.011 further back. Eight steps make about one and a
    // quarter turns. The circle starts at its lowest point, y 0.485, which is close to the root's
    // 0.48, so the join has no kink.
    std::vector<Section> curl{{{0, 0.48f, -0.38f}, 0.02f}};
    for (int i = 0; i < 9; ++i) {
        curl.push_back(
            {{0.045f * std::sin(i * 1.0f), 0.53f - 0.045f * std::cos(i * 1.0f), -0.44f - 0.011f * i}, 0.017f});
    }
    figure.Tail(curl, kRosy);
    figure.Head({0, 0.52f, 0.37f}, 0.235f, Skull({1.05f, 0.92f, 0.9f}),
                {kSkin, {{Patch({0.72f, -0.22f, 0.6f}, {0.22f, 0.16f, 0.3f}), kRosy}}});
    figure.Eyes(29, 16, 0.17f);
    figure.Lines({{0, -0.66f}, {0.18f, -0.64f}, {0.36f, -0.54f}}, 0.035f, Rgb(0xa8505e));
    Snout(figure, 1.15f, 0.34f, kSkin, kRosy, Rgb(0xa8505e));
    figure.Ears({{0.56f, 0.62f, 0.05f}, {32, 15, -32}, {0.66f, 0.68f}, EarTip::Pointed, kSkin, kRosy});
}

void Boar(Figure& figure) {
    constexpr Color kFur = Rgb(0x8a6244), kBristle = Rgb(0x4f3628);
    figure.Body({{{0, 0.38f, -0.24f}, 0.19f, 0.2f}, {{0, 0.4f, 0}, 0.23f, 0.25f}, {{0, 0.42f, 0.12f}, 0.24f, 0.27f}},
                {kFur, {{Ragged(Above(0.55f), 0.02f, 0.12f), Rgb(0x6b4932)}}});
    Shape crest;
    for (int i = 0; i < 7; ++i) {
        // The roots follow the line of the back, which falls away with the square of the step:
        // from y 0.64 at the shoulders to about 0.52 at the seventh spike. The spikes also shrink,
        // from 0.17 to 0.11, and all lean back by 0.07. If the body's sections change, this curve
        // must be fitted again.
        const Vec3 root(0, 0.64f - 0.0034f * i * i, 0.2f - 0.085f * i);
        crest += Spike(root, root + Vec3(0, 0.17f - 0.01f * i, -0.07f), 0.065f);
    }
    figure.OnBody(crest, kBristle);
    figure.Legs({{0.13f, 0.3f, 0.17f}, 0.09f, 0.045f, Foot::Hoof, kInk}, kBristle);
    figure.Legs({{0.11f, 0.3f, -0.27f}, 0.095f, 0.042f, Foot::Hoof, kInk}, kBristle);
    figure.Tail({{{0, 0.47f, -0.4f}, 0.015f}, {{0, 0.56f, -0.49f}, 0.014f}, {{0, 0.63f, -0.5f}, 0.03f}}, kBristle);
    figure.Head({0, 0.47f, 0.39f}, 0.22f, Skull({0.98f, 0.95f, 1}), kFur, 8);
    figure.Eyes(33, 20, 0.17f);
    Snout(figure, 1.6f, 0.36f, kFur, Rgb(0xe0a090), kBristle);
    // The tusk starts beside the snout, swings outward and ends pointing up, well above its root.
    figure.OnHead(Horn({{{0.3f, -0.42f, 1.05f}, 0.12f}, {{0.62f, -0.28f, 1.25f}, 0.1f}, {{0.66f, 0.22f, 1.3f}, 0.01f}})
                      .BothSides(),
                  kSnow);
    figure.Ears({{0.55f, 0.64f, -0.15f}, {0, 15, -28}, {0.55f, 0.68f}, EarTip::Pointed, kBristle, Rgb(0xe0a090)});
}

}  // namespace art::animals
