/*
 * Draws posed models as pictures for looking over. Clips become poses, and each exhibit is
 * flattened into meshes in world space, which serve both to fit the camera and to draw. A portrait
 * joins those two steps, and a contact sheet lays finished pictures out in a labelled grid.
 */
#include "kit/preview.h"

#include <algorithm>
#include <limits>

#include "kit/picture.h"
#include "kit/preview_raster.h"
#include "kit/rig.h"

namespace art {
namespace {

/// A surface, posed and placed in the world.
struct Batch {
    Mesh mesh;
    // Points into the exhibit's model, which must outlive the batch.
    const Material* material;
    Color tint;
};

// What a bone is matched by between two models.
const std::string& Role(const Node& node) { return node.role.empty() ? node.name : node.role; }

template <class T>
T SampleAt(const std::vector<T>& samples, float phase, auto blend) {
    // Samples are evenly spaced from phase 0 to 1. With 5 of them, phase 0.6 is place 2.4, so 0.4
    // of the way from sample 2 to 3. There must be at least one.
    const float place = phase * (samples.size() - 1);
    const std::size_t before = place;
    return blend(samples[before], samples[std::min(before + 1, samples.size() - 1)], place - before);
}

// Without skin matrices the whole mesh follows its node. Otherwise each vertex follows up to four
// joints by weight.
Mesh Posed(Mesh mesh, const Mat4& nodeMatrix, std::span<const Mat4> skinMatrices) {
    for (Vertex& vertex : mesh.vertices) {
        Mat4 matrix = skinMatrices.empty() ? nodeMatrix : Mat4(0);
        for (int i = 0; i < 4 && !skinMatrices.empty(); ++i) {
            if (vertex.weights[i] > 0) matrix += skinMatrices[vertex.joints[i]] * vertex.weights[i];
        }
        vertex.position = matrix * Vec4(vertex.position, 1);
        // The 0 keeps translation out of a direction.
        vertex.normal = glm::normalize(Vec3(matrix * Vec4(vertex.normal, 0)));
    }
    return mesh;
}

void AddBatches(const Exhibit& exhibit, std::vector<Batch>& batches) {
    const Model& model = *exhibit.model;
    const int count = static_cast<int>(model.nodes.size());
    // Node 0 keeps the placement alone, as the loop below starts at 1.
    std::vector<Mat4> matrices(count, exhibit.placement.Matrix()), skinMatrices = matrices;
    std::vector<bool> shown(count, true);
    for (int i = 1; i < count; ++i) {
        const Node& node = model.nodes[i];
        // Relies on parents coming before their children in the list.
        matrices[i] = matrices[node.parent] * (exhibit.poses.empty() ? node.pose : exhibit.poses[i]).Matrix();
        // Skinned vertices are stored as they lie at rest in the model, so the rest is undone
        // before the pose is applied. An unmoved bone leaves only the placement.
        skinMatrices[i] = matrices[i] * glm::inverse(model.RestMatrix(i));
        shown[i] = node.active && shown[node.parent];
    }
    for (int i = 0; i < count; ++i) {
        if (!shown[i]) continue;
        const Node& node = model.nodes[i];
        // A node without far surfaces shows its usual ones from afar too.
        for (const Surface& surface : exhibit.far && !node.farSurfaces.empty() ? node.farSurfaces : node.surfaces) {
            const Material& material = model.materials[surface.material];
            const auto tint = exhibit.tints.find(material.name);
            batches.push_back({Posed(surface.mesh, matrices[i], node.skinned ? skinMatrices : std::span<Mat4>()),
                               &material, tint == exhibit.tints.end() ? material.color : tint->second});
        }
    }
}

std::vector<Batch> Batches(std::span<const Exhibit> exhibits) {
    std::vector<Batch> batches;
    for (const Exhibit& exhibit : exhibits) AddBatches(exhibit, batches);
    return batches;
}

}  // namespace

// Carries a clip made for `skeleton` over to `model`, bone by bone. Only the changes from rest are
// carried, so the model keeps its own proportions. Bones without a track stay at rest, and tracks
// without a matching bone are skipped.
std::vector<Pose> PosesAt(const Model& model, const Model& skeleton, const Clip& clip, float timeSec) {
    const float cycles = timeSec / clip.lengthSec;
    // At 2.5 s, a clip of 2 s that loops is at phase 0.25. One that doesn't holds its end.
    const float phase = clip.loops ? glm::fract(cycles) : glm::clamp(cycles, 0.0f, 1.0f);
    std::vector<Pose> poses;
    for (const Node& node : model.nodes) poses.push_back(node.pose);

    for (const auto& [index, track] : clip.tracks) {
        const Node& source = skeleton.nodes[index];
        const auto target = std::ranges::find(model.nodes, Role(source), Role);
        if (target == model.nodes.end()) continue;
        Pose& pose = poses[target - model.nodes.begin()];
        if (!track.rotations.empty()) {
            // Turns the axes of the source's parent into those of the target's parent, both at
            // rest.
            const Quat toTarget =
                glm::inverse(RestRotation(model, target->parent)) * RestRotation(skeleton, source.parent);
            const Quat rotation =
                SampleAt(track.rotations, phase, [](Quat a, Quat b, float t) { return slerp(a, b, t); });
            // Takes the source's rest out of the sample, turns what is left into the target's axes
            // and puts it on the target's rest. A sample equal to the source's rest changes
            // nothing.
            pose.rotation = toTarget * rotation * glm::inverse(toTarget * source.pose.rotation) * pose.rotation;
        }
        if (!track.positions.empty()) {
            const Mat4 toTarget = glm::inverse(model.RestMatrix(target->parent)) * skeleton.RestMatrix(source.parent);
            const Vec3 position =
                SampleAt(track.positions, phase, [](Vec3 a, Vec3 b, float t) { return mix(a, b, t); });
            pose.position += Vec3(toTarget * Vec4(position - source.pose.position, 0));
        }
    }
    return poses;
}

// Finds the nearest eye from which all vertices fit in the view, looking from the given direction.
Camera Frame(std::span<const Exhibit> exhibits, float yawDeg, float pitchDeg, const Shot& shot) {
    constexpr float kFovDeg = 22, kFilledShare = 0.94f;
    const glm::mat3 axes = CameraAxes({Euler({-pitchDeg, yawDeg, 0}) * Vec3(0, 0, 1), Vec3(0)});
    // Fitting to a slightly narrower view than the real one leaves a margin.
    const float upSlope = std::tan(glm::radians(kFovDeg) / 2) * kFilledShare;
    const Vec2 slopes(upSlope * shot.width / shot.height, upSlope);

    // Push the four sides of the view against the outermost vertices; the eye is where they meet.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Batch& batch : Batches(exhibits)) {
        for (const Vertex& vertex : batch.mesh.vertices) {
            // Multiplying from the left turns world coordinates into the camera's, with z growing
            // away from it.
            const Vec3 point = vertex.position * axes;
            low = glm::min(low, Vec2(point) + slopes * point.z);
            high = glm::max(high, Vec2(point) - slopes * point.z);
        }
    }
    // With slopes of 0.5 and vertices at x = -1 and 1 on depth 0, `low` is -1 and `high` is 1, so
    // the eye goes to depth -2. The smaller of the two depths is further back, and fits both
    // directions.
    const Vec2 depths = (low - high) / (2.0f * slopes);
    const Vec3 eye = axes * Vec3((low + high) / 2.0f, std::min(depths.x, depths.y));
    return {eye, eye + axes[2], kFovDeg};
}

Picture Render(std::span<const Exhibit> exhibits, const Camera& camera, const Shot& shot) {
    std::vector<Batch> batches = Batches(exhibits);
    // Blended surfaces come last, as they need what shows through them to be drawn already. Within
    // each group the order stays.
    std::ranges::stable_partition(batches,
                                  [](const Batch& batch) { return batch.material->alpha != Material::Alpha::Blend; });
    Raster raster(camera, shot);
    for (const Batch& batch : batches) raster.Draw(batch.mesh, *batch.material, batch.tint);
    return raster.Resolve();
}

// Both steps get the same shot, because the fit depends on its proportions.
Picture Portrait(const Exhibit& exhibit, float yawDeg, float pitchDeg, const Shot& shot) {
    return Render({&exhibit, 1}, Frame({&exhibit, 1}, yawDeg, pitchDeg, shot), shot);
}

Picture ContactSheet(std::span<const SheetCell> cells, int columns) {
    constexpr int kLabelHeightPx = 20;
    glm::ivec2 pitch(1);
    for (const SheetCell& cell : cells) {
        pitch = glm::max(pitch, glm::ivec2(cell.picture.width, cell.picture.height + kLabelHeightPx));
    }
    const int count = static_cast<int>(cells.size());
    // The rows are rounded up: 7 cells in 3 columns need (7 + 2) / 3 = 3.
    Painter painter(pitch.x * columns, pitch.y * ((count + columns - 1) / columns), Rgb(0xcfe3ec));
    for (int i = 0; i < count; ++i) {
        const auto& [label, picture] = cells[i];
        const Vec2 corner(i % columns * pitch.x, i / columns * pitch.y);
        // Every cell is as large as the largest, so smaller pictures are centred across it and
        // start at its top.
        painter.Draw(picture, corner + Vec2((pitch.x - picture.width) / 2, 0), {picture.width, picture.height});
        painter.Text(label, corner + Vec2(pitch.x / 2, pitch.y - kLabelHeightPx / 2),
                     {.size = 13, .color = Rgb(0x2c3a4a), .maxWidth = pitch.x - 4.0f});
    }
    return painter.ToPicture();
}

}  // namespace art
