/*
 * Collects quads as four corners and six indices each, until Flush draws them all with one program
 * and empties both lists. Shape and matrix are given only at Flush, so quads meant for another
 * shape must wait until the earlier ones are flushed. A shape's program is built at its first
 * flush that has quads, and kept.
 */
#include "engine/render/sprite_batch.h"

namespace engine {
namespace {

/// In the order of SpriteBatch::Shape.
constexpr const char* kShapeDefines[] = {
    "", "#define PICTURE", "#define CLOUD", "#define SHADOW", "#define PUFF", "#define STAR"};

}  // namespace

SpriteBatch::SpriteBatch()
    : _geometry(sizeof(Corner),
                {{3, gl::Attribute::Type::Float, offsetof(Corner, position)},
                 {4, gl::Attribute::Type::Float, offsetof(Corner, color)},
                 {3, gl::Attribute::Type::Float, offsetof(Corner, place)}},
                gl::Geometry::Usage::Stream) {}

void SpriteBatch::Add(const std::array<Corner, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to 2. The offset is the count before this
    // quad's corners go in, so the second quad gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(_corners.size() + corner);
    _corners.insert(_corners.end(), corners.begin(), corners.end());
}

void SpriteBatch::Add(Vec3 center, Vec3 right, Vec3 up, Color color, float variation) {
    const auto corner = [&](float x, float y) { return Corner{center + right * x + up * y, color, {x, y, variation}}; };
    Add({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void SpriteBatch::Flush(Shape shape, const Mat4& toClip, DrawStats& stats) {
    if (_indices.empty()) return;
    std::optional<gl::Program>& program = _programs[static_cast<std::size_t>(shape)];
    if (!program) program.emplace("sprite", kShapeDefines[static_cast<std::size_t>(shape)]);
    program->Use();
    gl::SetUniform(program->Uniform("uToClip"), toClip);
    gl::SetState({.blends = shape != Shape::Plain, .depth = gl::State::Depth::Nearer});

    _geometry.SetVertices(_corners);
    _geometry.SetIndices(_indices);
    _geometry.Draw(0, _indices.size(), stats);
    _corners.clear();
    _indices.clear();
}

}  // namespace engine
