/*
 * Builds the basic solids as meshes, mostly by one route: a form lists a profile of (radius, y)
 * points, often from Arc, Lathe spins it into rows, and Sheet joins neighbouring rows into
 * triangles and has Smooth make the normals. Box is put together from Quad faces instead, and
 * RoundedBox feeds rows of its own to Sheet. The order of points decides which side is the front,
 * so a profile for an outer wall has to run upwards.
 */
#include "kit/shapes.h"

#include <cmath>

namespace art {
namespace {

/// (radius, y) on a circle, from `fromDeg` to `toDeg` above the equator.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDeg, float toDeg, int steps) {
    // Both ends are included, so `steps` edges give `steps` + 1 points. It divides below, so it
    // must be at least 1.
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDeg, toDeg, static_cast<float>(i) / steps));
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace

Shape Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return Quad({half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, -half.y, 0});
}

Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 across = glm::cross(c - a, d - b);
    // Corners that span no area have no normal, so the result is empty rather than full of NaN.
    // RoundedBox relies on this when its radius uses up the core and the top shrinks to a line or
    // a point.
    if (across == Vec3(0)) return {};
    const Vec3 normal = glm::normalize(across);
    return {{{{a, normal, {0, 0}}, {b, normal, {1, 0}}, {c, normal, {1, 1}}, {d, normal, {0, 1}}}, {0, 1, 2, 0, 2, 3}}};
}

Shape Box(Vec3 size) {
    const Vec3 half = size / 2.0f;
    const Vec3 up(0, half.y, 0), east(half.x, 0, 0), north(0, 0, half.z);
    // The front is cross(top, right), so the sign of `right` in each call below makes that face
    // look outwards: up with -east gives +z.
    const auto face = [](Vec3 center, Vec3 right, Vec3 top) {
        return Quad(center - right + top, center + right + top, center + right - top, center - right - top);
    };
    return face(north, -east, up) + face(-north, east, up) + face(east, north, up) + face(-east, -north, up) +
           face(up, east, north) + face(-up, -east, north);
}

Shape BoxBetween(Vec3 corner, Vec3 opposite) {
    // The corners may come in any order thanks to abs; a size with one negative axis would turn
    // the faces inwards.
    return Box(glm::abs(opposite - corner)).Move((corner + opposite) / 2.0f);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    // A sphere whose eight octants are pulled apart.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Half extents of the inner box that the skin surrounds at a distance of `radius`: size 2 with
    // radius 0.5 leaves 0.5.
    const Vec3 core = size / 2.0f - radius;
    constexpr Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<std::vector<Vec3>> rows;
    for (const float half : {-1.0f, 1.0f}) {
        // Both halves include the equator, and neighbouring quadrants share an angle. These
        // doubled points belong to different corners of the core, so the strips between them
        // become the flat sides.
        for (const Vec2 point : Arc({}, radius, half < 0 ? -90 : 0, half < 0 ? 0 : 90, steps)) {
            auto& row = rows.emplace_back();
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                const Vec3 corner = core * Vec3(kQuadrants[quadrant].x, half, kQuadrants[quadrant].y);
                for (const Vec2 turn : Arc({}, point.x, quadrant * 90.0f, quadrant * 90.0f + 90, steps)) {
                    row.push_back(corner + Vec3(turn.y, point.y, turn.x));
                }
            }
            row.push_back(row.front());
        }
    }
    const Shape top = Quad(Vec2(core.x, core.z) * 2.0f).Turn({-90, 0, 0}).Move({0, size.y / 2, 0});
    Shape box = Sheet(rows) + top + top.Scale({1, -1, 1});
    for (Vertex& vertex : box.vertices) {
        // Points away from the nearest spot on the core, so a flat side has one direction all over
        // and the bevel blends between sides. With a core of 0.5, the vertex (0.5, 1, 0.5) gets
        // (0, 1, 0).
        vertex.normal = glm::normalize(vertex.position - glm::clamp(vertex.position, -core, core));
    }
    return box;
}

Shape Ellipsoid(Vec3 radii, int sides, int rings) {
    Shape sphere = Lathe(Arc({}, 1, -90, 90, rings > 0 ? rings : sides / 2 + 1), sides, 180);
    // Position equals normal only on the unit sphere, so this has to come before Scale.
    for (Vertex& vertex : sphere.vertices) vertex.normal = vertex.position;
    return sphere.Scale(radii);
}

Shape Sphere(float radius, int sides, int rings) { return Ellipsoid(Vec3(radius), sides, rings); }

Shape Cylinder(float radius, float height, int sides) { return Cone(radius, height, sides, radius); }

Shape Cone(float radius, float height, int sides, float topRadius) {
    // At 80 degrees a cylinder's wall is smooth from five sides up, where it turns 72 degrees at
    // each edge, while four sides keep their 90 degree corners.
    Shape cone = Lathe({{radius, 0}, {topRadius, height}}, sides, 80);
    cone += Polygon(Oval(Vec2(radius), sides)).Turn({90, 180, 0});
    if (topRadius > 0) cone += Polygon(Oval(Vec2(topRadius), sides)).Turn({-90, 0, 0}).Move({0, height, 0});
    return cone;
}

Shape Capsule(float radius, float height, int sides) {
    const int steps = std::max(2, sides / 4);
    // `height` includes both caps and should be at least twice `radius`. Radius 0.1 and height 0.5
    // leave a straight wall from y 0.1 to 0.4.
    std::vector<Vec2> profile = Arc({0, radius}, radius, -90, 0, steps);
    for (const Vec2 point : Arc({0, height - radius}, radius, 0, 90, steps)) profile.push_back(point);
    return Lathe(profile, sides, 180);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, sides, 180).Aim(to - from).Move(from);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    // Starting at the inner side and passing the bottom first makes the outer wall rise and the
    // inner one fall, as Lathe needs.
    return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, tubeSides), sides, 180);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float creaseDeg) {
    std::vector<std::vector<Vec3>> rows;
    for (const Vec2 point : profile) {
        auto& row = rows.emplace_back();
        for (int i = 0; i <= sides; ++i) {
            // The modulo puts the last column exactly on the first; sin(2 * kPi) in floats is not
            // quite 0 and would leave a hairline gap.
            const float angle = 2 * kPi * (i % sides) / sides;
            row.push_back({-point.x * std::sin(angle), point.y, -point.x * std::cos(angle)});
        }
    }
    // Swapped corners flip both axes, so v is 1 at the first profile point.
    return Sheet(rows, creaseDeg).FitUv({1, 1}, {0, 0});
}

Shape Sheet(const std::vector<std::vector<Vec3>>& rows, float creaseDeg) {
    Shape sheet;
    // Every row must be as long as the first, with at least two rows and two columns, since the uv
    // below divides by one less than each count.
    const auto columns = static_cast<std::uint32_t>(rows.front().size());
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const Vec2 uv(column / (columns - 1.0f), row / (rows.size() - 1.0f));
            sheet.vertices.push_back({.position = rows[row][column], .uv = uv});
            if (row == 0 || column == 0) continue;
            // Corners of the cell that ends at this vertex: c and d in this row, b and a below
            // them in the previous one. With 13 columns, row 1 and column 1 give c = 14, d = 13, b
            // = 1, a = 0.
            const std::uint32_t c = row * columns + column, d = c - 1, b = c - columns, a = b - 1;
            // The diagonals of one half mirror those of the other, so a symmetric form shades symmetrically.
            if (column * 2 < columns) {
                sheet.indices.insert(sheet.indices.end(), {a, b, c, a, c, d});
            } else {
                sheet.indices.insert(sheet.indices.end(), {a, b, d, b, c, d});
            }
        }
    }
    return sheet.Smooth(creaseDeg);
}

}  // namespace art
