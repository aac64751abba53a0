/*
 * Builds the Bullet shape for each kind of collider at its scale in the world. Boxes, spheres and
 * capsules are made afresh with the scale worked into their sizes. Meshes share one triangle tree,
 * built on first use, and a scaled mesh is a thin wrapper around it.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/collider.h"

namespace engine {
namespace {

// A flat box, or an object scaled to nothing, still needs a shape with an inside.
constexpr float kMinHalfSize = 0.001f;
constexpr float kBoxEdgeRadius = 0.005f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

physics::Shape physics::MakeBox(Vec3 size) {
    const Vec3 half = glm::max(glm::abs(size) / 2.0f, kMinHalfSize);
    const float innerRadius = std::min({half.x, half.y, half.z});
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    // Bullet's box counts the margin as part of its half extents, so the outer size stays the
    // same. Half the inner radius is the limit: a box 0.004 thick gets a margin of 0.001 instead
    // of 0.005.
    box->setMargin(std::min(kBoxEdgeRadius, innerRadius / 2));
    return {box, innerRadius};
}

physics::MeshTree::MeshTree(const btIndexedMesh& mesh) {
    // The shape reads its triangles through _triangles, which is declared before it and so is
    // destroyed after it.
    _triangles.addIndexedMesh(mesh);
    _shape = std::make_unique<btBvhTriangleMeshShape>(&_triangles, /*useQuantizedAabbCompression=*/true);
}

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
    : _positions(std::move(positions)), _indices(std::move(indices)) {
    // The size test comes first because the maximum of an empty range is undefined. Once both
    // tests pass there is at least one position, which front() below relies on.
    if (_indices.size() < 3 || std::ranges::max(_indices) >= _positions.size()) {
        throw std::runtime_error("a collision mesh has no triangles, or one that names a missing vertex");
    }
    _bounds = {_positions.front(), _positions.front()};
    for (const Vec3 position : _positions) _bounds = {glm::min(_bounds.min, position), glm::max(_bounds.max, position)};
}

CollisionMesh::~CollisionMesh() = default;

physics::MeshTree& CollisionMesh::Tree() const {
    if (_tree) return *_tree;
    // Bullet gets pointers into _indices and _positions, not copies, so neither vector may change
    // or reallocate once the tree exists.
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(_indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(_positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(_positions.data());
    mesh.m_vertexStride = sizeof(Vec3);
    mesh.m_vertexType = PHY_FLOAT;
    _tree = std::make_unique<physics::MeshTree>(mesh);
    return *_tree;
}

physics::Shape BoxCollider::MakeShape(Vec3 scale) const { return physics::MakeBox(_size * scale); }

physics::Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, -3)
    // becomes 1.5.
    const float radius = std::max(_radius * Largest(glm::abs(scale)), kMinHalfSize);
    return {std::make_shared<btSphereShape>(radius), radius};
}

physics::Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    Vec3 across = glm::abs(scale);
    // Takes out the scale along the capsule and leaves 0 there, so that the radius follows the two
    // other axes alone.
    const float along = std::exchange(across[static_cast<int>(_direction)], 0.0f);
    const float radius = std::max(_radius * Largest(across), kMinHalfSize);
    // Bullet measures the shaft without its round caps, while _height includes them. Height 2 and
    // radius 0.5 at twice the size give a radius of 1 and a shaft of 2. A capsule shorter than its
    // caps becomes a sphere.
    const float shaft = std::max(_height * along - 2 * radius, 0.0f);

    if (_direction == Axis::X) return {std::make_shared<btCapsuleShapeX>(radius, shaft), radius};
    if (_direction == Axis::Z) return {std::make_shared<btCapsuleShapeZ>(radius, shaft), radius};
    return {std::make_shared<btCapsuleShape>(radius, shaft), radius};
}

physics::Shape MeshCollider::MakeShape(Vec3 scale) const {
    // Either way the shape keeps the mesh alive, since it outlasts its collider until the next update.
    btBvhTriangleMeshShape* unscaled = &_mesh->Tree().Unscaled();
    // This pointer shares ownership of the mesh but points at the shape inside its tree.
    if (glm::distance(scale, Vec3(1)) < 1e-5f) return {{_mesh, unscaled}};

    // An axis scaled to almost nothing gets a small scale instead, as a mesh cannot be scaled by
    // zero. Other axes keep their sign, so mirrored meshes stay mirrored.
    const Vec3 usable = glm::mix(scale, Vec3(kMinHalfSize), glm::lessThan(glm::abs(scale), Vec3(1e-6f)));
    return {{new btScaledBvhTriangleMeshShape(unscaled, physics::ToBullet(usable)),
             [mesh = _mesh](btCollisionShape* shape) { delete shape; }}};
}

}  // namespace engine
