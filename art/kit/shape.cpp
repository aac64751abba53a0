/*
 * Edits triangle meshes as values: the modelling methods return a changed copy, and only += alters
 * its own shape. Most run a small change over the vertices through WithVertices(). Cutting and
 * smoothing rebuild the triangles instead, with corners of their own, and rely on Weld() to share
 * identical vertices again. Regions are functions that are negative inside, and Split() cuts
 * triangles along their borders for Mark() and Keep().
 */
#include "kit/shape.h"

#include <cmath>
#include <tuple>

#include <glm/matrix.hpp>
#include <meshoptimizer.h>

namespace art {
namespace {

// `shape` is taken by value, so callers that pass *this stay unchanged.
template <typename Change>
Shape WithVertices(Shape shape, Change change) {
    for (Vertex& vertex : shape.vertices) change(vertex);
    return shape;
}

void SwapWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

// Adds to the joint's slot if it has one, otherwise replaces the smallest weight if the new one is
// larger. Putting 0.15 into 0.4, 0.3, 0.2 and 0.1 displaces the 0.1 and leaves a sum of 1.05,
// which is why Between() normalises afterwards.
void AddWeight(Vertex& vertex, std::uint16_t joint, float weight) {
    int slot = 0;
    for (int i = 0; i < 4; ++i) {
        if (vertex.joints[i] == joint && vertex.weights[i] > 0) {
            vertex.weights[i] += weight;
            return;
        }
        if (vertex.weights[i] < vertex.weights[slot]) slot = i;
    }
    if (weight <= vertex.weights[slot]) return;
    vertex.joints[slot] = joint;
    vertex.weights[slot] = weight;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex vertex = a;
    vertex.position = glm::mix(a.position, b.position, t);
    const Vec3 normal = glm::mix(a.normal, b.normal, t);
    // Opposite normals can cancel out halfway; then the normal of `a` stays.
    if (glm::length(normal) > 1e-4f) vertex.normal = glm::normalize(normal);
    vertex.uv = glm::mix(a.uv, b.uv, t);
    vertex.color = glm::mix(a.color, b.color, t);
    vertex.weights *= 1 - t;
    for (int i = 0; i < 4; ++i) AddWeight(vertex, b.joints[i], b.weights[i] * t);
    const float total = glm::dot(vertex.weights, Vec4(1));
    if (total > 0) vertex.weights /= total;
    return vertex;
}

/// Always searched from the inner end, so that both triangles of an edge find the very same point.
Vertex Crossing(const Vertex& inside, const Vertex& outside, const Field& region) {
    // `low` stays inside and `high` outside while the interval halves. Twelve steps narrow it to
    // 1/4096 of the edge.
    float low = 0, high = 1;
    for (int step = 0; step < 12; ++step) {
        const float middle = (low + high) / 2;
        (region(glm::mix(inside.position, outside.position, middle)) < 0 ? low : high) = middle;
    }
    return Between(inside, outside, (low + high) / 2);
}

void AddFan(Mesh& mesh, const std::vector<Vertex>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    // Keeps the order of the corners and so the winding. It suits convex outlines only; an empty
    // list adds nothing.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

/// What is inside the region, and what is outside.
std::pair<Shape, Shape> Split(const Mesh& mesh, const Field& region) {
    Mesh sides[2];
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        // With one corner inside, the inner list gets three corners and the outer four, making one
        // triangle and two. Only corners are tested, so a region that holds none of them leaves
        // the triangle whole.
        std::vector<Vertex> corners[2];
        for (int i = 0; i < 3; ++i) {
            const Vertex& a = mesh.vertices[mesh.indices[first + i]];
            const Vertex& b = mesh.vertices[mesh.indices[first + (i + 1) % 3]];
            const bool inside = region(a.position) < 0;
            corners[inside ? 0 : 1].push_back(a);
            if (inside == (region(b.position) < 0)) continue;
            const Vertex crossing = inside ? Crossing(a, b, region) : Crossing(b, a, region);
            for (auto& list : corners) list.push_back(crossing);
        }
        for (int side = 0; side < 2; ++side) AddFan(sides[side], corners[side]);
    }
    return {Weld(sides[0]), Weld(sides[1])};
}

std::tuple<long, long, long> Snapped(Vec3 position) {
    // A grid of 0.05 mm, so that positions differing by rounding usually share a key: 0.1 and
    // 0.10001 both give 2000.
    constexpr float kStepsPerMetre = 20000;
    const Vec3 steps = position * kStepsPerMetre;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

}  // namespace

Shape& Shape::operator+=(const Mesh& other) {
    // Taken before the insertion, since the other mesh's indices must be shifted by the old vertex
    // count.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape operator+(Shape a, const Mesh& b) {
    a += b;
    return a;
}

Shape Shape::Move(Vec3 offset) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turn(Vec3 degrees) const { return Transform(glm::mat4_cast(Euler(degrees))); }

// Takes +Y to `direction` by the shortest turn, so the roll about it can't be chosen. The
// direction needs a length above zero but not of 1.
Shape Shape::Aim(Vec3 direction) const {
    return Transform(glm::mat4_cast(Quat(Vec3(0, 1, 0), glm::normalize(direction))));
}

Shape Shape::Face(Vec3 direction) const {
    // Negated because a positive turn about X tips +Z down. Only ratios count: (0, 1, 1) gives a
    // pitch of -45 degrees and a yaw of 0.
    const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return Turn(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Shape Shape::Scale(Vec3 factors) const { return Transform(Pose{.scale = factors}.Matrix()); }

Shape Shape::Transform(const Mat4& matrix) const {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling: doubling x turns the
    // direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible, so no scale factor may
    // be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Shape shape = WithVertices(*this, [&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    });
    // A mirroring matrix reverses the winding, and front faces would then be culled as back faces.
    if (glm::determinant(linear) < 0) SwapWinding(shape);
    return shape;
}

// The old normals no longer fit once points have moved freely, so Smooth() works them out again.
Shape Shape::Warp(const std::function<Vec3(Vec3)>& move, float creaseDeg) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.position = move(vertex.position); }).Smooth(creaseDeg);
}

Shape Shape::BothSides() const { return *this + Mirror(); }

Shape Shape::Repeat(int count, Vec3 step) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += Move(step * static_cast<float>(i));
    return all;
}

Shape Shape::Around(int count) const {
    Shape all;
    // A full turn is never reached, as it would repeat the first copy: four copies stand at 0, 90,
    // 180 and 270 degrees.
    for (int i = 0; i < count; ++i) all += Turn({0, 360.0f * i / count, 0});
    return all;
}

Shape Shape::InsideOut() const {
    Shape shape = WithVertices(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    // Culling goes by the winding and shading by the normals, so both must flip together.
    SwapWinding(shape);
    return shape;
}

Shape Shape::Smooth(float creaseDeg) const {
    // Each corner remembers its triangle's normal and, in w, its angle, which weights that normal.
    Mesh corners;
    std::map<std::tuple<long, long, long>, std::vector<Vec4>> facesAt;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto at = [&](int corner) { return vertices[indices[first + corner % 3]].position; };
        const Vec3 across = glm::cross(at(1) - at(0), at(2) - at(0));
        // Triangles that collapse on the grid are dropped, as their normals would be mostly
        // rounding noise.
        const bool collapsed =
            Snapped(at(0)) == Snapped(at(1)) || Snapped(at(1)) == Snapped(at(2)) || Snapped(at(2)) == Snapped(at(0));
        if (collapsed || glm::length(across) < 1e-12f) continue;
        for (int i = 0; i < 3; ++i) {
            const float cosine = glm::dot(glm::normalize(at(i + 1) - at(i)), glm::normalize(at(i + 2) - at(i)));
            Vertex corner = vertices[indices[first + i]];
            corner.normal = glm::normalize(across);
            // Weighting by angle makes the result independent of how a flat face is cut: two
            // triangles of 45 degrees at a corner count as much as one of 90.
            facesAt[Snapped(at(i))].emplace_back(corner.normal, std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
            corners.indices.push_back(static_cast<std::uint32_t>(corners.vertices.size()));
            corners.vertices.push_back(corner);
        }
    }
    // The slack keeps rounding from parting coplanar faces at a crease of 0.
    const float leastCosine = std::cos(glm::radians(creaseDeg)) - 1e-4f;
    for (Vertex& corner : corners.vertices) {
        Vec3 sum(0);
        for (const Vec4& face : facesAt[Snapped(corner.position)]) {
            // Compares face normals, which `facesAt` keeps apart from the results, so the order of
            // the corners doesn't matter. At a crease of 30 degrees the limit is about 0.866, so
            // the faces of a cube, with a product of 0, keep hard edges.
            if (glm::dot(Vec3(face), corner.normal) >= leastCosine) sum += Vec3(face) * face.w;
        }
        if (glm::length(sum) > 1e-4f) corner.normal = glm::normalize(sum);
    }
    return Weld(corners);
}

Shape Shape::Paint(Color color) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Paint(const std::function<Color(Vec3)>& colorAt) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.color = colorAt(vertex.position); });
}

Shape Shape::Tint(Color color) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.color = glm::min(vertex.color * color, Color(1)); });
}

// The triangles are cut first, so the colour ends sharply at the border instead of fading across
// them.
Shape Shape::Mark(const Field& region, Color color) const {
    const auto [inside, outside] = Split(*this, region);
    return inside.Paint(color) + outside;
}

// The cut is left open; no faces are added to close it.
Shape Shape::Keep(const Field& region) const { return Split(*this, region).first; }

Shape Shape::MapUv(const std::function<Vec2(Vec3)>& uvAt) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.uv = uvAt(vertex.position); });
}

// `right` and `down` span the whole picture, and their lengths matter: with `right` = (2, 0, 0), a
// point 1 along it gets u = 2 / 4 = 0.5.
Shape Shape::ProjectUv(Vec3 corner, Vec3 right, Vec3 down) const {
    return MapUv([&](Vec3 position) {
        return Vec2(glm::dot(position - corner, right) / glm::dot(right, right),
                    glm::dot(position - corner, down) / glm::dot(down, down));
    });
}

// Takes coordinates from 0 to 1 into the rectangle; those outside that range land outside it.
Shape Shape::FitUv(Vec2 topLeft, Vec2 bottomRight) const {
    return WithVertices(*this, [&](Vertex& vertex) { vertex.uv = glm::mix(topLeft, bottomRight, vertex.uv); });
}

Shape Shape::Bind(int bone) const {
    return WithVertices(*this, [&](Vertex& vertex) {
        vertex.joints = {static_cast<std::uint16_t>(bone), 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    });
}

Bounds BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starts from a real vertex, so the origin isn't included by accident.
    Bounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const Vertex& vertex : mesh.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

Shape Weld(const Mesh& mesh) {
    static_assert(sizeof(Vertex) == 72, "vertices are compared byte by byte, so they must have no padding");
    Shape welded;
    if (mesh.indices.empty()) return welded;
    std::vector<unsigned> remap(mesh.vertices.size());
    // Vertices merge only if all their fields match, so hard edges and colour borders survive.
    // Those that no index uses are left out.
    welded.vertices.resize(meshopt_generateVertexRemap(remap.data(), mesh.indices.data(), mesh.indices.size(),
                                                       mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
    meshopt_remapVertexBuffer(welded.vertices.data(), mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex),
                              remap.data());
    for (const std::uint32_t index : mesh.indices) welded.indices.push_back(remap[index]);
    return welded;
}

Field Above(float y) { return Beyond({0, y, 0}, {0, 1, 0}); }

Field Below(float y) { return Beyond({0, y, 0}, {0, -1, 0}); }

// Negative on the side that `direction` points to: Above(1) gives -2 at a height of 3. The value
// is a distance only if `direction` has length 1.
Field Beyond(Vec3 point, Vec3 direction) {
    return [=](Vec3 position) { return glm::dot(point - position, direction); };
}

// An ellipsoid. The value is relative to the radii, not a distance: with radii (2, 1, 1), a point
// 1 along x from the centre gives -0.5.
Field Within(Vec3 center, Vec3 radii) {
    return [=](Vec3 position) { return glm::length((position - center) / radii) - 1; };
}

}  // namespace art
