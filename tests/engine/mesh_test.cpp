/*
 * Checks how directions are packed into signed bytes, where 127 stands for 1, and that unpacking
 * gives them back closely.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(PackedNormalTest, DirectionsOfAnyLengthPackToUnitOnesAndNoneToUp) {
    // Its square overflows a float, so dividing by a plainly computed length would not do.
    constexpr float kHuge = 1e30f;
    const struct {
        Vec3 direction;
        PackedNormal packed;
    } cases[] = {
        {{0, 0, 0}, {0, 127, 0, 0}},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, {0, 127, 0, 0}},
        {{0, -3, 0}, {0, -127, 0, 0}},
        {{kHuge, 0, 0}, {127, 0, 0, 0}},
        {{0.001f, 0, -0.001f}, {90, 0, -90, 0}},
    };
    for (const auto& [direction, packed] : cases) {
        EXPECT_EQ(PackNormal(direction), packed) << direction.x << " " << direction.y << " " << direction.z;
    }

    const Vec3 slant = glm::normalize(Vec3(0.3f, -0.8f, 0.5f));
    // Rounding shifts each axis by half a step at most, so all three together by 0.87 of a step of
    // 1/127.
    EXPECT_LT(glm::distance(UnpackNormal(PackNormal(slant * 7.0f)), slant), 1 / 127.0f);
}

}  // namespace
}  // namespace engine
