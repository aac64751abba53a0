/*
 * Builds tops, skirts, trousers, shoes and hands from shared tables of body radii and adds them to
 * a figure, already bound to its bones. Pieces are kept apart by their ease, the room added to
 * those radii, so a band or a stripe clears what it lies on. A patterned piece paints its panel,
 * is cut from it, is bound, and goes to the layer its fabric asks for, while flat ones go to the
 * trim. Skirts and trousers share the Lower panel, so on one figure the later of them repaints the
 * cloth of the earlier.
 */
#include "people/figure/garments.h"

#include <algorithm>
#include <span>

namespace art::people {
namespace {

// `at` is a height for the body and the leg, and x for the arm. The rows of a table must run in
// one direction without repeating a value, because RadiiAt divides by the gap between neighbours.
struct Girth {
    float at;
    Vec2 radii;
};

// A toy's bell shape, the same for everyone. Rows run from the top down, or outwards along the arm.
// clang-format off
constexpr Girth kBody[] = {
    {kCollarY, {0.036f, 0.036f}}, {1.318f, {0.098f, 0.068f}}, {1.27f, {0.13f, 0.09f}}, {1.16f, {0.128f, 0.1f}},
    {1.04f, {0.129f, 0.103f}}, {kWaistY, {0.136f, 0.106f}}, {0.87f, {0.151f, 0.113f}}, {0.78f, {0.171f, 0.125f}},
    {0.62f, {0.206f, 0.15f}}, {kKneeHemY, {0.24f, 0.176f}},
};
constexpr Girth kLeg[] = {
    {0.86f, Vec2(0.064f)}, {0.76f, Vec2(0.073f)}, {0.5f, Vec2(0.065f)}, {kKnee.y, Vec2(0.063f)}, {0.37f, Vec2(0.061f)}, {0.07f, Vec2(0.045f)},
};
constexpr Girth kArm[] = {
    {kShoulder.x, Vec2(0.044f)}, {kElbow.x - 0.045f, Vec2(0.043f)}, {kElbow.x, Vec2(0.042f)}, {kElbow.x + 0.045f, Vec2(0.041f)}, {kWrist.x + 0.01f, Vec2(0.032f)},
};
// clang-format on

constexpr int kBodySides = 12, kLimbSides = 8;
constexpr LoftStyle kLimb{.sides = kLimbSides, .start = Cap::Open, .end = Cap::Open, .side = {0, 0, -1}};

Vec2 RadiiAt(std::span<const Girth> girths, float at) {
    for (std::size_t i = 1; i < girths.size(); ++i) {
        // Works for rising and falling tables alike, since both differences change sign together.
        // On the body, 1.1 lies halfway between 1.16 and 1.04 and gives radii of 0.1285 and
        // 0.1015. Places before the first row or after the last take that row's radii.
        const float share = (at - girths[i - 1].at) / (girths[i].at - girths[i - 1].at);
        if (share <= 1) return glm::mix(girths[i - 1].radii, girths[i].radii, std::max(share, 0.0f));
    }
    return girths.back().radii;
}

/// Both ends of a piece, and the rows of `girths` well between them.
std::vector<float> Stations(std::span<const Girth> girths, float from, float to) {
    std::vector<float> stations = {from};
    for (const Girth& girth : girths) {
        // The 12 mm of clearance prevents sliver rows beside an end. A leg from 0.56 to 0.07 gets
        // the rows at 0.5, the knee and 0.37, while the table's own 0.07 is dropped in favour of
        // the end. The rows keep the table's order, so `from` and `to` must run the same way.
        if (girth.at > std::min(from, to) + 0.012f && girth.at < std::max(from, to) - 0.012f)
            stations.push_back(girth.at);
    }
    stations.push_back(to);
    return stations;
}

/// `ease` changes evenly from its x at the start to its y at the end.
Shape ArmTube(float fromX, float toX, Vec2 ease, Cap start = Cap::Open, Cap end = Cap::Open) {
    std::vector<Section> sections;
    for (const float x : Stations(kArm, fromX, toX)) {
        const float room = glm::mix(ease.x, ease.y, (x - fromX) / (toX - fromX));
        sections.push_back({{x, kShoulder.y, kShoulder.z}, RadiiAt(kArm, x).x + room});
    }
    return Loft(sections, {.sides = kLimbSides, .start = start, .end = end, .side = kLimb.side});
}

Shape LegTube(float topY, float bottomY, float ease, float flare = 0, Cap end = Cap::Open) {
    std::vector<Section> sections;
    for (const float y : Stations(kLeg, topY, bottomY)) {
        // The ease fades out between 0.76 and 0.9, so that a trouser leg slips inside the seat: at
        // 0.86, where trousers start, about a fifth is left. The flare grows evenly from nothing
        // at the top to its full size at the hem.
        const float room = ease * (1 - glm::smoothstep(0.76f, 0.9f, y)) + flare * (topY - y) / (topY - bottomY);
        sections.push_back({{kKnee.x, y, glm::mix(kAnkle.z, kHips.z, y / kHips.y)}, RadiiAt(kLeg, y).x + room});
    }
    return Loft(sections, {.sides = kLimbSides, .start = Cap::Open, .end = end, .side = kLimb.side});
}

/// Closes the body's tube from below.
Shape Underside(float y, float ease, float rise) {
    // One row of faces from the rim to a point on the axis. A positive `rise` hollows it upwards,
    // a negative one lets it bulge below the rim.
    return Grid(kBodySides, 1, [=](float across, float down) {
        return down == 0 ? BodyPoint(across * 2 - 1, y, ease) : Vec3(0, y + rise, 0);
    });
}

void AddHands(Figure& figure, Color color) {
    const auto at = [](float x, float z, float y = 0) { return kWrist + Vec3(x, y, z); };
    const auto finger = [&](float z, float width) {
        // Only the wide block that stands for several fingers gets six sides. The narrow finger
        // makes do with four.
        return Loft({{at(0.062f, z), width, 0.02f},
                     {at(0.108f, z), width, 0.018f},
                     {at(0.136f, z), width * 0.85f, 0.015f},
                     {at(0.148f, z), 0}},
                    {.sides = width > 0.02f ? 6 : 4, .start = Cap::Open, .end = Cap::Open, .side = kLimb.side});
    };
    const Shape palm = Loft({{at(-0.026f, 0), 0},
                             {at(-0.008f, 0), 0.031f},
                             {at(0.035f, 0), 0.048f, 0.029f},
                             {at(0.074f, 0.002f), 0.049f, 0.024f},
                             {at(0.088f, 0), 0}},
                            {.sides = 6, .start = Cap::Open, .end = Cap::Open, .side = kLimb.side, .squareness = 0.2f});
    const Shape thumb = Loft(
        {{at(0.018f, 0.02f, -0.004f), 0.019f}, {at(0.058f, 0.06f, -0.016f), 0.015f}, {at(0.072f, 0.068f, -0.02f), 0}},
        {.sides = 5, .start = Cap::Open, .end = Cap::Open});
    // Palm and thumb move stiffly with one bone. The finger pieces below have two bones each, so
    // they can curl.
    figure.trim += figure.OnBothSides(Plain(palm + thumb, color), {"Hand"}, 0);
    figure.trim += figure.OnBothSides(Plain(finger(0.031f, 0.019f), color), {"HandPointer1", "HandPointer2"}, 0.015f);
    figure.trim += figure.OnBothSides(Plain(finger(-0.012f, 0.036f), color), {"HandFingers1", "HandFingers2"}, 0.015f);
}

void AddSleeves(Figure& figure, const Fabric& fabric, const TopCut& cut) {
    const float endEase = cut.ease + 0.005f + cut.sleeveFlare;
    const Shape sleeve = ArmTube(kShoulder.x + 0.014f, cut.sleeveEnd, {cut.ease, endEase}, Cap::Round, Cap::Flat);
    figure.swatches.Cover(Panel::Sleeve, fabric);
    figure.LayerFor(fabric) += figure.OnArms(CutFrom(Panel::Sleeve, sleeve, [](const Vertex& vertex) {
        // The way round the arm becomes -0.15 to 0.15, the whole height of the Sleeve panel.
        return Vec2(vertex.position.x, (vertex.uv.x - 0.5f) * 0.3f);
    }));
    if (cut.cuff) AddArmBands(figure, *cut.cuff, cut.sleeveEnd - 0.022f, cut.sleeveEnd + 0.004f, endEase);
    if (cut.sleeveEnd < kLongSleeve) {
        // The bare arm starts 2 cm inside the sleeve and has no ease, so it stays hidden under the
        // cloth and no gap opens at the edge.
        figure.trim +=
            figure.OnArms(Plain(ArmTube(cut.sleeveEnd - 0.02f, kWrist.x, Vec2(0), Cap::Open, Cap::Flat), figure.skin));
    }
}

/// The outline of a shoe at one height. `length` shrinks it from the whole sole, at 1, to the ankle, at 0.
std::vector<Vec3> ShoeRing(float y, float length, float size) {
    constexpr int kSides = 10;
    std::vector<Vec3> ring;
    for (int i = 0; i <= kSides; ++i) {
        // The remainder makes the last point repeat the first exactly, which closes the ring. The
        // half step puts an edge rather than a corner at the toe.
        const float angle = 2 * kPi * (i % kSides + 0.5f) / kSides, forward = std::cos(angle);
        // At a `length` of 0 the size drops out, so every shoe fits the same ankle. Values above 1
        // carry on past the sole: 1.04 puts the toe about 4 mm farther out at size 1.
        const float width = glm::mix(0.053f, (0.06f + 0.008f * forward) * size, length);
        const float reach = forward > 0 ? glm::mix(0.053f, 0.16f * size, length) : glm::mix(0.053f, 0.068f, length);
        // The sign is taken out and put back because a negative number has no real fractional
        // power.
        ring.push_back(
            {kAnkle.x - width * std::sin(angle), y, reach * glm::sign(forward) * std::pow(std::abs(forward), 0.75f)});
    }
    return ring;
}

}  // namespace

// A `turn` of 0 is the middle of the front and 1 or -1 the middle of the back; positive turns go
// towards negative x. Above a height of 1 the section shifts back, by up to 1 cm.
Vec3 BodyPoint(float turn, float y, float ease) {
    const Vec2 radii = RadiiAt(kBody, y) + ease;
    return {-radii.x * std::sin(turn * kPi), y,
            radii.y * std::cos(turn * kPi) - 0.01f * glm::smoothstep(1.0f, 1.3f, y)};
}

// Solves BodyPoint's x for the turn. At a height of 1.04 without ease the radius is 0.129, so x =
// 0.0645 is a sine of a half, or a turn of -1/6. An x wider than the body is held at its side.
Vec3 FrontPoint(float x, float y, float ease) {
    return BodyPoint(-std::asin(glm::clamp(x / (RadiiAt(kBody, y).x + ease), -1.0f, 1.0f)) / kPi, y, ease);
}

// Adding half a circle flips the sine's sign, so the arcsine is added here where FrontPoint
// negates it.
Vec3 BackPoint(float x, float y, float ease) {
    return BodyPoint(1 + std::asin(glm::clamp(x / (RadiiAt(kBody, y).x + ease), -1.0f, 1.0f)) / kPi, y, ease);
}

// `turn` is the share of the circle, centred on the front: 1 closes the tube, and 0.5 covers the
// front half with six columns. The heights are unevenly spaced, so the share going down is turned
// back into a row number.
Shape BodyTube(float topY, float bottomY, float ease, float turn) {
    const std::vector<float> heights = Stations(kBody, topY, bottomY);
    const int rows = static_cast<int>(heights.size()) - 1;
    return Grid(std::lround(kBodySides * turn), rows, [&](float across, float down) {
        return BodyPoint((across * 2 - 1) * turn, heights[std::lround(down * rows)], ease);
    });
}

void AddTop(Figure& figure, const Fabric& body, const Fabric& sleeves, const TopCut& cut, std::optional<Color> gloves) {
    const Shape shell = BodyTube(kCollarY, cut.hemY, cut.ease) + Underside(cut.hemY, cut.ease, 0.02f);
    figure.swatches.Cover(Panel::Body, body);
    figure.LayerFor(body) += figure.OnBody(CutFrom(Panel::Body, shell, [](const Vertex& vertex) {
        // A uv.x of 0.5 is the middle of the front, and 0.75 lands at 0.2, a quarter of the way
        // round. The two ends meet at the back.
        return Vec2((vertex.uv.x * 2 - 1) * kBackX, -vertex.position.y);
    }));
    AddSleeves(figure, sleeves, cut);
    AddHands(figure, gloves.value_or(figure.skin));
}

void AddTop(Figure& figure, const Fabric& fabric, const TopCut& cut) { AddTop(figure, fabric, fabric, cut); }

void AddSkirt(Figure& figure, const Fabric& fabric, int pleats, Color leggings) {
    constexpr float kHeights[] = {kWaistY + 0.02f, 0.87f, 0.78f, 0.62f, kKneeHemY};
    // Two columns to a pleat, a ridge and a fold. The count is even, so the last column is a ridge
    // like the first and the seam closes.
    const int columns = pleats > 0 ? pleats * 2 : kBodySides;
    const auto point = [&](float across, float y) {
        const bool fold = pleats > 0 && std::lround(across * columns) % 2 == 1;
        const float depth = 0.022f * (1 - glm::smoothstep(kKneeHemY, 0.87f, y));
        // A fold is pulled inwards and also slid sideways by 0.9 / columns, a little under half a
        // column, so it tucks beneath its neighbour. The depth is nothing from 0.87 up and 22 mm
        // at the hem.
        return BodyPoint(across * 2 - 1 + (fold ? 0.9f / columns : 0), y, -0.004f - (fold ? depth : 0));
    };
    Shape skirt =
        Grid(columns, 4, [&](float across, float down) { return point(across, kHeights[std::lround(down * 4)]); });
    for (Vertex& vertex : skirt.vertices) {
        if (pleats > 0 && std::lround(vertex.uv.x * columns) % 2 == 1) vertex.color = Darker(Color(1), 0.72f);
    }
    // Uses the same `point` as the skirt, so its rim follows the pleats exactly.
    const Shape closure = Grid(columns, 1, [&](float across, float down) {
        return down == 0 ? point(across, kKneeHemY) : Vec3(0, kKneeHemY + 0.05f, 0);
    });
    figure.swatches.Cover(Panel::Lower, fabric);
    figure.LayerFor(fabric) +=
        figure.OnBody(CutFrom(Panel::Lower, skirt + closure.Paint(Darker(Color(1))), [](const Vertex& vertex) {
            // The hem lies on the panel's lower edge at 0.25. The factor lets the panel's 0.5 m
            // hold about 0.54 m of cloth above the hem.
            return Vec2(vertex.uv.x, 0.25f - (vertex.position.y - kKneeHemY) * 0.92f);
        }));
    figure.trim += figure.OnLegs(Plain(LegTube(0.56f, 0.07f, 0), leggings));
}

void AddTrousers(Figure& figure, const Fabric& fabric, float hemY, float ease) {
    const Shape seat = BodyTube(kWaistY + 0.02f, 0.78f, -0.003f) + Underside(0.78f, -0.003f, -0.05f);
    const Shape leg = LegTube(0.86f, hemY, ease, ease * 0.8f, Cap::Flat);
    figure.swatches.Cover(Panel::Lower, fabric);
    figure.LayerFor(fabric) += figure.OnBody(CutFrom(Panel::Lower, seat, [](const Vertex& vertex) {
        // Folds the way round the seat so that it is 0 at both hips and 0.25 at the middle of the
        // front and back. The legs below also have 0 on their outer side, so the pattern carries
        // on down the side.
        return Vec2(vertex.position.y, std::abs(std::abs(vertex.uv.x - 0.5f) - 0.25f));
    }));
    figure.LayerFor(fabric) += figure.OnLegs(CutFrom(
        Panel::Lower, leg, [](const Vertex& vertex) { return Vec2(vertex.position.y, (vertex.uv.x - 0.5f) * 0.5f); }));
}

void AddShorts(Figure& figure, const Fabric& fabric, Color shins, float ease) {
    AddTrousers(figure, fabric, kKneeHemY - 0.02f, ease);
    // The shins start well up inside the trouser leg and are slightly thinner than the leg's
    // table, so their upper end stays out of sight.
    figure.trim += figure.OnLegs(Plain(LegTube(0.47f, 0.07f, -0.002f), shins));
}

void AddSocks(Figure& figure, Color color, float topY, std::optional<Color> stripe) {
    AddLegBands(figure, color, topY, 0.08f, 0);
    // The stripe stands 7 mm off the leg against the sock's 4, so the two surfaces do not flicker
    // through each other.
    if (stripe) AddLegBands(figure, *stripe, topY - 0.02f, topY - 0.04f, 0.003f);
}

void AddShoes(Figure& figure, Color upper, Color sole, const ShoeCut& cut) {
    const auto ring = [&](float y, float length) { return ShoeRing(y, length, cut.size); };
    // A ring shrunk to one point, which closes the sole from below. It needs as many points as the
    // other rings to form a sheet with them.
    const std::vector<Vec3> heel(ring(0, 1).size(), Vec3(kAnkle.x, 0, 0.03f));
    Shape shoe = Plain(Sheet({ring(0.105f, 0), ring(0.082f, 0.5f), ring(0.056f, 0.9f), ring(0.02f, 1)}), upper) +
                 Plain(Sheet({ring(0.022f, 1.04f), ring(0, 1.02f), heel}, 50), sole);
    if (cut.strap) {
        const Shape strap = RoundedBox({0.075f, 0.014f, 0.03f}, 0.006f).Turn({24, 0, 0});
        shoe += Plain(strap.Move({kAnkle.x, 0.088f, 0.085f}), *cut.strap);
    }
    figure.trim += figure.OnBothSides(shoe, {"Foot"}, 0);
    // The shaft starts at 0.07, below the shoe's upper edge at 0.105, so the two overlap.
    if (cut.shaftY > 0) AddLegBands(figure, upper, cut.shaftY, 0.07f, 0.014f);
}

void AddArmBands(Figure& figure, Color color, float fromX, float toX, float ease) {
    figure.trim += figure.OnArms(Plain(ArmTube(fromX, toX, Vec2(ease + 0.003f)), color));
}

// The extra 4 mm lifts the band off a surface with the same `ease`. LegTube fades it with the rest
// above 0.76.
void AddLegBands(Figure& figure, Color color, float topY, float bottomY, float ease) {
    figure.trim += figure.OnLegs(Plain(LegTube(topY, bottomY, ease + 0.004f), color));
}

}  // namespace art::people
