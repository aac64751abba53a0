/*
 * Fixes a camera's matrix, eye and rotation at construction and answers culling and size queries
 * from them. Clip and cull distances are still read from the camera itself, which must therefore
 * outlive the view.
 */
#include "engine/render/view.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"

namespace engine {

View::View(const Camera& camera)
    : camera(camera),
      worldToClip(camera.WorldToClip()),
      eye(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      _heightPerDepth(2 * std::tan(glm::radians(camera.fieldOfViewDeg) / 2)) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each sum or difference of
    // rows is a plane that is positive inside. Matrices are stored by column, hence the transpose.
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds, int layer) const {
    if (camera.nearClip >= camera.farClip) return false;
    if (const float limit = camera.cullDistances[layer]; limit > 0 && DistanceTo(bounds) > limit) return false;

    const Vec3 center = bounds.Center();
    const Vec3 halfSize = bounds.max - center;
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal; if even that is outside, the whole box is.
        const bool reachesInside = glm::dot(normal, center) + glm::dot(glm::abs(normal), halfSize) + plane.w >= 0;
        if (!reachesInside) return false;
    }
    return true;
}

float View::ScreenFraction(const Bounds& bounds) const {
    const Vec3 size = bounds.Size();
    return glm::max(size.x, glm::max(size.y, size.z)) / (glm::max(DistanceTo(bounds), 0.001f) * _heightPerDepth);
}

}  // namespace engine
