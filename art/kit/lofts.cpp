/*
 * Sweeps a cross-section along a smoothed path to make tubes, limbs and similar shapes. Loft
 * interpolates the given sections into rings, extends them with the rings that close the ends, and
 * has Skin turn the rows of points into a surface. Tube is a loft with the same radius throughout.
 * Paths and section lists must not be empty.
 */
#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "kit/shapes.h"

namespace art {
namespace {

// One cross-section. `forward` and `side` are perpendicular unit vectors; radii.x runs along
// `side` and radii.y along their cross product.
struct Ring {
    Vec3 center;
    Vec2 radii;
    Vec3 forward;
    Vec3 side;
};

// Removes from `wanted` its part along `forward`. When hardly anything is left, it retries with
// shuffled components: (0, 1, 0) against itself becomes (1, 0, 1), which works. `wanted` must not
// be zero.
Vec3 Perpendicular(Vec3 wanted, Vec3 forward) {
    const Vec3 rest = wanted - forward * glm::dot(wanted, forward);
    if (glm::length(rest) > 1e-3f) return glm::normalize(rest);
    return Perpendicular({wanted.y, wanted.z, wanted.x + wanted.y}, forward);
}

std::vector<Ring> RingsThrough(const std::vector<Section>& sections, const LoftStyle& style) {
    std::vector<Vec3> centers, radii;
    for (const Section& section : sections) {
        centers.push_back(section.center);
        // A negative depth stands for the width. The third component is padding that lets Spline
        // handle radii as well.
        radii.push_back({section.width, section.depth < 0 ? section.width : section.depth, 0});
    }
    centers = Spline(centers, style.steps);
    radii = Spline(radii, style.steps);

    // A zero offset stays zero, where normalising would give NaN. The first and last rings rely on
    // this, as they lack a neighbour on one side.
    const auto direction = [](Vec3 offset) { return offset == Vec3(0) ? offset : glm::normalize(offset); };
    std::vector<Ring> rings;
    Vec3 side = style.side;
    for (std::size_t i = 0; i < centers.size(); ++i) {
        const Vec3 before = centers[i == 0 ? 0 : i - 1], after = centers[std::min(i + 1, centers.size() - 1)];
        const Vec3 forward = glm::normalize(direction(centers[i] - before) + direction(after - centers[i]));
        // Each ring starts from the side of the one before, which keeps the section from twisting
        // suddenly along a bend.
        side = Perpendicular(side, forward);
        // The spline can overshoot below zero between sections, hence the lower limit.
        rings.push_back({centers[i], glm::max(Vec2(radii[i]), Vec2(0)), forward, side});
    }
    return rings;
}

/// The rings that close an end, going outwards. `outward` is 1 at the loft's end and -1 at its start.
std::vector<Ring> CapRings(const Ring& last, Cap cap, float outward, const LoftStyle& style) {
    if (cap == Cap::Open) return {};
    const int roundSteps = style.capSteps > 0 ? style.capSteps : style.sides >= 10 ? 3 : 2;
    const int steps = cap == Cap::Flat ? 1 : roundSteps;
    const float bulge = cap == Cap::Flat ? 0 : std::min(last.radii.x, last.radii.y);
    std::vector<Ring> rings;
    for (int step = 1; step <= steps; ++step) {
        // Follows a quarter circle. With two steps and a radius of 1, the first ring lies 0.71
        // further out with radius 0.71, the second 1 further out with radius 0.
        const float angle = kPi / 2 * step / steps;
        Ring& ring = rings.emplace_back(last);
        ring.center += last.forward * outward * bulge * std::sin(angle);
        // The last ring is set to exactly 0, since the cosine of a rounded quarter turn is not.
        ring.radii *= step == steps ? 0 : std::cos(angle);
    }
    return rings;
}

Shape Skin(const std::vector<Ring>& rings, const LoftStyle& style) {
    // An exponent of 1 gives an ellipse, a smaller one a box with rounded corners: at 45 degrees,
    // 0.71 of each radius becomes 0.90 for an exponent of 0.3.
    const float power = glm::mix(1.0f, 0.3f, style.squareness);
    std::vector<std::vector<Vec3>> rows;
    for (const Ring& ring : rings) {
        auto& row = rows.emplace_back();
        for (int i = 0; i <= style.sides; ++i) {
            // The last column repeats the first, and the modulo makes their positions identical,
            // so no gap opens at the seam.
            const float angle = 2 * kPi * (i % style.sides) / style.sides;
            const Vec2 unit(std::sin(angle), -std::cos(angle));
            // Clears the rounding residue of sine and cosine, which the small exponent would
            // magnify: 1e-7 to the power of 0.3 is already 0.008.
            const Vec2 size = glm::pow(glm::max(glm::abs(unit) - 1e-6f, Vec2(0)), Vec2(power)) * ring.radii;
            const Vec2 point = glm::sign(unit) * size;
            row.push_back(ring.center + ring.side * point.x + glm::cross(ring.forward, ring.side) * point.y);
        }
    }
    return Sheet(rows);
}

}  // namespace

Shape Loft(const std::vector<Section>& sections, const LoftStyle& style) {
    std::vector<Ring> rings = RingsThrough(sections, style);
    // Copies, because the insertions below move the rings.
    const Ring first = rings.front(), last = rings.back();
    Shape flatEnds;
    for (const Ring& ring : CapRings(first, style.start, -1, style)) {
        // A flat end is a sheet of its own. The order of the two rings follows the path at both
        // ends, so the caps face the same way as the sides.
        if (style.start == Cap::Flat) flatEnds += Skin({ring, first}, style);
        if (style.start == Cap::Round) rings.insert(rings.begin(), ring);
    }
    for (const Ring& ring : CapRings(last, style.end, 1, style)) {
        if (style.end == Cap::Flat) flatEnds += Skin({last, ring}, style);
        if (style.end == Cap::Round) rings.push_back(ring);
    }
    return Skin(rings, style) + flatEnds;
}

Shape Tube(const std::vector<Vec3>& path, float radius, const LoftStyle& style) {
    std::vector<Section> sections;
    for (const Vec3 point : path) sections.push_back({point, radius});
    return Loft(sections, style);
}

// Passes through every point and returns `steps` samples per gap plus the last point: 3 points at
// 4 steps give 9.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The missing neighbour at either end is mirrored from the nearest gap.
        const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
        for (int step = 0; step < steps; ++step) {
            curve.push_back(glm::catmullRom(before, from, to, after, static_cast<float>(step) / steps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace art
