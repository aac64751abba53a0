/*
 * Turns shapes, pictures and text into textured quads, gathered in batches. SetContext comes
 * first, as it supplies the transform, tint and clip for the draws that follow. Each draw then
 * calls Begin, which picks the batch in _batch, and AddQuad appends four corners to it. DrawLetter
 * does not call Begin itself, but relies on DrawText having done so for the whole text.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <ranges>

#include "engine/render/texture.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr float kBoldGrowthEm = 0.018f;
constexpr Box kLargestGlyphEms{{-0.1f, -0.25f}, {1.1f, 0.95f}};
constexpr float kShadowReach = 1.5f;  ///< The shadow's blur plus its drop, in blurs.

/// Pictures are stored top row first.
constexpr Box kWholePicture{{0, 1}, {1, 0}};

bool IsPlainRectangle(const Shape& shape) {
    return shape.radius == 0 && shape.border == 0 && shape.lip == 0 && shape.shadow == 0;
}

// Needs at least one letter. It uses a generous box for every glyph, so the extent is known
// without looking any up in the atlas.
Box InkBounds(const TextLayout& layout, float outlineWidth) {
    Box bounds{layout.letters.front().pen, layout.letters.front().pen};
    for (const auto& [letter, pen] : layout.letters) {
        const Box ems = kLargestGlyphEms.Grown(Vec2(outlineWidth / 2));
        bounds = {glm::min(bounds.min, pen + ems.min * letter.size), glm::max(bounds.max, pen + ems.max * letter.size)};
    }
    return bounds;
}

}  // namespace

void Painter::SetContext(const Context& context) {
    _context = context;
    _toScreen = context.nudge * context.toScreen;
    // The floor keeps the later divisions finite when an object is scaled to nothing.
    _pixelsPerUnit = glm::max(_toScreen.Scale(), 1e-4f);
}

void Painter::DrawShape(const Box& area, const Shape& shape, Color color) {
    color *= _context.tint;
    if (color.a <= 0) return;
    const Color top = shape.fill * color;
    const Color bottom = shape.fillBottom.value_or(shape.fill) * color;
    if (IsPlainRectangle(shape)) {
        // Only a plain rectangle can be skipped for a clear fill; other shapes may still show a
        // border or shadow.
        if (top.a <= 0 && bottom.a <= 0) return;
        Begin(Brush::Flat, nullptr, area);
        return AddQuad(area, {}, {.color = top}, bottom);
    }

    // Measured in pixels, so that corners stay round on an object that is scaled unevenly.
    const float scale = std::min(_pixelsPerUnit.x, _pixelsPerUnit.y);
    const Vec2 half = area.Size() * _pixelsPerUnit / 2.0f;
    // One pixel beyond the edge, plus room for the shadow: a shadow of 4 units at scale 2 needs 1
    // + 4 * 2 * 1.5 = 13 pixels.
    const Vec2 margin(1 + shape.shadow * scale * kShadowReach);
    // The radius stops at half the shorter side, so a large one gives a pill instead of
    // overlapping corners.
    const Vertex style{
        .color = top,
        .borderColor = shape.borderColor * color,
        .form = {half, std::min({shape.radius * scale, half.x, half.y}), shape.border * scale},
        .trim = Vec2(shape.lip, shape.shadow) * scale,
    };
    const Box withShadow = area.Grown(margin / _pixelsPerUnit);
    Begin(Brush::Shape, nullptr, withShadow);
    // Here uv holds pixels from the shape's centre, not a place in a picture. It grows by the same
    // margin as the area, so the two stay in step.
    AddQuad(withShadow, Box{-half, half}.Grown(margin), style, bottom);
}

void Painter::DrawPicture(const Box& area, const Texture& texture, Color color) {
    color *= _context.tint;
    if (color.a <= 0) return;
    Begin(Brush::Picture, &texture, area);
    AddQuad(area, kWholePicture, {.color = color}, color);
}

void Painter::DrawSlicedPicture(const Box& area, const Texture& texture, float rimTexels, float rimUnits, Color color) {
    color *= _context.tint;
    if (color.a <= 0) return;
    Begin(Brush::Picture, &texture, area);

    // At most half of either side, so that opposite rims never overlap: a rim of 16 in an area 20
    // wide becomes 10.
    const Vec2 rim(std::min({rimUnits, area.Size().x / 2, area.Size().y / 2}));
    const Vec2 uvRim = rimTexels / Vec2(texture.Size());
    const Vec2 cuts[] = {area.min, area.min + rim, area.max - rim, area.max};
    // At follows the upside-down box: a rim of 0.25 cuts at u 0.25 and v 0.75.
    const Vec2 uvCuts[] = {kWholePicture.min, kWholePicture.At(uvRim), kWholePicture.At(1.0f - uvRim),
                           kWholePicture.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            AddQuad(cell(cuts), cell(uvCuts), {.color = color}, color);
        }
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, Color color, float outlineWidth, Color outlineColor) {
    if (layout.letters.empty()) return;
    const Box ink = InkBounds(layout, outlineWidth);
    // One batch serves the whole text, so letters are drawn in the order they are added.
    Begin(Brush::Glyph, nullptr, {origin + ink.min, origin + ink.max});

    // All outlines go first, or each would bite into the letter before it. They lie under the letters too, and would
    // turn a half-faded text muddy, so the letters fade later than they do.
    if (outlineWidth > 0) {
        outlineColor.a *= color.a;
        for (const PlacedLetter& placed : layout.letters) DrawLetter(placed, origin, outlineWidth / 2, outlineColor);
        // An alpha of 0.5 becomes 0.5 * 1.5 = 0.75, while the outline, already drawn, keeps the
        // plain fade.
        if (color.a < 1) color.a *= 2 - color.a;
    }

    // A letter with its own colour takes only the alpha of the text's colour.
    const Color fade(1, 1, 1, color.a);
    for (const PlacedLetter& placed : layout.letters) {
        DrawLetter(placed, origin, 0, placed.letter.color ? *placed.letter.color * fade : color);
    }
}

void Painter::DrawLetter(const PlacedLetter& placed, Vec2 origin, float growthEm, Color color) {
    constexpr float kReach = GlyphAtlas::kReachEm;
    constexpr float kUvPerEm = static_cast<float>(GlyphAtlas::kTexelsPerEm) / GlyphAtlas::kSide;
    // One texel less than the stored margin, so a quad grown by this much stays within its
    // letter's patch.
    constexpr float kUsableReach = kReach - 1.0f / GlyphAtlas::kTexelsPerEm;

    const Letter& letter = placed.letter;
    const Vec2 pen = origin + placed.pen;
    // Tested before Find, so letters outside the clip take no room in the atlas.
    if (_toScreen.Bounds(Box::Around(pen, Vec2(3 * letter.size))).Intersection(_context.clip).IsEmpty()) return;
    const GlyphAtlas::Glyph* glyph = _atlas.Find(letter.character);
    if (!glyph) return;

    const float pixelsPerEm = letter.size * (_pixelsPerUnit.x + _pixelsPerUnit.y) / 2;
    // Stops half a texel short of the usable reach, at 8.5 / 48 em, however wide the outline.
    growthEm = std::min(growthEm + (letter.bold ? kBoldGrowthEm : 0), kUsableReach - 0.5f / GlyphAtlas::kTexelsPerEm);
    // One extra pixel leaves room for a soft edge outside the grown letter.
    const float marginEm = std::min(growthEm + 1 / pixelsPerEm, kUsableReach);
    const Box ink = glyph->ink.Grown(Vec2(marginEm));

    color *= _context.tint;
    // The first trim value is the texel value at the grown edge: no growth gives 0.5, and half the
    // reach gives 0.25. The second is how many pixels the texel range from 0 to 1 spans: 40 at 96
    // pixels per em.
    const Vertex style{.color = color, .trim = {0.5f - growthEm / (2 * kReach), 2 * kReach * pixelsPerEm}};
    // The margin's v is negative because the glyph's uv box is upside down, and must grow outwards
    // like the ink.
    AddQuad({pen + ink.min * letter.size, pen + ink.max * letter.size},
            glyph->uv.Grown(Vec2(marginEm, -marginEm) * kUvPerEm), style, color);
}

void Painter::Begin(Brush brush, const Texture* texture, const Box& area) {
    const Box footprint = _toScreen.Bounds(area).Intersection(_context.clip);
    const auto overlaps = [&](const Box& other) { return !other.Intersection(footprint).IsEmpty(); };

    // Draw calls are dear, so this joins an earlier batch of its kind, unless something drawn since lies in the way.
    _batch = nullptr;
    for (Batch& batch : _batches | std::views::reverse) {
        // Matched before the overlap test: a batch that the new quads overlap can still take them,
        // as they go on top of its own. The search continues past a match, so the oldest batch
        // within reach wins.
        if (batch.brush == brush && batch.texture == texture && batch.clip == _context.clip) _batch = &batch;
        if (std::ranges::any_of(batch.footprints, overlaps)) break;
    }
    if (!_batch) _batch = &_batches.emplace_back(Batch{brush, texture, _context.clip});
    // Recorded for joined batches too, so that later draws do not slip beneath this one.
    _batch->footprints.push_back(footprint);
}

void Painter::AddQuad(const Box& area, const Box& uv, const Vertex& style, Color bottomColor) {
    constexpr Vec2 kCorners[kQuadCorners] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2 corner : kCorners) {
        Vertex& vertex = _batch->vertices.emplace_back(style);
        vertex.pixel = _toScreen.Point(area.At(corner));
        vertex.uv = uv.At(corner);
        // With y up, corner 0 is the lower edge. Colours blended between the corners make the
        // vertical gradient.
        if (corner.y == 0) vertex.color = bottomColor;
    }
}

}  // namespace engine::ui
