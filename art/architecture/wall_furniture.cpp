/*
 * Builds furniture and decorations that stand against or hang on a wall, with their backs near z =
 * 0 and their fronts towards +z. Cupboard-like pieces share a plain body and a grid of cells, and
 * each piece supplies only what one cell looks like. Pictures, blackboards and mirrors all go
 * through the same frame. Flat details sit a few millimetres in front of what they cover, so that
 * two faces never share a plane.
 */
#include "architecture/furniture.h"

namespace art {
namespace {

using namespace palette;

constexpr float kBoardM = 0.04f;

/// Fills one shelf, whose middle the builder stands on, from left to right.
void StockShelf(const Builder& at, Vec3 space, Stock stock) {
    Dice dice = at.Roll();
    // Stops once 0.12 or less is left, so the last item, cut to the space that remains, is still
    // wider than the gaps taken off it below.
    for (float x = -space.x / 2; x < space.x / 2 - 0.12f;) {
        const Color color = dice.Pick(kBrights);
        const float height = space.y * dice.Between(0.55f, 0.85f);
        // The usual width varies by a factor of 0.8 to 1.3, so a book takes 0.072 to 0.117.
        const float usual = stock == Stock::Books ? 0.09f : stock == Stock::Bottles ? 0.26f : 0.55f;
        const float width = std::min(usual * dice.Between(0.8f, 1.3f), space.x / 2 - x);
        const Vec3 base(x + width / 2, 0, 0);
        switch (stock) {
            case Stock::Books:
                at.Plate(base + Vec3(0, height / 2, space.z * 0.3f), {width - 0.008f, height}, Darker(color, 0.88f));
                break;
            case Stock::Goods:
                at.Box(base, {width - 0.05f, height, space.z * 0.8f}, color);
                // The box's front lies at 0.4 of the depth from the middle, so 0.41 puts the label
                // just before it.
                at.Plate(base + Vec3(0, height / 2, space.z * 0.41f), {width * 0.55f, height * 0.4f},
                         Paler(color, 0.8f));
                break;
            case Stock::Bottles:
                // The tip rises to 1.1 times the height, at most 0.935 of the space, and so stays
                // under the next board.
                at.Add(Lathe({{0.08f, 0}, {0.08f, height * 0.6f}, {0, height * 1.1f}}, 3, 180).Move(base).Paint(color));
                break;
            case Stock::Cartons: Carton(at.At(base), {width - 0.04f, height, space.z * 0.85f}); break;
        }
        x += width;
    }
}

void Carcass(const Builder& at, Vec3 size, Color color) {
    at.Box({0, 0, size.z / 2}, size, color);
    at.Solid({0, 0, size.z / 2}, size);
}

/// Calls `build(center, size)` for each cell on the front of a piece of furniture.
template <typename Build>
void ForCells(Vec3 size, glm::ivec2 cells, Build build) {
    // A margin is taken off before dividing: a front 1.24 wide with three columns has cells of
    // 0.4, centred at -0.4, 0 and 0.4. `build` gets them smaller by `kBoardM`, 0.36 wide here,
    // which leaves the body showing between them.
    const Vec2 cell = (Vec2(size) - Vec2(kBoardM, 0.1f)) / Vec2(cells);
    for (int column = 0; column < cells.x; ++column) {
        for (int row = 0; row < cells.y; ++row) {
            build(Vec3((column - (cells.x - 1) / 2.0f) * cell.x, 0.08f + (row + 0.5f) * cell.y, size.z + 0.005f),
                  cell - kBoardM);
        }
    }
}

}  // namespace

void Shelves(const Builder& at, Vec3 size, Stock stock, Color color) {
    // A height of 1.78 gives four levels with a pitch of 0.42, so the boards' upper faces lie at
    // 0.1, 0.52, 0.94, 1.36 and 1.78.
    const int levels = static_cast<int>(std::round(size.y / 0.42f));
    const float pitch = (size.y - 0.1f) / levels;
    at.Box({0, 0, 0.015f}, {size.x - kBoardM, size.y, 0.03f}, Darker(color, 0.7f));
    for (const float side : {-1, 1})
        at.Box({side * (size.x - kBoardM) / 2, 0, size.z / 2}, {kBoardM, size.y + 0.01f, size.z}, color);
    // There is one board more than there are levels, as the last one closes the top and carries no
    // stock.
    for (int level = 0; level <= levels; ++level) {
        const Builder shelf = at.At({0, 0.1f + level * pitch, size.z / 2});
        // Hung below the builder's height, so that the stock stands on the board's upper face. It
        // is 0.01 shallower than the sides, which keeps their front faces out of one plane.
        shelf.Box({0, -kBoardM, 0}, {size.x - 2 * kBoardM, kBoardM, size.z - 0.01f}, color);
        if (level < levels) StockShelf(shelf, {size.x - 2 * kBoardM, pitch - kBoardM, size.z}, stock);
    }
    at.Solid({0, 0, size.z / 2}, size);
}

void Lockers(const Builder& at, Vec3 size, glm::ivec2 cells, Color color) {
    Carcass(at, size, Darker(color, 0.75f));
    ForCells(size, cells, [&](Vec3 center, Vec2 door) {
        at.Plate(center, door, color);
        at.Plate(center + Vec3(-door.x * 0.32f, 0, 0.005f), {0.03f, 0.12f}, kSlate);
        at.Plate(center + Vec3(0, door.y * 0.34f, 0.005f), {door.x * 0.4f, 0.05f}, kWhite);
    });
}

void Cubbies(const Builder& at, Vec3 size, glm::ivec2 cells, Color color) {
    Carcass(at, size, color);
    Dice dice = at.Roll();
    ForCells(size, cells, [&](Vec3 center, Vec2 hole) {
        // Painted before it is moved, while y = 0 is still the middle of the hole: the upper half
        // is darker, as if in shadow.
        at.Add(Quad(hole).Paint([&](Vec3 point) { return Darker(color, point.y > 0 ? 0.42f : 0.72f); }).Move(center));
        if (!dice.Chance(0.55f)) return;
        // Drawn in shares of the hole and then scaled to it, so it rests on the bottom edge (-0.5)
        // and ends just above the middle, whatever the cell's size.
        const Shape bundle = Polygon({{-0.34f, -0.5f}, {0.34f, -0.5f}, {0.24f, 0.05f}, {-0.24f, 0.05f}});
        at.Add(bundle.Scale(Vec3(hole, 1)).Move(center + Vec3(0, 0, 0.005f)).Paint(dice.Pick(kBrights)));
    });
}

void Counter(const Builder& at, Vec3 size, Color body, Color top) {
    // The body is smaller than the top in width and depth, so the top overhangs. The 0.05 taken
    // off the height is the top's own thickness.
    const Vec3 below = size - Vec3(0.06f, 0.05f, 0.04f);
    at.Box({0, 0, below.z / 2}, below, Darker(body, 0.88f));
    // A counter 1.5 wide gets two doors. At least one column is needed, since the cell's width is
    // divided by their number.
    ForCells(below, {std::max(1.0f, std::round(size.x / 0.65f)), 1}, [&](Vec3 center, Vec2 door) {
        at.Plate(center, door, body);
        at.Plate(center + Vec3(0, door.y * 0.36f, 0.005f), {0.16f, 0.025f}, kSlate);
    });
    at.SoftBox({0, below.y, size.z / 2}, {size.x, 0.05f, size.z}, top, 0.015f);
    at.Solid({0, 0, size.z / 2}, size);
}

void Sinks(const Builder& at, int count, Color body) {
    constexpr float kPitchM = 0.75f, kHeightM = 0.8f;
    Counter(at, {count * kPitchM, kHeightM, 0.5f}, body, Paler(kSteel));
    for (int i = 0; i < count; ++i) {
        // Centres the row: two sinks stand at -0.375 and 0.375.
        const Builder sink = at.At({(i - (count - 1) / 2.0f) * kPitchM, kHeightM, 0});
        // The profile climbs to the rim and falls back to the axis. Only the point on the axis is
        // painted as water, so the colour must be chosen before the move, while the axis is still
        // at x = z = 0.
        sink.Add(Lathe({{0.19f, 0}, {0.21f, 0.07f}, {0, 0.01f}}, 8)
                     .Paint([](Vec3 point) { return point.x == 0 && point.z == 0 ? kSky : kWhite; })
                     .Move({0, 0, 0.28f}));
        sink.Bar({0, 0, 0.05f}, {0, 0.24f, 0.05f}, 0.018f, kSteel);
        sink.Bar({0, 0.24f, 0.04f}, {0, 0.2f, 0.2f}, 0.018f, kSteel);
    }
}

void Framed(const Builder& at, float height, Vec2 size, const Artwork& artwork, Color frame, Finish finish) {
    // The rim grows with the shorter side: a picture of 1 by 0.8 gets 0.046 all round. `height` is
    // the middle of the picture, while the box is placed by its underside.
    const float rim = 0.03f + 0.02f * std::min(size.x, size.y);
    at.Box({0, height - size.y / 2 - rim, 0.02f}, {size.x + 2 * rim, size.y + 2 * rim, 0.04f}, frame);
    at.Sign({0, height, 0.05f}, size, artwork, finish);
}

void Blackboard(const Builder& at, float width, const Artwork& artwork, Color frame) {
    Framed(at, 1.58f, {width, 1.2f}, artwork, frame);
    // From a width of 1.2 up, the frame ends at 0.926, so this ledge, from 0.9 to 0.93, meets it.
    // The small block stands on its upper face.
    at.Box({0, 0.9f, 0.06f}, {width, 0.03f, 0.12f}, frame);
    at.Box({width * 0.3f, 0.93f, 0.08f}, {0.16f, 0.05f, 0.06f}, kOrange);
}

void Clock(const Builder& at, float height, float radius, Color rim) {
    // Everything is drawn for a radius of 1 and scaled at the end. The hand reaches from -0.08 to
    // 0.92, so turning it about the origin leaves a short tail behind the pivot.
    const Shape hand = Quad({0.09f, 1}).Move({0, 0.42f, 0.2f}).Paint(kInk);
    Shape face = Polygon(Oval(Vec2(0.88f), 20)).Move({0, 0, 0.17f}).Paint(kWhite);
    for (int hour = 0; hour < 12; ++hour) {
        face +=
            Quad({hour % 3 == 0 ? 0.08f : 0.04f, 0.15f}).Move({0, 0.73f, 0.19f}).Turn({0, 0, 30 * hour}).Paint(kNavy);
    }
    // The angles fit each other: the minute hand turns twelve times as fast, and 12 * 305 is ten
    // full turns and 60 degrees.
    face += hand.Scale({1, 0.5f, 1}).Turn({0, 0, 305}) + hand.Scale({0.7f, 0.74f, 1}).Turn({0, 0, 60});
    const Shape body = Lathe({{1, 0}, {1, 0.15f}, {0, 0.15f}}, 20).Turn({90, 0, 0}).Paint(rim);
    at.Add(body.Scale(radius).Move({0, height, 0}));
    at.Add(face.Scale(radius).Move({0, height, 0}), Finish::Glow);
}

void Mirror(const Builder& at, float height, Vec2 size) {
    const Artwork glass{"mirror", [](Painter& painter, float width) {
                            Backdrop(painter, width, Paint::Linear({0, 0}, Paler(kSky, 0.7f), {width, 100}, kSky));
                            for (const float x : {width * 0.25f, width * 0.25f + 14}) {
                                painter.Stroke(Path::Polyline({{x, 62}, {x + 26, 22}}), Color(1, 1, 1, 0.7f), 5);
                            }
                        }};
    Framed(at, height, size, glass, kSteel);
}

void DoorPlate(const Builder& at, const Artwork& artwork, float height) {
    constexpr Vec2 kSize{0.66f, 0.28f};
    // The plate juts out from the wall at a right angle, so its length runs along z. Its back edge
    // ends at -0.005, just inside the wall, and the two signs face opposite ways along it.
    const Builder plate = at.At({0, height, kSize.x / 2 + 0.04f});
    plate.Box({0, -kSize.y / 2 - 0.015f, -0.015f}, {0.02f, kSize.y + 0.03f, kSize.x + 0.06f}, kSlate);
    for (const float yawDeg : {90, 270})
        plate.At({0, 0, 0}, yawDeg).Sign({0, 0, 0.015f}, kSize, artwork, Finish::LitSign);
}

void Curtain(const Builder& at, float width, float bottom, float top, Color color) {
    // Always even, so both edges of the cloth lie on the rear line. A width of 1.5 gives 8 folds
    // and 9 points in a row.
    const int folds = 2 * std::max(2, static_cast<int>(width / 0.35f));
    std::vector<std::vector<Vec3>> rows(2);
    for (int i = 0; i <= folds; ++i) {
        const float x = width * (static_cast<float>(i) / folds - 0.5f), z = i % 2 ? 0.17f : 0.08f;
        rows[0].push_back({x, bottom, z});
        rows[1].push_back({x, top, z});
    }
    // Only points on the front line pass 0.1, so the ridges keep the full colour and the hollows
    // are darker.
    at.Add(Sheet(rows).Paint([&](Vec3 point) { return point.z > 0.1f ? color : Darker(color, 0.78f); }));
}

void Bunting(const Builder& at, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const int flags = static_cast<int>(length / 0.42f);
    // The string hangs in a parabola that is deepest halfway, where share * (1 - share) is 0.25
    // and the drop 4.5% of the length. Half indices give the middle of a flag.
    const auto point = [&](float index) {
        const float share = index / flags;
        return glm::mix(from, to, share) - Vec3(0, length * 0.18f * share * (1 - share), 0);
    };
    Shape string;
    for (int i = 0; i < flags; ++i) {
        const Vec3 left = point(i), right = point(i + 1), tip = point(i + 0.5f) - Vec3(0, 0.34f, 0);
        const Vec3 normal = glm::normalize(glm::cross(right - left, tip - left));
        const Color color = kBrights[i * 3 % std::size(kBrights)];
        string += Mesh{{{left, normal, {}, color}, {right, normal, {}, color}, {tip, normal, {}, color}}, {0, 1, 2}};
    }
    // The mesh is added again turned inside out, so that the flags show from both sides.
    at.Add(string + string.InsideOut());
}

}  // namespace art
