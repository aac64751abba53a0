#pragma once

#include <array>

#include "engine/render/device.h"
#include "engine/ui/paint/glyph_atlas.h"
#include "engine/ui/paint/painter.h"

namespace engine::ui {

/// Paints the visible widgets and hands the result to the device. It needs a current context for as long as it lives.
class UiRenderer {
public:
    explicit UiRenderer(const Fonts& fonts);
    ~UiRenderer();

    void Draw(DrawStats& stats);

private:
    void PaintWidgets();
    void UploadGlyphs();
    void UploadQuads();
    void UseBrush(const Batch& batch);

    GlyphAtlas _atlas;
    Painter _painter{_atlas};
    std::array<gl::Program, 4> _programs;  ///< By Brush.
    gl::Geometry _geometry;
    std::vector<Vertex> _vertices;
    std::size_t _indexedQuads = 0;
    unsigned _atlasTexture = 0;
};

}  // namespace engine::ui
