/*
 * Paints cloth patterns into separate rectangles of one square picture and works out where on it
 * each vertex of a garment looks. Painting and lookup take their scale and origin from the same
 * layout, so a mark painted at a point in metres appears on the vertex placed at that point.
 * Shapes of one flat colour look at a white spot outside the four rectangles and carry their
 * colour in the vertices.
 */
#include "people/figure/fabric.h"

namespace art::people {
namespace {

constexpr int kPictureSizePx = 256;
constexpr float kMarginPx = 2;
constexpr Vec2 kBlankUv{0.96f, 0.9f};

// Joins a rectangle in pixels to the same rectangle in metres. The scale may differ between x and
// y: the first row has 252 / 0.8 = 315 pixels per metre across, but about 222 down. Its origin
// falls at pixel 2 + 0.4 * 315 = 128, the middle of the picture.
struct Layout {
    Vec2 cornerPx, sizePx;
    Vec2 corner, size;

    Vec2 PixelsPerMetre() const { return (sizePx - 2 * kMarginPx) / size; }
    Vec2 OriginPx() const { return cornerPx + kMarginPx - corner * PixelsPerMetre(); }
};

// clang-format off
constexpr Layout kLayouts[] = {
    {{0, 0},     {256, 144}, {-kBackX, -1.35f}, {2 * kBackX, 0.63f}},
    {{0, 144},   {256, 64},  {0, -0.25f},       {1, 0.5f}},
    {{0, 208},   {128, 48},  {0.06f, -0.15f},   {0.56f, 0.3f}},
    {{128, 208}, {104, 48},  {0, 0},            {0.5f, 0.3f}},
};
// clang-format on

const Layout& LayoutOf(Panel panel) { return kLayouts[static_cast<int>(panel)]; }

// Beyond the farthest edge of every panel from its origin, so one pair of limits fills them all
// and the clipping cuts off the rest.
constexpr float kClothReach = 1.5f;

void Bars(Painter& painter, bool upright, float pitch, float width, Color color, float shift = 0) {
    for (float at = shift - kClothReach; at < kClothReach; at += pitch) {
        const Vec2 from(at, -kClothReach), size(width, 2 * kClothReach);
        painter.Fill(upright ? Path::Rect(from, size) : Path::Rect({from.y, from.x}, {size.y, size.x}), color);
    }
}

void Checks(Painter& painter, float pitch, float width, Color color, float shift = 0) {
    for (const bool upright : {false, true}) Bars(painter, upright, pitch, width, color, shift);
}

/// Calls `draw` on a staggered grid over the panel.
void Scatter(const Layout& layout, float pitch, const std::function<void(Vec2 at, int index)>& draw) {
    int index = 0;
    for (int row = 0; row * pitch < layout.size.y + pitch; ++row) {
        // Odd rows start half a pitch in. Both loops run past the far edges, so that marks centred
        // just outside still show their inner part.
        for (float x = row % 2 * pitch / 2; x < layout.size.x + pitch; x += pitch) {
            draw(layout.corner + Vec2(x, row * pitch), index++);
        }
    }
}

}  // namespace

// The state saved here is the untouched one. On() restores it and saves it again, so scales and
// clips do not pile up from panel to panel. Whoever paints in between must pair their own saves
// and restores.
Swatches::Swatches() : _painter(kPictureSizePx, kPictureSizePx, Color(1)) { _painter.Save(); }

Painter& Swatches::On(Panel panel) {
    const Layout& layout = LayoutOf(panel);
    _painter.Restore();
    _painter.Save();
    _painter.ClipTo(Path::Rect(layout.cornerPx, layout.sizePx));
    _painter.Translate(layout.OriginPx());
    _painter.Scale(layout.PixelsPerMetre());
    return _painter;
}

void Swatches::Cover(Panel panel, const Fabric& fabric) {
    Painter& painter = On(panel);
    const auto faint = [&](float alpha) { return Color(Vec3(fabric.accent), alpha); };
    const auto dot = [&](Vec2 at, int) { painter.Fill(Path::Circle(at, 0.011f), fabric.accent); };
    const auto blotch = [&](Vec2 at, int index) {
        // The wobble comes from the index rather than from chance, so each bake gives the same
        // blotches.
        const Vec2 wobble(std::sin(index * 2.4f), std::cos(index * 1.7f));
        painter.Fill(Path::Ellipse(at + wobble * 0.02f, Vec2(0.036f, 0.022f) + wobble * 0.008f),
                     index % 3 ? fabric.accent : Darker(fabric.color, 0.65f));
    };
    painter.Fill(Path::Rect(Vec2(-kClothReach), Vec2(2 * kClothReach)), fabric.color);
    switch (fabric.weave) {
        case Weave::Plain: return;
        case Weave::Stripes: return Bars(painter, false, 0.07f, 0.035f, fabric.accent);
        case Weave::Pinstripes: return Bars(painter, true, 0.04f, 0.007f, fabric.accent);
        case Weave::Gingham: return Checks(painter, 0.05f, 0.025f, faint(0.45f));
        case Weave::Dots: return Scatter(LayoutOf(panel), 0.062f, dot);
        case Weave::Camouflage: return Scatter(LayoutOf(panel), 0.075f, blotch);
        case Weave::Plaid:
            Checks(painter, 0.1f, 0.04f, Color(Vec3(Darker(fabric.color, 0.55f)), 0.4f));
            return Checks(painter, 0.1f, 0.008f, faint(0.6f), 0.066f);
    }
}

Shape CutFrom(Panel panel, Shape shape, const std::function<Vec2(const Vertex&)>& place) {
    const Layout& layout = LayoutOf(panel);
    for (Vertex& vertex : shape.vertices) {
        // `place` still sees the vertex's old uv, which is replaced only on the next line. Points
        // off the panel are pulled to its edge, so they do not pick up a neighbour's cloth.
        const Vec2 point = glm::clamp(place(vertex), layout.corner, layout.corner + layout.size);
        vertex.uv = (layout.OriginPx() + point * layout.PixelsPerMetre()) / Vec2(kPictureSizePx);
    }
    return shape;
}

Shape Plain(const Shape& shape, Color color) {
    return Weld(shape.Tint(color).MapUv([](Vec3) { return kBlankUv; }));
}

Color Darker(Color color, float share) { return color * Color(share, share, std::sqrt(share * share * 1.12f), 1); }

}  // namespace art::people
