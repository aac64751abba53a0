/*
 * Covers a grid of samples with triangles that follow it to within a tolerance, spending them
 * where the samples vary most. Triangulate starts from two triangles and keeps handing the
 * worst-fitting sample to Insert, which rebuilds the triangles round it and has Fit measure the
 * new ones. The corners must run anticlockwise throughout, as the tests rely on the sign of
 * TwiceArea.
 */
#include "architecture/sample_grid.h"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>

namespace art {
namespace {

using Point = SampleGrid::Point;

struct Triangle {
    std::array<Point, 3> corners;
    Point worst{0};  ///< The sample that the triangle fits least.
    float error = 0;
};

// Positive when the corners run anticlockwise with y upwards, and zero when they lie in line: (0,
// 0), (4, 0), (0, 4) gives 16. Whole numbers keep the test exact.
int TwiceArea(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool CircumcircleHolds(const Triangle& triangle, Point point) {
    std::int64_t determinant = 0;
    for (int i = 0; i < 3; ++i) {
        const Point offset = triangle.corners[i] - point;
        determinant += std::int64_t{offset.x * offset.x + offset.y * offset.y} *
                       TwiceArea(point, triangle.corners[(i + 1) % 3], triangle.corners[(i + 2) % 3]);
    }
    // A point on the circle itself does not count, so the fourth corner of a square leaves the
    // triangle of the other three alone.
    return determinant > 0;
}

Triangle Fit(const SampleGrid& grid, Point a, Point b, Point c) {
    Triangle triangle{{a, b, c}};
    const Point low = glm::min(a, glm::min(b, c));
    const Point high = glm::max(a, glm::max(b, c));
    for (Point point = low; point.y <= high.y; ++point.y) {
        for (point.x = low.x; point.x <= high.x; ++point.x) {
            // The areas opposite the corners are the weights of the blend. One below zero means
            // that the sample lies outside; those on an edge are kept.
            const int ofA = TwiceArea(point, b, c), ofB = TwiceArea(a, point, c), ofC = TwiceArea(a, b, point);
            if (ofA < 0 || ofB < 0 || ofC < 0) continue;
            const float blend = (grid[a] * ofA + grid[b] * ofB + grid[c] * ofC) / (ofA + ofB + ofC);
            const float error = std::abs(blend - grid[point]);
            if (error <= triangle.error) continue;
            triangle.error = error;
            triangle.worst = point;
        }
    }
    return triangle;
}

/// Bowyer and Watson's step: clears the triangles that `point` conflicts with and fans the hole out from it.
void Insert(const SampleGrid& grid, std::vector<Triangle>& triangles, Point point) {
    std::vector<std::pair<Point, Point>> rim;
    std::erase_if(triangles, [&](const Triangle& triangle) {
        if (!CircumcircleHolds(triangle, point)) return false;
        for (int i = 0; i < 3; ++i) {
            const Point from = triangle.corners[i], to = triangle.corners[(i + 1) % 3];
            // An edge between two cleared triangles turns up once in each direction and cancels
            // out, which leaves only the outline of the hole.
            if (std::erase(rim, std::pair(to, from)) == 0) rim.emplace_back(from, to);
        }
        return true;
    });
    for (const auto& [from, to] : rim) {
        // Skips an edge that the point lies on, as happens at the grid's border, where the
        // triangle would have no area.
        if (TwiceArea(from, to, point) > 0) triangles.push_back(Fit(grid, from, to, point));
    }
}

}  // namespace

void SampleGrid::Blur() {
    for (const Point step : {Point(1, 0), Point(0, 1)}) {
        // Each pass reads from a copy, so that no blurred sample feeds the next. Samples at the
        // two ends of a pass keep their value; inside, 0, 4, 0 turns the 4 into 2.
        const SampleGrid sharp = *this;
        for (Point point = step; point.y <= _cells.y - step.y; ++point.y) {
            for (point.x = step.x; point.x <= _cells.x - step.x; ++point.x) {
                (*this)[point] = (sharp[point - step] + 2 * sharp[point] + sharp[point + step]) / 4;
            }
        }
    }
}

std::vector<std::array<Point, 3>> SampleGrid::Triangulate(float tolerance) const {
    std::vector triangles{Fit(*this, {0, 0}, {_cells.x, 0}, _cells), Fit(*this, {0, 0}, _cells, {0, _cells.y})};
    while (true) {
        const Triangle& worst = *std::ranges::max_element(triangles, {}, &Triangle::error);
        // The tolerance must not be negative, as even a perfect fit has an error of 0 and the loop
        // would not end.
        if (worst.error <= tolerance) break;
        // Insert takes the point by value, which matters because `worst` refers to a triangle that
        // it clears away.
        Insert(*this, triangles, worst.worst);
    }
    std::vector<std::array<Point, 3>> corners(triangles.size());
    std::ranges::transform(triangles, corners.begin(), &Triangle::corners);
    return corners;
}

}  // namespace art
