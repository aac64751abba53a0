/*
 * Builds, bounds and inverts the plane mappings that carry units to pixels.
 */
#include "engine/ui/geometry.h"

namespace engine::ui {

Affine Affine::FromPose(const Pose& pose) {
    const Mat4 matrix = ComposeMatrix(pose.position, pose.rotation, pose.scale);
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Box Affine::Bounds(const Box& box) const {
    // Absolute values keep mirrored axes from giving a negative size: a y axis of (0, -2) makes a
    // height of 10 into 20.
    return Box::Around(Point(box.Center()), glm::abs(x * box.Size().x) + glm::abs(y * box.Size().y));
}

Vec2 Affine::InversePoint(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Parallel or zero axes have no inverse, and dividing would give infinities.
    if (determinant == 0) return Vec2(0);
    const Vec2 offset = point - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
}

}  // namespace engine::ui
