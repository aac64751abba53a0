/*
 * Finds the nearest triangle a ray hits, using a tree of boxes stored as a flat list in
 * depth-first order. The constructor copies the triangles out of the mesh and Build() sorts them
 * in place while it appends branches. Cast() then walks the list without a stack, jumping past the
 * subtree of each box the ray misses and testing the triangles of the leaves it reaches with
 * Intersect().
 */
#include "kit/rays.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kTrianglesPerLeaf = 4;

bool Crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    // Distances at which the ray meets the two planes of each axis. The ray crosses the box if it
    // has entered all three slabs before leaving any, between 0 and `reach`.
    const Vec3 a = (bounds.min - origin) * inverseDirection, b = (bounds.max - origin) * inverseDirection;
    const Vec3 entry = glm::min(a, b), exit = glm::max(a, b);
    return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, reach});
}

}  // namespace

RayTarget::RayTarget(Mesh mesh) : _vertices(std::move(mesh.vertices)) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        _triangles.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    }
    if (!_triangles.empty()) Build(0, static_cast<int>(_triangles.size()));
}

void RayTarget::Build(int first, int count) {
    const auto begin = _triangles.begin() + first, end = begin + count;
    Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    for (auto triangle = begin; triangle != end; ++triangle) {
        for (const std::uint32_t index : *triangle) {
            const Vec3 position = _vertices[index].position;
            // The margin gives flat meshes boxes with some thickness.
            bounds = {glm::min(bounds.min, position - 1e-4f), glm::max(bounds.max, position + 1e-4f)};
        }
    }
    // An index, because the recursive calls grow `_branches` and could leave a reference dangling.
    const std::size_t self = _branches.size();
    _branches.push_back({bounds, first, count <= kTrianglesPerLeaf ? count : 0});
    if (count > kTrianglesPerLeaf) {
        const Vec3 size = bounds.Size();
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        // Splits at the median of the corner sums, which order triangles as their centres would.
        // Both halves are non-empty even if all centres coincide, so the recursion ends: 10
        // triangles become 5 and 5, then leaves of 2 and 3.
        std::ranges::nth_element(begin, begin + count / 2, end, {}, [&](const Triangle& corners) {
            return (_vertices[corners[0]].position + _vertices[corners[1]].position +
                    _vertices[corners[2]].position)[axis];
        });
        Build(first, count / 2);
        Build(first + count / 2, count - count / 2);
    }
    _branches[self].next = static_cast<int>(_branches.size());
}

std::optional<RayHit> RayTarget::Intersect(const Triangle& triangle, Vec3 origin, Vec3 direction, float reach) const {
    constexpr float kEdgeSlack = 1e-4f;  // Keeps a ray from slipping between two neighbours.
    const Vertex &a = _vertices[triangle[0]], &b = _vertices[triangle[1]], &c = _vertices[triangle[2]];
    const Vec3 ab = b.position - a.position, ac = c.position - a.position, offset = origin - a.position;
    const Vec3 p = glm::cross(direction, ac), q = glm::cross(offset, ab);
    const float determinant = glm::dot(ab, p);
    // The ray runs parallel to the triangle, or the triangle has no area. Either sign passes, so
    // both sides can be hit.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const float u = glm::dot(offset, p) / determinant, v = glm::dot(direction, q) / determinant;
    const float distance = glm::dot(ac, q) / determinant;
    if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
    if (distance <= 0 || distance >= reach) return std::nullopt;
    const Vec3 normal = glm::normalize(a.normal * (1 - u - v) + b.normal * u + c.normal * v);
    return RayHit{distance, origin + direction * distance, normal};
}

std::optional<RayHit> RayTarget::Cast(Vec3 origin, Vec3 direction, float reach) const {
    // The tiny addend keeps a zero component from giving infinity, which times a zero offset would
    // be NaN.
    const Vec3 inverseDirection = 1.0f / (direction + 1e-20f);
    std::optional<RayHit> nearest;
    for (int i = 0; i < static_cast<int>(_branches.size());) {
        const Branch& branch = _branches[i];
        if (!Crosses(branch.bounds, origin, inverseDirection, reach)) {
            i = branch.next;
            continue;
        }
        for (int n = 0; n < branch.triangleCount; ++n) {
            if (const auto hit = Intersect(_triangles[branch.firstTriangle + n], origin, direction, reach)) {
                nearest = hit;
                // Shortening the reach rules out farther boxes and triangles, so any later hit is
                // nearer.
                reach = hit->distance;
            }
        }
        ++i;
    }
    return nearest;
}

}  // namespace art
