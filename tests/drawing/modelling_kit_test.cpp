/*
 * Checks the shapes and the limb solver of the modelling kit by plain geometry, without an engine.
 * Solids are judged by their signed volume, which comes out wrong if a face is missing or turned
 * inwards.
 */
#include <gtest/gtest.h>

#include "kit/motion.h"
#include "kit/rig.h"
#include "kit/shapes.h"

namespace art {
namespace {

/// Negative for a surface that faces inwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed surface the
    // parts outside the solid cancel out, so the place of the origin does not matter.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(ModellingKitTest, SolidsAreClosedAndFaceOutwards) {
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const LoftStyle flatEnds{.sides = 48, .start = Cap::Flat, .end = Cap::Flat};
    // Expected volumes come from the usual formulas. The L has an area of 3 and a depth of 2,
    // which makes 6, and the torus has 2 times pi squared times 2 times 1 squared.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box({1, 2, 3}).Mirror(), 6},
        {"marked box", Box({1, 2, 3}).Mark(Beyond({0.1f, 0, 0}, {1, 1, 1}), Color(0)), 6},
        {"rounded box", RoundedBox(Vec3(2), 0.1f, 3), 7.95f},
        {"ellipsoid", Ellipsoid({1, 2, 3}, 48), 8 * kPi},
        {"cone", Cone(1, 3, 48), kPi},
        {"torus", Torus(2, 1, 48, 48), 4 * kPi * kPi},
        {"concave extrusion", Extrude(clockwiseL, 2), 6},
        {"loft along its own side", Tube({{0, 0, 0}, {2, 0, 0}}, 1, flatEnds), 2 * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        // Away from the origin, a hole changes the sum too.
        EXPECT_NEAR(Volume(shape.Move({3, 4, 5})), volume, volume * 0.015f) << name;
    }
}

TEST(ModellingKitTest, ALimbReachesItsTargetWhicheverWayItsBonesAreTurned) {
    // Thigh and shin are 0.5 long each, and the target is about 0.73 from the hip, so it can be
    // reached only with a bent knee.
    Model model{.nodes = {{.name = "Root"}}};
    const int hip = AddBone(model, "Hip", 0, {0, 1, 0}, Euler({40, 70, 10}));
    const int knee = AddBone(model, "Knee", hip, {0, 0.5f, 0}, Euler({-90, 0, 30}));
    const int ankle = AddBone(model, "Ankle", knee, {0, 0, 0});
    const Vec3 target(0.1f, 0.3f, 0.2f);

    Posture posture(model);
    // The last argument is the way the knee should bend, which is checked below through its
    // negative z.
    posture.Reach(hip, knee, ankle, target, {0, 0, -1});

    EXPECT_LT(glm::distance(posture.Position(ankle), target), 1e-4f);
    EXPECT_LT(posture.Position(knee).z, 0);
    EXPECT_NEAR(posture.Matrix(ankle)[1].y, 1, 1e-4f) << "the foot stays flat";
}

}  // namespace
}  // namespace art
