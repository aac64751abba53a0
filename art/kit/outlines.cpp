/*
 * Turns flat outlines into solid shapes. Corner lists are built or rounded first, and then either
 * filled with triangles or given a depth with bevelled edges. Both ways first tidy the outline
 * into a counterclockwise loop without repeats, because the inset and the ear test take the inside
 * to be on the left of each edge. Extruding reuses the flat filling for its two faces, so an
 * outline that crosses itself is refused there too.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "kit/shapes.h"

namespace art {
namespace {

// Positive when `b` points to the left of `a`, negative to the right, 0 when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Without repeated points, and wound so that its front is +z.
Outline Tidied(Outline outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // The first and last points are neighbours too, but std::unique compares only along the list.
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    // Twice the signed area, negative for a clockwise outline.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
    // A corner on the cut blocks it too, on whichever side rounding has put it. A flight of steps has rows of them.
    const float onCut = -1e-5f * glm::distance(a, c);
    // A straight corner counts as an ear. It gives a flat triangle, but without it points along a
    // straight edge could be left over with nothing to cut.
    return Cross(b - a, c - b) >= -1e-9f && std::ranges::none_of(outline, [&](Vec2 point) {
               return point != a && point != b && point != c && Cross(b - a, point - a) > 0 &&
                      Cross(c - b, point - b) > 0 && Cross(a - c, point - c) >= onCut;
           });
}

// Moves each edge inwards by `distance` and keeps the number and order of the corners, which lets
// the result pair up with the original. Repeated points would give an edge without direction.
Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // At a square corner `in` is (1, 0) and `out` is (0, 1), so the corner moves by (-1, 1)
        // times the distance. The floor of 0.5 keeps sharp corners from moving more than twice the
        // distance.
        const Vec2 mitre = (in + out) / std::max(0.5f, 1 + glm::dot(in, out));
        inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

std::vector<Vec3> Ring(const Outline& outline, float z) {
    std::vector<Vec3> ring;
    for (const Vec2 point : outline) ring.emplace_back(point, z);
    // The first point comes again at the end, so that the wall closes.
    ring.push_back(ring.front());
    return ring;
}

}  // namespace

// Starts at the top and runs counterclockwise.
Outline Oval(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        outline.push_back(radii * Vec2(-std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int steps) {
    const Vec2 half = size / 2.0f;
    return RoundCorners({half, {-half.x, half.y}, -half, {half.x, -half.y}}, radius, steps);
}

// Even corners are the tips, so the first tip points straight up.
Outline Star(int points, float outerRadius, float innerRadius) {
    Outline outline = Oval(Vec2(1), points * 2);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

// Replaces each corner by `steps` + 1 points on a quadratic curve with the corner as its control
// point. `steps` must be at least 1.
Outline RoundCorners(const Outline& outline, float radius, int steps) {
    Outline rounded;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // The curve takes at most half of an edge, so that neighbouring curves can't overlap.
            // On an edge of 10, a radius of 2 starts 0.2 of the way along and a radius of 8 stops
            // at 0.5.
            return glm::mix(corner, other, std::min(0.5f, radius / glm::distance(corner, other)));
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

// Cuts off one ear after another until two corners are left, so n points give n - 2 triangles.
Shape Polygon(const Outline& outline) {
    const Outline points = Tidied(outline);
    Shape polygon;
    for (const Vec2 point : points) polygon.vertices.push_back({.position = {point, 0}, .normal = {0, 0, 1}});

    // Indices of the corners not yet cut off, still in order.
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (IsEar(points, points[a], points[b], points[c])) {
            polygon.indices.insert(polygon.indices.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            // A whole round without an ear means that no more can be found, so the count starts
            // again after each cut.
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::invalid_argument("an outline crosses itself");
        }
    }
    const Bounds bounds = BoundsOf(polygon);
    return polygon.ProjectUv(bounds.max, {-bounds.Size().x, 0, 0}, {0, -bounds.Size().y, 0});
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const Outline rim = Tidied(outline);
    const Outline face = Inset(rim, bevel);
    const float half = depth / 2;
    // For a depth of 1 and a bevel of 0.1 the rings lie at -0.5, -0.4, 0.4 and 0.5, the outer two
    // drawn in by the bevel.
    Shape wall = Sheet({Ring(face, -half), Ring(rim, bevel - half), Ring(rim, half - bevel), Ring(face, half)}, 50);
    for (Vertex& vertex : wall.vertices) {
        // The outer edge of a bevel takes the normal of the face it meets, so the shading runs on
        // without a seam. Without a bevel these vertices belong to the upright wall, and the edge
        // must stay hard.
        if (bevel > 0 && std::abs(vertex.position.z) == half) vertex.normal = {0, 0, glm::sign(vertex.position.z)};
    }
    const Shape front = Polygon(face).Move({0, 0, half});
    return wall + front + front.Scale({1, 1, -1});
}

}  // namespace art
