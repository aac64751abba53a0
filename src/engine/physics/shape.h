#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// The namespace `physics` is the simulation's inside, and the only place that knows Bullet. It runs in double
// precision: the world is 800 units across, and sweeps must be right to a millimetre against its largest faces.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// A collider at its size in the world, about its centre.
struct Shape {
    std::shared_ptr<btCollisionShape> bullet;

    /// The largest sphere that fits inside; 0 for a mesh.
    float innerRadius = 0;
};

Shape MakeBox(Vec3 size);

class MeshTree {
public:
    /// The mesh's data must outlive the tree.
    explicit MeshTree(const btIndexedMesh& mesh);

    btBvhTriangleMeshShape& Unscaled() { return *_shape; }

private:
    btTriangleIndexVertexArray _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

}  // namespace engine::physics
