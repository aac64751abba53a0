#pragma once

#include <cstdint>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed with y up: yaw 0 faces +z, yaw 90 faces +x, and a positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha in screen values. As a multiplier it may exceed 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

/// Euler angles are degrees, applied z, x, y.
Quat FromEuler(Vec3 degrees);

/// Each angle is read back in [0, 360); the pitch lies within 90 of the horizon.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
Quat Inverse(Quat rotation);

/// The rotation that turns +z along `forward`. A zero direction gives `fallback`.
Quat LookRotation(Vec3 forward, Quat fallback = kNoRotation, Vec3 up = kUp);

/// Both take the shorter way round and clamp `fraction` to 0..1.
Quat Nlerp(Quat from, Quat to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);

/// The unit vector along `vector`, or zero when it has no direction.
Vec3 Normalized(Vec3 vector);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// A position, rotation and scale relative to a parent.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    /// Holds nothing until something is included.
    static Bounds Empty() { return {Vec3(kInfinity), Vec3(-kInfinity)}; }
    bool IsEmpty() const { return min.x > max.x; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    /// The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
