#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/device.h"

namespace engine {

/// Gathers unlit quads, which the shader gives a shape, and draws them in one call.
class SpriteBatch {
public:
    enum class Shape { Plain, Picture, Cloud, Shadow, Puff, Star, Count };

    struct Corner {
        Vec3 position;
        Color color;  ///< Premultiplied. With less alpha than that takes, it adds light.
        Vec3 place;   ///< x and y run from -1 to 1 across the quad; z varies a cloud's outline.
    };

    SpriteBatch();

    /// The corners in order round the quad.
    void Add(const std::array<Corner, 4>& corners);

    /// `right` and `up` reach from the centre to the edges.
    void Add(Vec3 center, Vec3 right, Vec3 up, Color color, float variation = 0);

    /// Draws what was added, behind what is nearer and without writing depth, and forgets it.
    void Flush(Shape shape, const Mat4& toClip, DrawStats& stats);

private:
    std::array<std::optional<gl::Program>, static_cast<std::size_t>(Shape::Count)> _programs;
    gl::Geometry _geometry;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
