/*
 * Supplies the rotation, matrix and box arithmetic behind the engine's left-handed, y-up space.
 * FromEuler and ToEuler are a pair and must keep the same axis order. The blending and look
 * functions normalize their results, so rounding does not build up into a rotation that also
 * scales.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-6f;

// Maps a signed angle to a full turn: -90 becomes 270, while -0.00003 becomes 0.
float ToTurnDegrees(float radians) {
    // Rounding leaves a level rotation a hair below zero, which must not read back as 359.99997.
    constexpr float kSnapDegrees = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -kSnapDegrees ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where +z ends up: (sin yaw · cos pitch, -sin pitch, cos yaw · cos
    // pitch). Its horizontal length is never negative, which keeps the pitch within 90 degrees
    // either way.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, cosPitch);

    // Looking straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
    constexpr float kPoleCosine = 1e-4f;
    if (cosPitch < kPoleCosine) return {ToTurnDegrees(pitch), ToTurnDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {ToTurnDegrees(pitch), ToTurnDegrees(std::atan2(m[2].x, m[2].z)), ToTurnDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat LookRotation(Vec3 forward, Quat fallback, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return fallback;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` is parallel to `up`, so another axis must stand in. The test avoids one parallel
    // to `forward`: straight up has z.z = 0 and takes kForward.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? kForward : kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Nlerp(Quat from, Quat to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative takes the shorter arc.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest reach of each turned axis: half sizes (2, 1, 0) turned
    // 90 degrees about z reach (1, 2, 0), with no need to visit eight corners.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace engine
