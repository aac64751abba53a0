#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/world.h"

namespace engine::physics {
namespace {

/// A body that lies no deeper than this below a face is resting on it, whichever edge of the face it has met.
constexpr double kSeamDepth = 0.04;

struct Plane {
    btVector3 normal;
    btVector3 point;
};

/// The side of a triangle that `viewpoint` sees, or the top of a box.
std::optional<Plane> FindFace(const btCollisionObjectWrapper& ground, const btVector3& viewpoint) {
    const btTransform& pose = ground.getWorldTransform();
    const btCollisionShape* shape = ground.getCollisionShape();

    if (shape->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        const btVector3* corners = static_cast<const btTriangleShape*>(shape)->m_vertices1;
        const btVector3 cross = pose.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (cross.fuzzyZero()) return {};
        const btVector3 point = pose * corners[0];
        return Plane{cross.normalized() * (cross.dot(viewpoint - point) < 0 ? -1 : 1), point};
    }
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3& upInBox = pose.getBasis().getRow(1);
        const int axis = upInBox.closestAxis();
        const btVector3 normal = pose.getBasis().getColumn(axis) * (upInBox[axis] < 0 ? -1 : 1);
        const btVector3 halfSize = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        return Plane{normal, pose.getOrigin() + normal * halfSize[axis]};
    }
    return {};
}

/// A body that slides over ground made of many pieces would trip on their edges. Such a contact is turned to face the
/// way the ground does. `towardsBody` is 1 when the point's normal leads from the ground to the body, else -1.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& ground,
                double towardsBody) {
    const btTransform& pose = body.getWorldTransform();
    const std::optional<Plane> face = FindFace(ground, pose.getOrigin());
    if (!face || !body.getCollisionShape()->isConvex()) return;

    const auto& shape = static_cast<const btConvexShape&>(*body.getCollisionShape());
    const btVector3 down = -face->normal * pose.getBasis();
    const btVector3 lowest =
        pose * (shape.localGetSupportVertexWithoutMarginNonVirtual(down) + down * shape.getMargin());
    if (face->normal.dot(face->point - lowest) > kSeamDepth) return;

    point.m_normalWorldOnB = face->normal * towardsBody;
    point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(point.m_normalWorldOnB);
}

}  // namespace

bool AdjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexInA,
                   const btCollisionObjectWrapper* b, int, int indexInB) {
    const Actor& actorA = Actor::Of(*a->getCollisionObject());
    const Actor& actorB = Actor::Of(*b->getCollisionObject());
    const Collider& colliderA = *actorA.PartAt(indexInA).collider;
    const Collider& colliderB = *actorB.PartAt(indexInB).collider;
    point.m_combinedFriction = std::min(colliderA.Friction(), colliderB.Friction());
    point.m_combinedRestitution = std::max(colliderA.Bounciness(), colliderB.Bounciness());

    if (actorB.GetKind() == Actor::Kind::Fixed) SmoothSeam(point, *a, *b, 1);
    if (actorA.GetKind() == Actor::Kind::Fixed) SmoothSeam(point, *b, *a, -1);
    return true;
}

}  // namespace engine::physics
