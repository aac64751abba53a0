#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/base/math.h"

namespace engine {

namespace gl {
class Geometry;
}

/// A direction in 127ths along each axis, which takes a third of the memory of floats. The fourth byte is unused.
using PackedNormal = glm::i8vec4;

/// Up, for a direction of no length.
PackedNormal PackNormal(Vec3 direction);
inline Vec3 UnpackNormal(PackedNormal normal) { return Vec3(normal) / 127.0f; }

struct MeshVertex {
    Vec3 position{0};
    PackedNormal normal{0, 127, 0, 0};
    Vec2 uv{0};
    glm::u8vec4 color{255};
};

/// The joints that move a vertex, the heaviest first. The weights add up to 1.
struct Influence {
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{};
};

/// The triangles that share one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::size_t materialSlot = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<Influence> influences;  ///< One for each vertex, or none.
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
};

/// Triangles shared by every renderer that shows them. It needs no GL context until it is first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);
    ~Mesh();

    const Bounds& LocalBounds() const { return _bounds; }
    const std::vector<MeshPart>& Parts() const { return _data.parts; }

    /// Ready to draw. A mesh without influences gives up its own copy of the vertices here.
    const gl::Geometry& Upload() const;

    /// The same, bent by one matrix for each joint. Good until the mesh is next uploaded.
    const gl::Geometry& Upload(std::span<const Mat4> joints) const;

    /// Where each vertex goes when bent so, grouped by the joint that moves it most. Empty without influences.
    std::vector<std::vector<Vec3>> BentByJoint(std::span<const Mat4> joints) const;

private:
    void CreateGeometry() const;

    Bounds _bounds;
    mutable MeshData _data;
    mutable std::unique_ptr<gl::Geometry> _geometry;
};

/// A mesh and the coarser one, which may be null, that stands in for it at a distance.
struct MeshLevels {
    std::shared_ptr<const Mesh> near;
    std::shared_ptr<const Mesh> far;
};

/// Ties a mesh to the nodes of a Skeleton.
struct Skin {
    struct Joint {
        std::size_t node = 0;
        Mat4 meshToJoint{1};
        Bounds reach = Bounds::Empty();  ///< Of the vertices it moves most, in its own space.
    };

    std::vector<Joint> joints;
    Bounds restBounds;  ///< In the space of the renderer's object.
};

}  // namespace engine
