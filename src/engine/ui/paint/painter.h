#pragma once

#include <vector>

#include "engine/ui/shape.h"
#include "engine/ui/widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class GlyphAtlas;
struct PlacedLetter;
struct TextLayout;

inline constexpr int kQuadCorners = 4;

/// Each has a shader of its own, so that a pixel costs no more than it must.
enum class Brush { Flat, Shape, Picture, Glyph };

/// assets/shaders/ui.frag says what each brush makes of `uv`, `form` and `trim`.
struct Vertex {
    Vec2 pixel;
    Vec2 uv;
    Color color;
    Color borderColor;
    Vec4 form;
    Vec2 trim;
};

/// The quads that one draw call covers.
struct Batch {
    Brush brush;
    const Texture* texture;
    Box clip;
    std::vector<Vertex> vertices;
    std::vector<Box> footprints;  ///< In pixels, one for each thing drawn.
};

/// Turns what widgets draw, in their own space, into batches of quads in pixels. It makes no GL calls.
class Painter {
public:
    explicit Painter(GlyphAtlas& atlas) : _atlas(atlas) {}

    void Clear() { _batches.clear(); }

    /// Applies to all that is drawn from now on.
    void SetContext(const Context& context);
    Color OwnTint() const { return _context.ownTint; }

    void DrawShape(const Box& area, const Shape& shape, Color color);
    void DrawPicture(const Box& area, const Texture& texture, Color color);

    /// The picture's rim of `rimTexels` keeps a width of `rimUnits`, and only the rest stretches.
    void DrawSlicedPicture(const Box& area, const Texture& texture, float rimTexels, float rimUnits, Color color);
    void DrawText(const TextLayout& layout, Vec2 origin, Color color, float outlineWidth, Color outlineColor);

    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void DrawLetter(const PlacedLetter& placed, Vec2 origin, float growthEm, Color color);

    /// Chooses the batch for the quads that follow, which lie within `area`.
    void Begin(Brush brush, const Texture* texture, const Box& area);

    /// `style` gives all but the position and uv, and its colour is that of the top edge.
    void AddQuad(const Box& area, const Box& uv, const Vertex& style, Color bottomColor);

    GlyphAtlas& _atlas;
    Context _context;
    Affine _toScreen;
    Vec2 _pixelsPerUnit{1};
    std::vector<Batch> _batches;
    Batch* _batch = nullptr;
};

}  // namespace engine::ui
