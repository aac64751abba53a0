/*
 * Turns the running widgets into draw calls, one for each batch. Painting comes first because it
 * also puts the letters it needs into the atlas, whose new patches must reach the texture before
 * quads that sample them are drawn. The batches share one vertex buffer, and the index buffer is
 * kept between frames.
 */
#include "engine/ui/paint/ui_renderer.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/placement.h"

namespace engine::ui {
namespace {

constexpr auto kFloat = gl::Attribute::Type::Float;
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void SetScissor(const Box& clip) {
    const glm::ivec2 min(glm::round(clip.min));
    const glm::ivec2 max(glm::round(clip.max));
    // GL counts scissor rows from the bottom, while clips count from the top: on a screen 1000
    // pixels high, a clip from y 100 to 300 starts at 700 and is 200 high.
    glScissor(min.x, ScreenSize().y - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

// The programs stand in the order of Brush, because UseBrush takes the brush as their index. The
// attributes mirror the fields of Vertex and must change with them.
UiRenderer::UiRenderer(const Fonts& fonts)
    : _atlas(fonts),
      _programs{gl::Program("ui", "#define FLAT"), gl::Program("ui", "#define SHAPE"),
                gl::Program("ui", "#define PICTURE"), gl::Program("ui", "#define GLYPH")},
      _geometry(sizeof(Vertex),
                {{2, kFloat, offsetof(Vertex, pixel)},
                 {2, kFloat, offsetof(Vertex, uv)},
                 {4, kFloat, offsetof(Vertex, color)},
                 {4, kFloat, offsetof(Vertex, borderColor)},
                 {4, kFloat, offsetof(Vertex, form)},
                 {2, kFloat, offsetof(Vertex, trim)}},
                gl::Geometry::Usage::Stream) {
    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

UiRenderer::~UiRenderer() { glDeleteTextures(1, &_atlasTexture); }

void UiRenderer::Draw(DrawStats& stats) {
    PaintWidgets();
    if (_atlas.IsFull()) {
        // Start over with only the letters that this frame shows.
        _atlas.Clear();
        PaintWidgets();
    }
    if (_painter.Batches().empty()) return;
    UploadGlyphs();
    UploadQuads();

    gl::SetState({});
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
    for (const gl::Program& program : _programs) {
        program.Use();
        gl::SetUniform(program.Uniform("uScreenSize"), Vec2(ScreenSize()));
    }

    glEnable(GL_SCISSOR_TEST);
    // Counts the quads of earlier batches, so this loop must keep the order in which UploadQuads
    // joined them. After a batch of 3 quads, the next starts at index 18.
    std::size_t firstQuad = 0;
    for (const Batch& batch : _painter.Batches()) {
        UseBrush(batch);
        SetScissor(batch.clip);
        const std::size_t quads = batch.vertices.size() / kQuadCorners;
        _geometry.Draw(firstQuad * kQuadIndices.size(), quads * kQuadIndices.size(), stats);
        firstQuad += quads;
    }
    glDisable(GL_SCISSOR_TEST);
}

void UiRenderer::PaintWidgets() {
    _painter.Clear();
    for (const Placement& placed : PlaceWidgets()) {
        if (placed.context.tint.a <= 0) continue;
        _painter.SetContext(placed.context);
        placed.widget->Paint(_painter);
    }
}

void UiRenderer::UploadGlyphs() {
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows of texels follow each other without padding, whereas GL by default expects each row to
    // start at a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [corner, size, texels] : _atlas.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    }
}

void UiRenderer::UploadQuads() {
    _vertices.clear();
    for (const Batch& batch : _painter.Batches())
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    _geometry.SetVertices(_vertices);

    const std::size_t quads = _vertices.size() / kQuadCorners;
    // Indices depend on a quad's number alone, so a buffer made for more quads also serves fewer.
    if (quads <= _indexedQuads) return;

    // Spare room saves rebuilding at each small growth: 300 quads make room for 512. Quad 2 gets
    // 8, 9, 10, 8, 10, 11.
    _indexedQuads = std::bit_ceil(quads);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(quad * kQuadCorners + corner);
    }
    _geometry.SetIndices(indices);
}

void UiRenderer::UseBrush(const Batch& batch) {
    _programs[static_cast<std::size_t>(batch.brush)].Use();
    batch.texture ? batch.texture->Bind() : glBindTexture(GL_TEXTURE_2D, _atlasTexture);
}

}  // namespace engine::ui
