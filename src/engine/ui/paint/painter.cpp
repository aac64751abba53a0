#include "engine/ui/paint/painter.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

constexpr float kBoldGrowthEm = 0.018f;
constexpr float kShadowReach = 1.5f;  ///< The shadow's blur plus its drop, in blurs.

/// Pictures are stored top row first.
constexpr Box kWholePicture{{0, 1}, {1, 0}};

bool IsPlainRectangle(const Shape& shape) {
    return shape.radius == 0 && shape.border == 0 && shape.lip == 0 && shape.shadow == 0;
}

}  // namespace

void Painter::Clear() {
    _vertices.clear();
    _batches.clear();
}

void Painter::SetContext(const Context& context) {
    _context = context;
    _toScreen = context.nudge * context.toScreen;
    _pixelsPerUnit = glm::max(_toScreen.Scale(), 1e-4f);
}

void Painter::DrawShape(const Box& area, const Shape& shape, Color color) {
    color *= _context.tint;
    const Color top = shape.fill * color;
    const Color bottom = shape.fillBottom.value_or(shape.fill) * color;
    if (IsPlainRectangle(shape)) return AddQuad(Brush::Flat, nullptr, area, {}, {.color = top}, bottom);

    // Measured in pixels, so that corners stay round on an object that is scaled unevenly.
    const float scale = std::min(_pixelsPerUnit.x, _pixelsPerUnit.y);
    const Vec2 half = area.Size() * _pixelsPerUnit / 2.0f;
    const Vec2 margin(1 + shape.shadow * scale * kShadowReach);
    const Vertex style{
        .color = top,
        .borderColor = shape.borderColor * color,
        .form = {half, std::min({shape.radius * scale, half.x, half.y}), shape.border * scale},
        .trim = Vec2(shape.lip, shape.shadow) * scale,
    };
    AddQuad(Brush::Shape, nullptr, area.Grown(margin / _pixelsPerUnit), Box{-half, half}.Grown(margin), style, bottom);
}

void Painter::DrawPicture(const Box& area, const Texture& texture, Color color) {
    color *= _context.tint;
    AddQuad(Brush::Picture, &texture, area, kWholePicture, {.color = color}, color);
}

void Painter::DrawSlicedPicture(const Box& area, const Texture& texture, float rimTexels, float rimUnits, Color color) {
    color *= _context.tint;
    const Vec2 rim(std::min({rimUnits, area.Size().x / 2, area.Size().y / 2}));
    const Vec2 uvRim = rimTexels / Vec2(texture.Size());
    const Vec2 cuts[] = {area.min, area.min + rim, area.max - rim, area.max};
    const Vec2 uvCuts[] = {kWholePicture.min, kWholePicture.At(uvRim), kWholePicture.At(1.0f - uvRim), kWholePicture.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            AddQuad(Brush::Picture, &texture, cell(cuts), cell(uvCuts), {.color = color}, color);
        }
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, Color color, float outlineWidth, Color outlineColor) {
    const Color fade(1, 1, 1, color.a);

    // All outlines go first, or each would bite into the letter before it.
    if (outlineWidth > 0) {
        for (const PlacedLetter& placed : layout.letters) DrawLetter(placed, origin, outlineWidth / 2, outlineColor * fade);
    }
    for (const PlacedLetter& placed : layout.letters) {
        DrawLetter(placed, origin, 0, placed.letter.color ? *placed.letter.color * fade : color);
    }
}

void Painter::DrawLetter(const PlacedLetter& placed, Vec2 origin, float growthEm, Color color) {
    constexpr float kReach = GlyphAtlas::kReachEm;
    constexpr float kUvPerEm = static_cast<float>(GlyphAtlas::kTexelsPerEm) / GlyphAtlas::kSide;
    constexpr float kUsableReach = kReach - 1.0f / GlyphAtlas::kTexelsPerEm;

    const Letter& letter = placed.letter;
    const Vec2 pen = origin + placed.pen;
    if (_toScreen.Bounds(Box::Around(pen, Vec2(3 * letter.size))).Intersection(_context.clip).IsEmpty()) return;
    const GlyphAtlas::Glyph* glyph = _atlas.Find(letter.character);
    if (!glyph) return;

    const float pixelsPerEm = letter.size * (_pixelsPerUnit.x + _pixelsPerUnit.y) / 2;
    growthEm = std::min(growthEm + (letter.bold ? kBoldGrowthEm : 0), kUsableReach - 0.5f / GlyphAtlas::kTexelsPerEm);
    const float marginEm = std::min(growthEm + 1 / pixelsPerEm, kUsableReach);
    const Box ink = glyph->ink.Grown(Vec2(marginEm));

    color *= _context.tint;
    const Vertex style{.color = color, .trim = {0.5f - growthEm / (2 * kReach), 2 * kReach * pixelsPerEm}};
    AddQuad(Brush::Glyph, nullptr, {pen + ink.min * letter.size, pen + ink.max * letter.size},
            glyph->uv.Grown(Vec2(marginEm, -marginEm) * kUvPerEm), style, color);
}

void Painter::AddQuad(Brush brush, const Texture* texture, const Box& area, const Box& uv, Vertex style,
                      Color bottomColor) {
    if (style.color.a <= 0 && bottomColor.a <= 0 && style.borderColor.a <= 0) return;

    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->brush != brush || last->texture != texture || last->clip != _context.clip) {
        _batches.push_back({brush, texture, _context.clip});
    }

    constexpr Vec2 kCorners[kQuadCorners] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2 corner : kCorners) {
        Vertex& vertex = _vertices.emplace_back(style);
        vertex.pixel = _toScreen.Point(area.At(corner));
        vertex.uv = uv.At(corner);
        if (corner.y == 0) vertex.color = bottomColor;
    }
    ++_batches.back().quadCount;
}

}  // namespace engine::ui
