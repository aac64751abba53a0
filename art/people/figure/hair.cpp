/*
 * Builds a figure's hair from pointed locks laid over a head-shaped surface, and paints the
 * texture they share. AddHair makes the texture, fixes the scalp of the chosen style to the head,
 * then adds the tails, bows, bobbles or clips that the style calls for. HairPoint places the
 * locks, the undercoat and the clips, so they agree on one shape of head. The texture holds the
 * hue and the vertex colours hold the light and dark between strands. Hair goes into figure.hair
 * and ornaments into figure.trim.
 */
#include "people/figure/hair.h"

#include <span>

#include "people/figure/trimmings.h"

namespace art::people {
namespace {

constexpr Vec3 kHairRadii{0.18f, 0.17f, 0.176f};
// Texture coordinates divide by this, so it has to exceed the length of every lock. The longest,
// at 196, lands at 196 / 200 + 0.01 = 0.99, just inside the picture.
constexpr float kLongestDeg = 200;

/// A pointed strand that grows from the crown. Angles are degrees: azimuth from the front towards the right, and
/// length down from the crown, where 90 is level with the upper eyelids and 145 with the chin.
struct Lock {
    float azimuth, width, length;
    // Applied with the square of the way down: half way to the tip, a sweep of 20 has turned the
    // lock by only 5 degrees.
    float sweep = 0;  ///< Azimuth gained on the way to the tip.
    float flare = 0;  ///< Metres that the tip stands off. Negative curls it in.
};

// A lock off the middle line appears on both sides, except in a fringe.
// clang-format off
constexpr Lock kPartedFringe[] = {{-50, 30, 98, -6}, {-27, 32, 84, -9}, {-2, 30, 97, -3}, {22, 32, 82, 12}, {47, 32, 96, 10}};
constexpr Lock kSweptFringe[] =  {{-52, 28, 96, -8}, {-36, 30, 80, 4}, {-16, 34, 93, 16}, {10, 34, 84, 20}, {38, 34, 97, 20}};
constexpr Lock kFullFringe[] =   {{-50, 28, 95, 2}, {-29, 27, 85, 3}, {-9, 25, 90, 4}, {10, 25, 90, -4}, {30, 27, 85, -3}, {50, 28, 95, -2}};
constexpr Lock kSpikyFringe[] =  {{-50, 34, 96, -10, 0.016f}, {-26, 34, 84, -12, 0.024f}, {-2, 32, 96, -4, 0.014f}, {20, 34, 83, 14, 0.028f}, {46, 36, 94, 14, 0.018f}};
// Also worn under a hat, where locks start at 52 degrees. The shortest here, at 64, still shows 12
// degrees; one shorter than 52 would fold up on the hat line.
constexpr Lock kNeatFringe[] =   {{-52, 34, 74, -14}, {-26, 40, 64, 16}, {4, 40, 66, 24}, {36, 40, 76, 26}};

// In this table and those below only one side is listed, since Scalp mirrors every lock but the
// one at 180.
constexpr Lock kTiedBack[] = {{70, 28, 152, -8, 0.012f}, {95, 38, 108, 14}, {124, 40, 134, 10}, {152, 38, 142, 8}, {180, 38, 146}};
constexpr Lock kBob[] =      {{70, 30, 146, -10, 0.008f}, {92, 34, 150, -6, 0.035f}, {115, 34, 146, 0, 0.062f}, {137, 34, 152, 0, 0.04f},
                              {159, 32, 148, -3, 0.062f}, {180, 32, 154, 0, 0.04f}};
// The last two are a short upper layer, which stands off further than the rest.
constexpr Lock kTousled[] =  {{72, 28, 122, -4, 0.008f}, {94, 36, 100, 6, 0.034f}, {120, 38, 124, 4, 0.036f}, {150, 38, 136, 0, 0.034f},
                              {180, 38, 142, 0, 0.03f}, {108, 42, 72, 8, 0.052f}, {156, 44, 92, -8, 0.056f}};
constexpr Lock kCropped[] =  {{74, 28, 112}, {98, 40, 96, 8}, {128, 44, 128, 4}, {162, 46, 136, 4}};
constexpr Lock kLong[] =     {{70, 30, 156, -6, 0.02f}, {96, 38, 152, 0, 0.045f}, {124, 38, 178, 8, 0.06f}, {152, 38, 190, 4, 0.07f}, {180, 38, 196, 0, 0.075f}};
// clang-format on

/// Follows the skull down to its widest, and from there hangs, drawing in towards the nape.
Vec3 HairPoint(float azimuthDeg, float lengthDeg, float lift) {
    // Past 90 degrees the angle turns into a straight drop of hang times the vertical radius. At
    // 180 degrees hang is 1.57, so the point lies 1.57 * 0.17 = 0.27 m below the head's centre.
    // The girth has shrunk to 0.7 by about 162 degrees.
    const float azimuth = glm::radians(azimuthDeg), polar = glm::radians(lengthDeg), hang = polar - kPi / 2;
    const float girth = hang < 0 ? std::sin(polar) : 1 - 0.3f * glm::smoothstep(0.0f, 1.25f, hang);
    const Vec3 unit(girth * std::sin(azimuth), hang < 0 ? std::cos(polar) : 0, girth * std::cos(azimuth));
    return kHeadCenter + unit * (kHairRadii + lift) - Vec3(0, std::max(hang, 0.0f) * kHairRadii.y, 0);
}

/// A ridge between two darker edges, closed underneath where it leaves the head.
Shape LockShape(const Lock& lock, float fromDeg) {
    constexpr float kShares[] = {0, 0.18f, 0.36f, 0.54f, 0.71f, 0.87f, 1};
    constexpr float kWidths[] = {1, 1, 1, 1, 0.96f, 0.66f, 0};
    std::vector<std::vector<Vec3>> top, underside;
    // Under a hat the two rows at the crown are left out, and rows still above the hat line are
    // held on it. For a lock of 74 starting at 52, the shares 0.36 and 0.54 give 27 and 40, both
    // raised to 52, while 0.71 gives 52.5.
    for (int row = fromDeg > 0 ? 2 : 0; row < std::ssize(kShares); ++row) {
        const float share = kShares[row], length = std::max(share * lock.length, fromDeg);
        const float middle = lock.azimuth + lock.sweep * share * share, half = lock.width / 2 * kWidths[row];
        // The cube keeps a lock close to the skull until near its tip: at a share of 0.54 it has
        // only 16% of its flare. The ridge fades with the width, so the three points of the last
        // row meet in one.
        const float lift = lock.flare * share * share * share, ridge = std::min(share * 0.04f, 0.016f) * kWidths[row];
        top.push_back({HairPoint(middle + half, length, lift), HairPoint(middle, length, lift + ridge),
                       HairPoint(middle - half, length, lift)});
        // The edges go in the opposite order to the top's, which turns this sheet to face the
        // other way.
        if (row >= 4) underside.push_back({top.back().back(), top.back().front()});
    }
    Shape shape = Sheet(top);
    // The ridge is the middle of three columns, hence exactly 0.5. This has to happen before Scalp
    // overwrites the coordinates.
    for (Vertex& vertex : shape.vertices) vertex.color = Color(Vec3(vertex.uv.x == 0.5f ? 1 : 0.82f), 1);
    return shape + Sheet(underside).Paint(Color(Vec3(0.74f), 1));
}

/// Fills the gaps between the locks.
Shape Undercoat(float fromDeg) {
    const Shape shape = Grid(12, fromDeg > 0 ? 2 : 4, [&](float across, float down) {
        const float azimuth = 180 - 360 * across;
        // The hem is at 64 degrees over the forehead, 94 at the sides and 134 from 125 degrees
        // round to the back. The negative lift below keeps it 5 mm under the locks.
        const float hem = 64 + 30 * glm::smoothstep(30.0f, 90.0f, std::abs(azimuth)) +
                          40 * glm::smoothstep(90.0f, 125.0f, std::abs(azimuth));
        return HairPoint(azimuth, glm::mix(fromDeg, hem, down), -0.005f);
    });
    return shape.Paint(Color(Vec3(0.76f), 1));
}

/// `fromDeg` leaves out the crown, for a hat to take its place.
Shape Scalp(std::span<const Lock> fringe, std::span<const Lock> sides, float fromDeg = 0) {
    Shape scalp = Undercoat(fromDeg);
    for (const Lock& lock : fringe) scalp += LockShape(lock, fromDeg);
    for (const Lock& lock : sides)
        scalp += lock.azimuth == 180 ? LockShape(lock, fromDeg) : LockShape(lock, fromDeg).BothSides();
    for (Vertex& vertex : scalp.vertices) {
        const Vec3 offset = vertex.position - kHeadCenter;
        // Undoes HairPoint. Below the centre the drop is turned back into radians: 0.163 m down is
        // 0.96, or 55 degrees past the widest, which makes 145.
        const float polar = offset.y > 0 ? std::acos(glm::normalize(offset).y) : kPi / 2 - offset.y / kHairRadii.y;
        vertex.uv = {std::abs(std::atan2(offset.x, offset.z + 1e-6f)) / kPi, glm::degrees(polar) / kLongestDeg + 0.01f};
        // Leaning the normals away from the head's centre shades the locks as one mass. Below the
        // centre the vertical part counts for less, so hanging hair faces outwards rather than
        // down.
        vertex.normal =
            glm::normalize(vertex.normal + glm::normalize(offset * Vec3(1, offset.y > 0 ? 1 : 0.3f, 1)) * 1.5f);
    }
    return Weld(scalp);
}

/// Hair that hangs free: a tail, a cowlick.
Shape Strand(const std::vector<Section>& sections, int sides = 6, int steps = 1) {
    Shape strand = Loft(sections, {.sides = sides, .steps = steps, .start = Cap::Open, .end = Cap::Open});
    for (Vertex& vertex : strand.vertices) {
        // Light and dark lines alternate round the strand. The number of sides has to be even, or
        // the first and last columns would differ where they meet: with 6, columns 0 and 6 are
        // both dark.
        vertex.color = Color(Vec3(std::lround(vertex.uv.x * sides) % 2 ? 1 : 0.78f), 1);
        vertex.uv.y = 0.03f + vertex.uv.y * 0.85f;
    }
    return strand;
}

// The offsets are multiples of the height. At 0.06 the tip ends 78 mm to the side of the root and
// 42 mm above it.
Shape Cowlick(float height) {
    const Vec3 root = HairPoint(0, 12, 0);
    return Strand({{root, 0.012f, 0.008f},
                   {root + Vec3(0.1f, 0.7f, 0.1f) * height, 0.011f, 0.009f},
                   {root + Vec3(0.6f, 1, 0.4f) * height, 0.01f, 0.005f},
                   {root + Vec3(1.3f, 0.7f, 0.7f) * height, 0}},
                  4);
}

void AddPonytail(Figure& figure, Color ribbon) {
    // It ends above the shoulders, so that grown five times over it hangs down to the heels and not through the floor.
    // It hangs close to the back, so that whoever stands behind meets the body before the hair.
    const Shape bulk = Strand({{kPonytailRoot + Vec3(0, -0.02f, 0.03f), 0.025f},
                               {{0, 1.612f, -0.19f}, 0.04f, 0.032f},
                               {{0, 1.605f, -0.212f}, 0.058f, 0.04f},
                               {{0, 1.564f, -0.222f}, 0.07f, 0.045f},
                               {{0, 1.508f, -0.224f}, 0.074f, 0.046f},
                               {{0, 1.44f, -0.21f}, 0.058f, 0.04f},
                               {{0, 1.377f, -0.202f}, 0.034f, 0.024f},
                               {{0, 1.32f, -0.215f}, 0}},
                              8);
    // This one lies off the middle line and is mirrored below, while the bulk is centred on it and
    // is used once.
    const Shape wisp = Strand({{{0.025f, 1.576f, -0.21f}, 0.026f},
                               {{0.058f, 1.508f, -0.215f}, 0.03f},
                               {{0.062f, 1.44f, -0.205f}, 0.022f},
                               {{0.09f, 1.377f, -0.2f}, 0}},
                              4);
    figure.hair += figure.OnChain(Enlarged(bulk + wisp.BothSides()), {"BackHair1", "BackHair2"}, 0.12f);
    figure.trim += figure.OnHead(Bow(0.125f, ribbon).Turn({-48, 180, 0}).Move({0, 1.645f, -0.175f}));
}

void AddPigtails(Figure& figure, Color ribbon) {
    // Modelled at positive x only; OnBothSides supplies the other tail, wisp included.
    const Shape bulk = Strand({{kPigtailRoot - Vec3(0.04f, 0.02f, 0), 0.022f},
                               {{0.2f, 1.592f, -0.068f}, 0.032f},
                               {{0.24f, 1.578f, -0.074f}, 0.044f},
                               {{0.272f, 1.525f, -0.08f}, 0.055f},
                               {{0.285f, 1.43f, -0.085f}, 0.06f},
                               {{0.265f, 1.31f, -0.1f}, 0.046f},
                               {{0.255f, 1.22f, -0.115f}, 0.026f},
                               {{0.285f, 1.13f, -0.12f}, 0}});
    const Shape wisp = Strand({{{0.27f, 1.52f, -0.09f}, 0.026f},
                               {{0.315f, 1.41f, -0.1f}, 0.03f},
                               {{0.325f, 1.32f, -0.11f}, 0.02f},
                               {{0.355f, 1.25f, -0.11f}, 0}},
                              4);
    const Shape bobble = Sphere(0.027f, 6, 4);
    figure.hair += figure.OnBothSides(Enlarged(bulk + wisp), {"SideHair1", "SideHair2"}, 0.12f);
    figure.trim += figure.OnHead(
        Plain(bobble.Move({0.165f, 1.612f, -0.035f}) + bobble.Move({0.158f, 1.612f, -0.09f}), ribbon).BothSides());
}

Shape HairClips(Color color) {
    // The lift of 16 to 18 mm clears the ridge of a lock, which is at most 16 mm high.
    const auto clip = [](float lengthDeg) {
        return Rod(HairPoint(-38, lengthDeg - 4, 0.018f), HairPoint(-62, lengthDeg + 2, 0.016f), 0.007f, 4);
    };
    return Plain(clip(68) + clip(77), color);
}

/// Lighter towards the tips, with a ring of light round the crown.
std::shared_ptr<const Picture> PaintHair(Color color) {
    constexpr int kSizePx = 128;
    Painter painter(kSizePx, kSizePx);
    painter.Scale(Vec2(kSizePx));
    // Shares above 1 also add some white, so that even black hair shows the ring: 1.25 adds 0.075.
    const auto tone = [&](float share) {
        return Color(glm::min(Vec3(color) * share + std::max(share - 1, 0.0f) * 0.3f, 1.0f), 1);
    };
    painter.Fill(Path::Rect({0, 0}, {1, 1}), Paint::Linear({0, 0.32f}, color, {0, 0.8f}, tone(1.12f)));
    // The ellipses are 0.044 wide and 0.042 apart, so they join into a ring. Its height of 0.27 is
    // 52 degrees from the crown on a scalp.
    for (int i = 0; i <= 24; ++i) {
        painter.Fill(Path::Ellipse({i / 24.0f, 0.27f + 0.006f * (i % 3)}, {0.022f, i % 2 ? 0.014f : 0.03f}),
                     tone(1.25f));
    }
    return painter.ToTexture();
}

// Tails are left to AddHair because they hang on joints of their own, while everything returned
// here moves with the head.
Shape ScalpOf(Hairstyle style) {
    constexpr float kHatLineDeg = 52;
    const Shape bun = Strand({{{0, 1.55f, -0.13f}, 0.04f},
                              {{0, 1.58f, -0.18f}, 0.078f},
                              {{0, 1.61f, -0.23f}, 0.068f},
                              {{0, 1.63f, -0.265f}, 0}},
                             8);
    switch (style) {
        case Hairstyle::Ponytail: return Scalp(kPartedFringe, kTiedBack);
        case Hairstyle::Bob: return Scalp(kSweptFringe, kBob) + Cowlick(0.06f);
        case Hairstyle::Pigtails: return Scalp(kFullFringe, kTiedBack);
        case Hairstyle::Tousled: return Scalp(kSpikyFringe, kTousled) + Cowlick(0.045f).Turn({0, 160, 0});
        case Hairstyle::Short: return Scalp(kNeatFringe, kCropped);
        case Hairstyle::Bun: return Scalp(kSweptFringe, kTiedBack) + bun;
        case Hairstyle::Long: return Scalp(kPartedFringe, kLong);
        case Hairstyle::UnderHat: return Scalp(kNeatFringe, kCropped, kHatLineDeg);
        case Hairstyle::BobUnderHat: return Scalp(kFullFringe, kBob, kHatLineDeg);
    }
    return {};
}

}  // namespace

// The ribbon colours a bow, bobbles or clips, and the other styles ignore it.
void AddHair(Figure& figure, Hairstyle style, Color color, Color ribbon) {
    figure.hairTexture = PaintHair(color);
    figure.hair += figure.OnHead(ScalpOf(style));
    if (style == Hairstyle::Ponytail) AddPonytail(figure, ribbon);
    if (style == Hairstyle::Pigtails) AddPigtails(figure, ribbon);
    if (style == Hairstyle::Bob) figure.trim += figure.OnHead(HairClips(ribbon));
}

}  // namespace art::people
