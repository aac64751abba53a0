#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Recipes work in the game's space: metres, left-handed, y up, figures facing +z with their right hand at +x.
namespace art {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha as they appear on the screen, 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

/// Degrees, applied z, x, y. Positive x pitches the nose down; positive y turns +z towards +x.
inline Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const {
        Mat4 matrix = glm::mat4_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
        matrix[3] = Vec4(position, 1);
        return matrix;
    }
};

}  // namespace art
