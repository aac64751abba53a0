/*
 * Makes the collars, bows, belts and other trimmings of a top, and paints details on its panels.
 * Sewn pieces are mostly strips given as rows of heights and x ranges, which Patch lays on the
 * front or back of the body at a chosen ease. Plain-coloured pieces join the figure's trim, while
 * pieces of fabric share the Extra panel and go to the layer for that fabric. Multiples of kLayer
 * keep stacked pieces apart. The Paint functions add no geometry and draw on the swatches in
 * metres.
 */
#include "people/figure/trimmings.h"

namespace art::people {
namespace {

/// The gap between one layer of cloth and the next.
constexpr float kLayer = 0.005f;

/// One row of a piece that lies on the top: its height, and where it starts and ends along x.
struct Span {
    // Front pieces run from the larger x to the smaller and back pieces the other way, so that
    // seen from outside both run in the same direction.
    float y, fromX, toX;
};

// Needs at least two spans. `ease` is the distance handed to the point function, and `columns`
// sets how closely the strip follows the body's curve across.
Shape Patch(const std::vector<Span>& spans, float ease, int columns, Vec3 (*point)(float, float, float) = FrontPoint) {
    const int rows = static_cast<int>(spans.size()) - 1;
    return Grid(columns, rows, [&](float across, float down) {
        // `down` is a fraction, so it is turned back into a row index. Rounding keeps a product
        // such as 1.9999 from falling to the row above.
        const Span& span = spans[std::lround(down * rows)];
        return point(glm::mix(span.fromX, span.toX, across), span.y, ease);
    });
}

// Pieces on Extra share one panel and one scale: uv (1, 1) lands on (0.5, 0.3). Marks painted on
// that panel use the scaled coordinates, and are painted after this call has laid down the fabric.
void WearExtra(Figure& figure, const Fabric& fabric, const Shape& shape) {
    figure.swatches.Cover(Panel::Extra, fabric);
    figure.LayerFor(fabric) +=
        figure.OnBody(CutFrom(Panel::Extra, shape, [](const Vertex& vertex) { return vertex.uv * Vec2(0.5f, 0.3f); }));
}

void WearPlain(Figure& figure, const Shape& shape, Color color) { figure.trim += figure.OnBody(Plain(shape, color)); }

// The outline rises from a wider foot to `topY` and then turns inward to close the gap towards the
// neck. A radius of 0.052 gives a foot of 0.068.
Shape CollarBand(float radius, float topY) {
    return Lathe({{radius + 0.016f, 1.318f}, {radius, topY}, {0.036f, topY - 0.004f}}, 8).Move({0, 0, -0.009f});
}

}  // namespace

// Modelled with a reach of 1 and scaled at the end. The outer ends shrink to nothing and the inner
// ends lie within the knot, so the open caps leave no visible holes.
Shape Bow(float radius, Color color) {
    const LoftStyle flat{.sides = 4, .start = Cap::Open, .end = Cap::Open, .side = {0, 1, 0}};
    const Shape loop = Loft({{{0, 0, 0}, 0.1f, 0.08f},
                             {{0.7f, 0.12f, 0}, 0.44f, 0.2f},
                             {{0.96f, 0.14f, 0}, 0.34f, 0.1f},
                             {{1, 0.14f, 0}, 0}},
                            flat);
    const Shape tail =
        Loft({{{0, 0, 0}, 0.08f, 0.05f}, {{0.42f, -0.72f, 0}, 0.2f, 0.06f}, {{0.44f, -0.9f, 0}, 0}}, flat);
    const Shape knot = Ellipsoid({0.2f, 0.22f, 0.22f}, 5, 3);
    return (Plain((loop + tail).BothSides(), color) + Plain(knot, Darker(color, 0.86f))).Scale(radius);
}

Shape Bib(const std::vector<Vec2>& rows, float ease) {
    std::vector<Span> spans;
    // The row's x is half the width, so 0 brings the strip to a point. Patch's two columns put a
    // line of vertices down the middle.
    for (const Vec2 row : rows) spans.push_back({row.y, row.x, -row.x});
    return Patch(spans, ease, 2);
}

void AddShirtFront(Figure& figure, Color color, float bottomY, float ease) {
    // One layer above the top, where lapels lie at two and collar points at three. The darker
    // shade sets it off from a collar of the same colour.
    WearPlain(figure, Bib({{0.036f, kCollarY}, {0.058f, 1.318f}, {0.052f, 1.27f}, {0, bottomY}}, ease + kLayer),
              Darker(color, 0.92f));
}

void AddShirtCollar(Figure& figure, Color color, float ease) {
    const Shape point =
        Patch({{1.334f, 0.052f, 0.004f}, {1.312f, 0.072f, 0.006f}, {1.272f, 0.05f, 0.048f}}, ease + 3 * kLayer, 1);
    WearPlain(figure, CollarBand(0.052f, 1.358f) + point.BothSides(), color);
}

void AddStandCollar(Figure& figure, const Fabric& fabric) { WearExtra(figure, fabric, CollarBand(0.058f, 1.366f)); }

// The outer edge steps in from 0.098 to 0.076 and out again to 0.088, which cuts the notch. The
// last row reaches 2 mm past the middle, so the mirrored halves overlap. `bottomY` has to stay
// below 1.25 to keep the rows in order.
void AddLapels(Figure& figure, const Fabric& fabric, float bottomY, float ease) {
    const Shape lapel = Patch({{1.322f, 0.08f, 0.052f},
                               {1.27f, 0.098f, 0.048f},
                               {1.25f, 0.076f, 0.043f},
                               {1.235f, 0.088f, 0.038f},
                               {bottomY - 0.015f, 0.004f, -0.002f}},
                              ease + 2 * kLayer, 1);
    WearExtra(figure, fabric, lapel.BothSides());
}

void AddSailorCollar(Figure& figure, const Fabric& fabric, Color stripe) {
    constexpr float kEase = 0.008f + 2 * kLayer;
    const Shape front = Patch(
        {{1.34f, 0.06f, 0.034f}, {1.321f, 0.115f, 0.04f}, {1.27f, 0.104f, 0.03f}, {1.18f, 0.012f, -0.004f}}, kEase, 2);
    const Shape flap =
        Patch({{1.34f, 0, 0.06f}, {1.321f, 0, 0.115f}, {1.27f, 0, 0.122f}, {1.15f, 0, 0.118f}}, kEase, 3, BackPoint);
    // The front gets its own uv range, while the flap keeps the one that the stripes below are
    // drawn for.
    Shape collar = front.FitUv({1, 0}, {0, 0.7f}) + flap;
    WearExtra(figure, fabric, collar.BothSides());
    // The lines start at -0.1, outside the cut piece, so their ends do not show. The upright band
    // ends at 0.284, which is the lower line's 0.278 plus half its width, and so the corner closes
    // flush.
    figure.swatches.On(Panel::Extra)
        .Stroke(Path::Polyline({{0.41f, -0.1f}, {0.41f, 0.278f}, {-0.1f, 0.278f}}), stripe, 0.012f);
    figure.swatches.On(Panel::Extra).Fill(Path::Rect({0.39f, -0.1f}, {0.04f, 0.384f}), stripe);
}

void AddNeckBow(Figure& figure, Color color, float radius) {
    figure.trim += figure.OnBody(Bow(radius, color).Turn({-14, 0, 0}).Move(FrontPoint(0, 1.268f, 0.03f)));
}

void AddNeckerchief(Figure& figure, Color color) {
    // Sits at 1.18, where the sailor collar's fronts meet. The stretch lengthens the tails to 0.9
    // * 0.06 * 1.5 = 0.081 m below the knot.
    figure.trim += figure.OnBody(Bow(0.06f, color).Scale({1, 1.5f, 1}).Move(FrontPoint(0, 1.18f, 0.026f)));
}

void AddTie(Figure& figure, Color color, float bottomY) {
    WearPlain(
        figure,
        Bib({{0.016f, 1.312f}, {0.009f, 1.275f}, {0.017f, 1.22f}, {0.022f, bottomY + 0.025f}, {0, bottomY}}, 0.022f),
        color);
}

void AddBelt(Figure& figure, Color color, std::optional<Color> buckle, float y, float ease) {
    WearPlain(figure, BodyTube(y + 0.02f, y - 0.02f, ease + kLayer), color);
    // The buckle is 4 mm taller than the belt, and its centre lies on the belt's surface, so half
    // its depth stands out.
    if (buckle) WearPlain(figure, Box({0.045f, 0.044f, 0.012f}).Move(FrontPoint(0, y, ease + kLayer)), *buckle);
}

void AddHood(Figure& figure, const Fabric& fabric) {
    const Shape pouch = Ellipsoid({0.105f, 0.095f, 0.055f}, 8, 4).Move({0, 1.245f, -0.112f});
    const Shape rim = Torus(0.076f, 0.028f, 10, 4).Turn({16, 0, 0}).Move({0, 1.322f, -0.016f});
    WearExtra(figure, fabric, pouch + rim);
}

void AddApron(Figure& figure, const Fabric& fabric) {
    constexpr float kEase = 0.008f + 2 * kLayer;
    const Shape front = Patch({{1.235f, 0.075f, -0.075f},
                               {1.04f, 0.095f, -0.095f},
                               {kWaistY, 0.14f, -0.14f},
                               {0.87f, 0.155f, -0.155f},
                               {0.78f, 0.168f, -0.168f},
                               {0.62f, 0.19f, -0.19f},
                               {0.53f, 0.175f, -0.175f}},
                              kEase, 6);
    const std::vector<Span> strap = {
        {1.34f, 0.075f, 0.05f}, {1.321f, 0.082f, 0.056f}, {1.27f, 0.078f, 0.052f}, {1.22f, 0.075f, 0.05f}};
    // Crosses the middle at a height of about 1.125, so with its mirror image it forms an X on the
    // back.
    const Shape backStrap = Patch({{1.321f, 0.056f, 0.082f},
                                   {1.27f, 0.044f, 0.07f},
                                   {1.16f, 0, 0.026f},
                                   {1.04f, -0.045f, -0.019f},
                                   {kWaistY, -0.08f, -0.054f}},
                                  kEase, 1, BackPoint);
    const Shape ties = (Patch(strap, kEase, 1) + backStrap).BothSides() +
                       BodyTube(kWaistY + 0.02f, kWaistY - 0.015f, kEase - 0.003f) +
                       Bow(0.085f, kWhite).Turn({0, 180, 0}).Move(BackPoint(0, kWaistY, 0.03f));
    // A single uv for straps, band and bow: it scales to (0.25, 0.297), inside the darker hem band
    // painted next.
    WearExtra(figure, fabric, front + ties.MapUv([](Vec3) { return Vec2(0.5f, 0.99f); }));
    Painter& painter = figure.swatches.On(Panel::Extra);
    painter.Fill(Path::Rect({-0.1f, 0.285f}, {0.7f, 0.1f}), Darker(fabric.color, 0.88f));
    // The pocket runs from 0.17 to 0.33, centred on 0.25, the middle of the front's scaled width.
    painter.Fill(Path::Rect({0.17f, 0.155f}, {0.16f, 0.06f}, 0.015f), Darker(fabric.color, 0.88f));
}

void AddBlock(Figure& figure, Vec3 center, Vec3 size, Color color) {
    // The rounding follows the thinnest side and stays below half of it: a block 0.02 thick gets a
    // radius of 0.006.
    WearPlain(figure, RoundedBox(size, std::min(size.x, std::min(size.y, size.z)) * 0.3f).Move(center), color);
}

void PaintLine(Figure& figure, Vec2 from, Vec2 to, Color color, float width) {
    figure.swatches.On(Panel::Body).Stroke(Path::Polyline({At(from.x, from.y), At(to.x, to.y)}), color, width);
}

void PaintBand(Figure& figure, float topY, float bottomY, Color color) {
    // The panel's y grows downward, so the rectangle starts at the top edge: 1.2 to 1.1 becomes
    // -1.2 to -1.1. `topY` has to be the higher one. The 2 m width takes in front and back.
    figure.swatches.On(Panel::Body).Fill(Path::Rect(At(-1, topY), {2, topY - bottomY}), color);
}

void PaintButtons(Figure& figure, float x, float topY, float bottomY, int count, Color color, float radius) {
    Painter& painter = figure.swatches.On(Panel::Body);
    for (int i = 0; i < count; ++i) {
        // Both ends get a button: three from 1.2 to 1.0 sit at 1.2, 1.1 and 1.0. A single one sits
        // at `topY`, which also avoids a division by zero.
        const Vec2 center = At(x, glm::mix(topY, bottomY, count > 1 ? i / (count - 1.0f) : 0));
        // The darker disc goes first and shows as a shadow, 4 mm deep below the button and nothing
        // above it.
        painter.Fill(Path::Circle(center + Vec2(0, 0.002f), radius + 0.002f), Darker(color, 0.6f));
        painter.Fill(Path::Circle(center, radius), color);
    }
}

void PaintPocket(Figure& figure, Vec2 center, Vec2 size, Color seam) {
    Painter& painter = figure.swatches.On(Panel::Body);
    const Vec2 corner = At(center.x, center.y) - size / 2.0f;
    painter.Stroke(Path::Rect(corner, size, 0.012f), seam, 0.005f);
    painter.Fill(Path::Rect(corner, {size.x, 0.016f}), seam);
}

void PaintRibbing(Figure& figure, float hemY, Color color) {
    // Runs 2 cm past the hem so that no bare cloth shows at the edge. The ribs have to follow, or
    // the band would cover them.
    PaintBand(figure, hemY + 0.05f, hemY - 0.02f, color);
    for (float x = -kBackX; x < kBackX; x += 0.02f)
        PaintLine(figure, {x, hemY + 0.046f}, {x, hemY}, Darker(color, 0.88f));
}

void PaintLabel(Figure& figure, std::string_view text, Vec2 center, float size, Color color) {
    figure.swatches.On(Panel::Body)
        .Text(text, At(center.x, center.y), {.size = size, .color = color, .maxWidth = 0.2f});
}

void PaintBackLabel(Figure& figure, std::string_view text, float y, float size, Color color) {
    // The middle of the back lies at both ends of the panel, so the text is drawn at each.
    for (const float x : {-kBackX, kBackX}) PaintLabel(figure, text, {x, y}, size, color);
}

void PaintSideStripes(Figure& figure, Panel panel, Color color) {
    const float width = panel == Panel::Sleeve ? 0.013f : 0.017f;
    // Leaves a gap as wide as one stripe, centred on the panel's y = 0.
    for (const float y : {-1.5f * width, 0.5f * width})
        figure.swatches.On(panel).Fill(Path::Rect({0, y}, {1, width}), color);
}

}  // namespace art::people
