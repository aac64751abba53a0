#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

class Camera;

/// What a camera sees at one moment.
class View {
public:
    explicit View(const Camera& camera);

    /// Whether any of `bounds` may lie within the frustum and within the cull distance of `layer`.
    bool Sees(const Bounds& bounds, int layer) const;

    /// From the eye to the nearest point of `bounds`.
    float DistanceTo(const Bounds& bounds) const { return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)); }

    /// Roughly how much of the screen's height `bounds` take up.
    float ScreenFraction(const Bounds& bounds) const;

    const Camera& camera;
    const Mat4 worldToClip;
    const Vec3 eye;
    const Quat rotation;

private:
    std::array<Vec4, 6> _planes;  ///< Their normals point inwards.
    float _heightPerDepth;
};

}  // namespace engine
