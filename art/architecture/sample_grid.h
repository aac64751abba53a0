#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace art {

/// Values at the points of a regular grid, the last row and column included.
class SampleGrid {
public:
    using Point = glm::ivec2;

    explicit SampleGrid(Point cells) : _cells(cells), _values((cells.x + 1) * (cells.y + 1)) {}

    Point Cells() const { return _cells; }
    float& operator[](Point point) { return _values[point.y * (_cells.x + 1) + point.x]; }
    float operator[](Point point) const { return _values[point.y * (_cells.x + 1) + point.x]; }

    /// The rim is blurred only along itself, so that it still agrees with the grid next door.
    void Blur();

    /// Few triangles, all anticlockwise, whose blend of their corners' values is everywhere within `tolerance`.
    std::vector<std::array<Point, 3>> Triangulate(float tolerance) const;

private:
    Point _cells;
    std::vector<float> _values;
};

}  // namespace art
