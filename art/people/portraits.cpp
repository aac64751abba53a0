/*
 * Poses finished models and takes the pictures of them that the other bakers use. Standing turns a
 * model into an Exhibit, which Bust renders close up and LineUp renders twice for a contact sheet.
 */
#include <fmt/format.h>

#include "kit/motion.h"
#include "kit/parallel.h"
#include "people/figure/skeleton.h"
#include "people/groups.h"

namespace art::people {
namespace {

std::size_t Triangles(const std::vector<Surface>& surfaces) {
    std::size_t indices = 0;
    for (const Surface& surface : surfaces) indices += surface.mesh.indices.size();
    return indices / 3;
}

}  // namespace

Exhibit Standing(const Model& figure) {
    Posture posture(figure);
    // `sign` mirrors the angles, so the upper arm turns by 66 degrees on the left and -66 on the
    // right.
    for (const auto& [side, sign] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
        posture.Turn(BoneOf(figure, side + "Arm"), Vec3(0, 0, -66 * sign));
        posture.Turn(BoneOf(figure, side + "ForeArm"), Vec3(0, -14 * sign, 0));
        posture.Turn(BoneOf(figure, side + "Hand"), Vec3(0, 0, 14 * sign));
        posture.Turn(BoneOf(figure, side + "HandFingers1"), Vec3(0, 0, -20 * sign));
    }
    posture.Turn(BoneOf(figure, "Head"), Vec3(0, 6, 4));

    // The exhibit points to the model and does not own it, so the model must outlive it.
    Exhibit exhibit{&figure};
    // One pose for each node, in node order.
    for (int node = 0; node < std::ssize(figure.nodes); ++node) exhibit.poses.push_back(posture.Local(node));
    return exhibit;
}

Picture Bust(const Exhibit& figure, const Shot& shot) {
    const Vec3 target(0, 1.46f, 0);
    return Render({&figure, 1}, {target + Vec3(0.3f, 0.1f, 1.75f), target, 22}, shot);
}

Picture LineUp(std::span<const Model> figures) {
    constexpr Shot kShot{.width = 200, .height = 400};
    // Sized beforehand, so parallel turns write to separate cells: figure 3 fills cells 6 and 7.
    std::vector<SheetCell> cells(figures.size() * 2);
    ParallelFor(figures.size(), [&](std::size_t i) {
        const Node& skin = figures[i].nodes[kSkinNode];
        const Exhibit exhibit = Standing(figures[i]);
        cells[i * 2] = {figures[i].nodes.front().name, Portrait(exhibit, 20, 5, kShot)};
        cells[i * 2 + 1] = {fmt::format("{} / {}", Triangles(skin.surfaces), Triangles(skin.farSurfaces)),
                            Portrait(exhibit, 160, 10, kShot)};
    });
    return ContactSheet(cells, 10);
}

}  // namespace art::people
