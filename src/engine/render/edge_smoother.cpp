/*
 * Copies a picture into the bound framebuffer through the smoothing program, by drawing a single
 * triangle.
 */
#include "engine/render/edge_smoother.h"

#include <array>

namespace engine {

EdgeSmoother::EdgeSmoother()
    : _triangle(sizeof(Vec2), {{2, gl::Attribute::Type::Float, 0}}, gl::Geometry::Usage::Static) {
    // The long side runs through (1, 1), so this one triangle covers the whole square from -1 to
    // 1.
    _triangle.SetVertices(std::array<Vec2, 3>{{{-1, -1}, {3, -1}, {-1, 3}}});
    _triangle.SetIndices(std::array<std::uint32_t, 3>{0, 1, 2});
}

void EdgeSmoother::Draw(const gl::RenderTarget& picture, DrawStats& stats) const {
    _program.Use();
    gl::SetUniform(_program.Uniform("uPixelSize"), 1.0f / Vec2(picture.Size()));
    gl::SetState({.blends = false});
    picture.BindColors();
    _triangle.Draw(0, 3, stats);
}

}  // namespace engine
