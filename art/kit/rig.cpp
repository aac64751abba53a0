/*
 * Builds skeletons from positions and rotations in the model's space and binds shapes to chains of
 * bones. AddBone() converts each placement to a pose local to its parent, so parents must exist
 * first. BindChain() reads the joints back in the model's space and weights each vertex by how far
 * along their path it lies.
 */
#include "kit/rig.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace art {
namespace {

/// How far along `joints` the nearest point to `position` is. The path runs on straight beyond both its ends.
float DistanceAlong(const std::vector<Vec3>& joints, Vec3 position) {
    float nearest = 1e9f, along = 0, start = 0;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const float length = glm::distance(joints[i], joints[i + 1]);
        if (length == 0) continue;
        const Vec3 direction = (joints[i + 1] - joints[i]) / length;
        const float t = glm::dot(position - joints[i], direction);
        // The gap is measured to the segment itself, not to its extension, so an end segment can't
        // win through its endless line.
        const float gap = glm::distance(position, joints[i] + direction * glm::clamp(t, 0.0f, length));
        if (gap < nearest) {
            nearest = gap;
            // Only the ends are left open: with joints at x = 0, 1 and 2, a point at 2.5 gives 2.5
            // and one at -0.5 gives -0.5.
            along = start + glm::clamp(t, i == 0 ? -1e9f : 0, i + 2 == joints.size() ? 1e9f : length);
        }
        start += length;
    }
    return along;
}

}  // namespace

int AddBone(Model& model, std::string name, int parent, Vec3 position, Quat rotation) {
    // Undoing the parent's rest transform makes the composed result land on the given position and
    // rotation.
    const Pose pose{Vec3(glm::inverse(model.RestMatrix(parent)) * Vec4(position, 1)),
                    glm::inverse(RestRotation(model, parent)) * rotation};
    return model.Add(Node{.name = std::move(name), .parent = parent, .pose = pose});
}

std::vector<int> AddChain(Model& model, const std::string& name, int parent, const std::vector<Vec3>& path) {
    std::vector<int> chain;
    for (const Vec3 point : path) {
        parent = AddBone(model, name + std::to_string(chain.size() + 1), parent, point);
        chain.push_back(parent);
    }
    return chain;
}

Vec3 RestPosition(const Model& model, int node) { return model.RestMatrix(node)[3]; }

Quat RestRotation(const Model& model, int node) {
    Quat rotation(1, 0, 0, 0);
    // Parents are multiplied in on the left, up to but not including node 0. Scales play no part.
    for (int i = node; i > 0; i = model.nodes[i].parent) rotation = model.nodes[i].pose.rotation * rotation;
    return rotation;
}

Shape BindChain(Shape shape, const Model& model, const std::vector<int>& chain, float blend) {
    std::vector<Vec3> joints;
    std::vector<float> starts;
    for (const int bone : chain) {
        const Vec3 joint = RestPosition(model, bone);
        starts.push_back(joints.empty() ? 0 : starts.back() + glm::distance(joints.back(), joint));
        joints.push_back(joint);
    }
    for (Vertex& vertex : shape.vertices) {
        const float along = DistanceAlong(joints, vertex.position);
        // How far the vertex has passed a joint, from 0 to 1. The 1e-5 keeps the two edges of the
        // smoothstep apart when `blend` is 0.
        const auto passed = [&](std::size_t joint) {
            if (joint == 0 || joint == chain.size()) return joint == 0 ? 1.0f : 0.0f;
            return glm::smoothstep(starts[joint] - blend - 1e-5f, starts[joint] + blend, along);
        };
        std::vector<std::pair<float, int>> shares(4);
        // The differences add up to 1. With joints at 0, 1 and 2 and a blend of 0.1, a vertex at 1
        // has passed them by 1, 0.5 and 0, so the first two bones get half each. The four empty
        // shares fill the slots of a short chain.
        for (std::size_t i = 0; i < chain.size(); ++i) shares.emplace_back(passed(i) - passed(i + 1), chain[i]);
        std::ranges::sort(shares, std::greater());
        for (int slot = 0; slot < 4; ++slot) {
            vertex.weights[slot] = shares[slot].first;
            vertex.joints[slot] = static_cast<std::uint16_t>(shares[slot].first > 0 ? shares[slot].second : 0);
        }
        // Makes up for shares beyond the fourth, which were dropped. `chain` needs at least one
        // bone, or this sum would be zero.
        vertex.weights /= glm::dot(vertex.weights, Vec4(1));
    }
    return shape;
}

}  // namespace art
