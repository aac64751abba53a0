#pragma once

#include <string>

#include "kit/gltf.h"
#include "kit/shapes.h"

// Tiny models, written by the real baker so that both sides of the file format are tested together.
namespace engine {

inline std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

inline art::Model RigidModel(const art::Mesh& mesh, art::Material material = {"paint"}) {
    return {.nodes = {{.name = "Thing", .surfaces = {{0, mesh}}}}, .materials = {std::move(material)}};
}

enum FigureNode { kRoot, kHips, kArm, kHand, kBody };

/// Hips at height 1, an arm that starts 0.5 to their right, and a hand 1 further right. Hips and hand each carry a
/// cube of side 0.4. The arm's own axes are turned by `armEuler`, which changes nothing that can be seen.
inline art::Model FigureModel(art::Vec3 armEuler = art::Vec3(0)) {
    const art::Quat armAxes = art::Euler(armEuler);
    const art::Shape cube = art::Box(art::Vec3(0.4f)).Paint(art::Rgb(0xff0000));
    art::Model model{.materials = {{.name = "skin", .unlit = true}}};
    model.Add(art::Node{.name = "Figure"});
    model.Add(art::Node{.name = "Hips", .parent = kRoot, .pose = {{0, 1, 0}}});
    model.Add(art::Node{.name = "Arm", .parent = kHips, .pose = {{0.5f, 0, 0}, armAxes}});
    model.Add(art::Node{.name = "Hand", .parent = kArm, .pose = {glm::inverse(armAxes) * art::Vec3(1, 0, 0)}});
    model.Add(art::Node{.name = "Body",
                        .parent = kRoot,
                        .surfaces = {{0, cube.Move({0, 1, 0}).Bind(kHips) + cube.Move({1.5f, 1, 0}).Bind(kHand)}},
                        .skinned = true});
    return model;
}

/// Over one second, "raise" swings the arm straight up, and "hop" lifts the hips by 1 and starts again.
inline std::string FigureClips() {
    const art::Clip clips[] = {
        {.name = "raise",
         .loops = false,
         .tracks = {{kArm, {.rotations = {art::Euler({0, 0, 0}), art::Euler({0, 0, 90})}}}}},
        {.name = "hop", .loops = true, .tracks = {{kHips, {.positions = {{0, 1, 0}, {0, 2, 0}}}}}},
    };
    return AsText(art::EncodeClips(FigureModel(), clips));
}

}  // namespace engine
