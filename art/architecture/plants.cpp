/*
 * Grows plants, woods and hills from a few low-sided shapes, coloured by height so that they look
 * lit from above. The dice come from the builder's Roll and are handed on to the helpers, so the
 * order of draws decides how a plant turns out, and an added draw changes what follows it. Clump
 * makes the leaves of trees, shrubs and potted plants; Trunk brings the bark and the collider.
 * Hedges, woods and hills are repeated along a stretch in pieces that overlap.
 */
#include "architecture/plants.h"

namespace art {
namespace {

using namespace palette;

// The two ends of a blend by height.
struct Foliage {
    Color underside, top;
};

constexpr Foliage kBlossom{Rgb(0xf9a2bf), Rgb(0xffe0ea)};
constexpr Foliage kGreens[] = {
    {Rgb(0x3f8f52), Rgb(0x9bd466)},
    {Rgb(0x3a8758), Rgb(0x7fc76a)},
    {Rgb(0x55994a), Rgb(0xb9dc6a)},
};
constexpr Foliage kNeedles{Rgb(0x2f7355), Rgb(0x5fae6c)};
constexpr Color kBark = Rgb(0x7a5647);

/// A lumpy ball of leaves, lighter towards the sky.
Shape Clump(Dice& dice, Vec3 center, float radius, const Foliage& foliage, int sides = 7) {
    // Braces fix the order of the two draws from left to right, which the arguments of an ordinary
    // call would not.
    const Vec3 turn{dice.Between(-25, 25), dice.Between(0, 360), 0};
    const float lift = dice.Between(-0.12f, 0.12f);
    // The paint follows the turn and the squash but comes before the move, so `point.y` is the
    // height above the clump's own middle. With no lift, the top at 0.8 of the radius gives 0.55 +
    // 0.56, clamped to 1, and the bottom gives about 0.
    Shape clump = Sphere(radius, sides, (sides + 1) / 2)
                      .Turn(turn)
                      .Scale({1, 0.8f, 1})
                      .Paint([&](Vec3 point) {
                          return glm::mix(foliage.underside, foliage.top,
                                          glm::clamp(0.55f + lift + point.y / radius * 0.7f, 0.0f, 1.0f));
                      })
                      .Move(center);
    // Leaves let light through, so even from below they are lit.
    for (Vertex& vertex : clump.vertices) vertex.normal = glm::normalize(vertex.normal + Vec3(0, 1.3f, 0));
    return clump;
}

// A yaw of 0 points to +z. The turn is about the upright axis, so the height is kept.
Vec3 Outward(float yawDeg, float distance, float height) { return Euler({0, yawDeg, 0}) * Vec3(0, height, distance); }

void Trunk(const Builder& at, float radius, float height) {
    at.Add(Lathe({{radius * 1.6f, 0}, {radius, 0.35f}, {radius * 0.75f, height}}, 5, 80).Paint(kBark));
    // Narrower than the flare at the foot: a radius of 0.24 gives a box 0.43 wide, while the roots
    // spread to 0.77.
    at.Solid({0, 0, 0}, {radius * 1.8f, height, radius * 1.8f});
}

void FallenPetals(const Builder& at, Dice& dice) {
    Shape petals;
    for (int i = 0; i < 60; ++i) {
        const float yawDeg = dice.Between(0, 360);
        const Vec3 place = Outward(yawDeg, dice.Between(0.5f, 4.5f), 0.02f);
        // Seven times the yaw turns the petals away from the trunk's direction, so that they do
        // not all point outwards.
        petals += Polygon({{-0.06f, 0}, {0.06f, 0}, {0, 0.13f}}).Turn({-90, yawDeg * 7, 0}).Move(place);
    }
    at.Close().Add(petals.Paint(kBlush));
}

}  // namespace

void CherryTree(const Builder& at, bool lush) {
    Dice dice = at.Roll();
    const float size = dice.Between(0.92f, 1.12f), startDeg = dice.Between(0, 360);
    const int boughs = lush ? 5 : 4;
    Shape tree = Clump(dice, {0, 4.5f, 0}, 1.6f, kBlossom, lush ? 8 : 6);
    Shape sprays;
    for (int i = 0; i < boughs; ++i) {
        const float yawDeg = startDeg + 360.0f * i / boughs;
        const Vec3 tip = Outward(yawDeg, 1.55f, dice.Between(3.3f, 3.8f));
        // Boughs start at 1.6, inside the trunk, which ends at 2. The later scaling leaves heights
        // alone, so this holds for every size.
        tree += Rod({0, 1.6f, 0}, tip, 0.1f, 4).Paint(kBark);
        tree += Clump(dice, tip, dice.Between(1.2f, 1.4f), kBlossom, lush ? 8 : 6);
        if (!lush) continue;
        // With five boughs 72 degrees apart, 36 puts this spray midway between two of them.
        sprays += Clump(dice, Outward(yawDeg + 36, 2.2f, 3.1f), 0.8f, kBlossom);
        sprays += Clump(dice, Outward(yawDeg + 30, 1.4f, 4.4f), 0.9f, kBlossom);
    }
    at.Add(tree.Scale({size, 1, size}));
    Trunk(at, 0.24f, 2);
    if (!lush) return;
    // Sprays are gathered in a shape of their own because they go to the Close builder, unlike the
    // rest of the tree.
    at.Close().Add(sprays.Scale({size, 1, size}));
    FallenPetals(at, dice);
}

void ShadeTree(const Builder& at) {
    Dice dice = at.Roll();
    const Foliage& foliage = dice.Pick(kGreens);
    const float size = dice.Between(0.9f, 1.2f), startDeg = dice.Between(0, 360);
    Shape crown = Clump(dice, {0, 4.5f, 0}, 1.5f, foliage, 6);
    for (int i = 0; i < 3; ++i) crown += Clump(dice, Outward(startDeg + 120 * i, 0.95f, 3.3f), 1.3f, foliage, 6);
    at.Add(crown.Scale(size));
    Trunk(at, 0.2f, 3);
}

void PineTree(const Builder& at) {
    const float size = at.Roll().Between(0.85f, 1.2f);
    Shape tiers;
    for (int i = 0; i < 3; ++i) {
        // Tiers are 2.3 high but only 1.15 apart, so each one hides the tip of the tier below.
        // Only the tip lies above 1, so it is dark and the rim is light.
        tiers += Lathe({{0, 0.2f}, {1.6f - 0.38f * i, 0}, {0, 2.3f}}, 7)
                     .Paint([](Vec3 point) { return point.y > 1 ? kNeedles.underside : kNeedles.top; })
                     .Move({0, 1.9f + 1.15f * i, 0});
    }
    at.Add(tiers.Scale(size));
    // The trunk is not scaled with the tiers. Even at 1.2 the underside of the lowest tier meets
    // the axis at 2.52, below the trunk's end at 2.6.
    Trunk(at, 0.17f, 2.6f);
}

void Shrub(const Builder& at, float radius) {
    Dice dice = at.Roll();
    const Foliage& foliage = dice.Pick(kGreens);
    // The clump reaches 0.8 of its radius downwards from 0.55, so its lowest quarter radius is
    // sunk in the ground.
    at.Close().Add(Clump(dice, {0, radius * 0.55f, 0}, radius, foliage));
}

void Hedge(const Builder& ground, const Stretch& stretch, float height, float thickness) {
    stretch.Divide(ground, 16, [&](const Builder& at, float length) {
        const Foliage& foliage = kGreens[1];
        // The extra 0.3 of height is buried, which hides the rounded lower edge, and the extra
        // length makes neighbouring pieces overlap. A hedge of 1.1 spans from -0.3 to 1.1.
        const Shape hedge =
            RoundedBox({length + 0.3f, height + 0.3f, thickness}, 0.25f).Move({0, height / 2 - 0.15f, 0});
        at.Add(hedge.Paint(
            [&](Vec3 point) { return glm::mix(foliage.underside, foliage.top, std::max(point.y, 0.0f) / height); }));
    });
    // One box covers the whole stretch, whatever the number of pieces drawn.
    stretch.At(ground, 0.5f).Solid({0, 0, 0}, {stretch.Length(), height, thickness});
}

void Flower(const Builder& at, Color color) {
    const float height = at.Roll().Between(0.2f, 0.32f);
    const Shape bloom = Lathe({{0, 0}, {0.075f, 0.05f}, {0, 0.16f}}, 4, 180).Paint([&](Vec3 point) {
        return point.y > 0.1f ? Paler(color, 0.35f) : color;
    });
    // The stalk ends 0.03 inside the bloom, so that they do not come apart.
    at.Add(bloom.Move({0, height - 0.03f, 0}) + Lathe({{0.07f, 0}, {0, height}}, 3, 180).Paint(kLeaf));
}

void FlowerBed(const Builder& at, Vec2 size) {
    constexpr Color kTulips[] = {kRed, kYellow, kPink, kWhite, kOrange, kPurple};
    constexpr float kSpacingM = 0.36f;
    at.Box({0, 0, 0}, {size.x, 0.2f, size.y}, kBrick, Finish::Bricks);
    at.Box({0, 0, 0}, {size.x - 0.24f, 0.23f, size.y - 0.24f}, Darker(kLeaf));
    at.Solid({0, 0, 0}, {size.x, 0.22f, size.y});

    Dice dice = at.Roll();
    // The conversion to whole numbers rounds down, and narrow beds still get one row: 3 by 1 m
    // gives 7 columns and 2 rows.
    const glm::ivec2 count = glm::max((size - 0.2f) / kSpacingM, 1.0f);
    Color color = kRed;
    for (int column = 0; column < count.x; ++column) {
        // A new colour every second column plants the tulips in bands. The first column draws one
        // too, so the red above is only a starting value.
        if (column % 2 == 0) color = dice.Pick(kTulips);
        for (int row = 0; row < count.y; ++row) {
            const Vec2 jitter{dice.Between(-0.06f, 0.06f), dice.Between(-0.06f, 0.06f)};
            const Vec2 place = (Vec2(column, row) - Vec2(count - 1) / 2.0f) * kSpacingM + jitter;
            Flower(at.Close().At({place.x, 0.22f, place.y}, dice.Between(0, 90)), color);
        }
    }
}

void PottedPlant(const Builder& at, float height) {
    Dice dice = at.Roll();
    Shape plant = Lathe({{0.15f, 0}, {0.22f, 0.34f}, {0, 0.3f}}, 7).Paint(kBrick);
    plant += Rod({0, 0.3f, 0}, {0, 0.9f, 0}, 0.025f, 3).Paint(kBark);
    plant += Clump(dice, {0, 0.78f, 0}, 0.32f, kGreens[0], 6);
    plant += Clump(dice, {0.03f, 1.12f, 0}, 0.23f, kGreens[2], 6);
    // As built, the plant is about 1.3 tall, 1.12 + 0.8 * 0.23, so this brings it to `height`.
    at.Add(plant.Scale(height / 1.3f));
}

void Woods(const Builder& ground, const Stretch& stretch) {
    stretch.Divide(ground.Far(), 7.5f, [](const Builder& at, float) {
        Dice dice = at.Roll();
        const float radius = dice.Between(4, 6);
        const Foliage& foliage = dice.Chance(0.18f) ? kBlossom : dice.Pick(kGreens);
        const Shape crown = Lathe({{0.8f, 0}, {1, 0.6f}, {0.66f, 1.25f}, {0, 1.55f}}, 6, 180).Paint([&](Vec3 point) {
            return glm::mix(foliage.underside, foliage.top, point.y / 1.55f);
        });
        // A six-sided crown looks the same after 60 degrees, so a wider range would add nothing.
        const float yawDeg = dice.Between(0, 60);
        // Crowns are 8 to 12 m wide at a spacing of about 7.5, so they close into a belt.
        at.Add(crown.Scale(radius).Turn({0, yawDeg, 0}).Move({0, 0, radius + dice.Between(-2, 1)}));
    });
}

void Hills(const Builder& ground, const Stretch& stretch) {
    stretch.Divide(ground.Far(), 55, [](const Builder& at, float) {
        Dice dice = at.Roll();
        const Vec3 size{dice.Between(45, 60), dice.Between(18, 32), 40};
        // Painted at unit size, where `point.y` runs from 0 to 1 and can serve as the blend
        // itself.
        const Shape hill = Lathe({{1, 0}, {0.68f, 0.52f}, {0.35f, 0.9f}, {0, 1}}, 10, 180).Paint([](Vec3 point) {
            return glm::mix(Rgb(0x5fa462), Rgb(0x8cc47c), point.y);
        });
        at.Add(hill.Scale(size).Move({0, -0.1f, dice.Between(52, 66)}));
    });
}

}  // namespace art
