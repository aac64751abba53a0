#pragma once

#include "kit/shape.h"

namespace art {

struct RayHit {
    float distance = 0;
    Vec3 position{0};
    Vec3 normal{0};  ///< The surface's shading normal.
};

/// A copy of a mesh, sorted into nested boxes so that rays find its triangles quickly. Both sides of them count.
class RayTarget {
public:
    explicit RayTarget(Mesh mesh);

    /// The nearest hit. `direction` has length 1.
    std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float reach = 1e6f) const;

private:
    using Triangle = std::array<std::uint32_t, 3>;

    /// Its first child follows it directly; `next` is the first branch that is not below it.
    struct Branch {
        Bounds bounds;
        int firstTriangle = 0;
        int triangleCount = 0;  ///< Zero unless it is a leaf.
        int next = 0;
    };

    void Build(int first, int count);
    std::optional<RayHit> Intersect(const Triangle& triangle, Vec3 origin, Vec3 direction, float reach) const;

    std::vector<Vertex> _vertices;
    std::vector<Triangle> _triangles;
    std::vector<Branch> _branches;
};

}  // namespace art
