/*
 * Samples procedural animation into clips. For each sample SampleClip starts a Posture at the rest
 * pose, lets the callback change it and records the local pose of every bone but the root. Posture
 * stores local poses, while its methods take rotations and targets in the model's space and
 * convert them through the parents.
 */
#include "kit/motion.h"

#include <algorithm>
#include <cmath>

#include "kit/rig.h"

namespace art {
namespace {

void DropIdleTracks(Clip& clip, const Model& skeleton) {
    for (auto& [bone, track] : clip.tracks) {
        const Pose& rest = skeleton.nodes[bone].pose;
        // Exact comparison is enough, as a bone nobody touched still holds an unchanged copy of
        // its rest pose.
        if (std::ranges::all_of(track.rotations, [&](Quat q) { return q == rest.rotation; })) track.rotations.clear();
        if (std::ranges::all_of(track.positions, [&](Vec3 p) { return p == rest.position; })) track.positions.clear();
    }
    std::erase_if(clip.tracks,
                  [](const auto& entry) { return entry.second.rotations.empty() && entry.second.positions.empty(); });
}

}  // namespace

Posture::Posture(const Model& skeleton) : _skeleton(skeleton) {
    for (const Node& node : skeleton.nodes) _poses.push_back(node.pose);
}

void Posture::Turn(int bone, Quat rotation) {
    const Quat parent = RestRotation(_skeleton, _skeleton.nodes[bone].parent);
    // Expresses the rotation in the parent's axes and applies it on top of earlier turns. The
    // parent's rest rotation is used, so turning the parent first does not change the axes.
    _poses[bone].rotation = glm::normalize(glm::inverse(parent) * rotation * parent * _poses[bone].rotation);
}

void Posture::Move(int bone, Vec3 offset) {
    _poses[bone].position += glm::inverse(RestRotation(_skeleton, _skeleton.nodes[bone].parent)) * offset;
}

Mat4 Posture::Matrix(int bone) const {
    Mat4 matrix(1);
    for (int i = bone; i > 0; i = _skeleton.nodes[i].parent) matrix = _poses[i].Matrix() * matrix;
    return matrix;
}

Quat Posture::Rotation(int bone) const {
    Quat rotation(1, 0, 0, 0);
    for (int i = bone; i > 0; i = _skeleton.nodes[i].parent) rotation = _poses[i].rotation * rotation;
    return rotation;
}

// Uses the parent's current rotation, so pose parents first: turning one later carries this bone
// along.
void Posture::SetRotation(int bone, Quat inModel) {
    _poses[bone].rotation = glm::normalize(glm::inverse(Rotation(_skeleton.nodes[bone].parent)) * inModel);
}

void Posture::Point(int bone, int child, Vec3 target) {
    const Vec3 origin = Position(bone);
    // Adds the shortest turn that brings the child onto the line to the target. Its distance from
    // the bone stays the same.
    SetRotation(bone, Quat(glm::normalize(Position(child) - origin), glm::normalize(target - origin)) * Rotation(bone));
}

void Posture::Reach(int upper, int lower, int end, Vec3 target, Vec3 bendDirection) {
    const Vec3 root = Position(upper);
    const float first = glm::distance(root, Position(lower)), second = glm::distance(Position(lower), Position(end));
    // A target out of reach leaves the limb straight; one too close is kept just far enough away
    // for a triangle to exist.
    const float span = glm::clamp(glm::distance(root, target), std::abs(first - second) + 1e-4f, first + second);
    const Vec3 along = glm::normalize(target - root);
    const Vec3 aside = glm::normalize(bendDirection - along * glm::dot(bendDirection, along));
    // The law of cosines: how far along the line the middle joint lies. Two bones of length 1 and
    // a span of 1.2 give 0.6, and the joint stands 0.8 aside.
    const float run = (span * span + first * first - second * second) / (2 * span);
    Point(upper, lower, root + along * run + aside * std::sqrt(std::max(0.0f, first * first - run * run)));
    // Only after the upper bone is set, as that moves the lower one.
    Point(lower, end, root + along * span);
    SetRotation(end, RestRotation(_skeleton, end));
}

Clip SampleClip(const Model& skeleton, std::string name, float lengthSec, bool loops,
                const std::function<void(Posture&, float)>& pose, float samplesPerSec) {
    Clip clip{std::move(name), lengthSec, loops};
    const int steps = std::max(1, static_cast<int>(std::ceil(lengthSec * samplesPerSec)));
    for (int step = 0; step <= steps; ++step) {
        Posture posture(skeleton);
        // The last sample of a loop is posed at phase 0 again, so the end matches the start.
        pose(posture, static_cast<float>(loops ? step % steps : step) / steps);
        for (int bone = 1; bone < static_cast<int>(skeleton.nodes.size()); ++bone) {
            Track& track = clip.tracks[bone];
            const Quat rotation = posture.Local(bone).rotation;
            // q and -q are the same rotation. The sign closer to the previous sample keeps
            // interpolation on the short way.
            const bool longWayRound = step > 0 && glm::dot(track.rotations.back(), rotation) < 0;
            track.rotations.push_back(longWayRound ? -rotation : rotation);
            track.positions.push_back(posture.Local(bone).position);
        }
    }
    DropIdleTracks(clip, skeleton);
    return clip;
}

float Eased(float phase, const std::vector<Key<float>>& keys) {
    // Keys must be sorted by phase and not empty. The search finds the first key strictly later,
    // so the two neighbours never share a phase and smoothstep has no zero width to divide by.
    const auto next = std::ranges::upper_bound(keys, phase, {}, &Key<float>::phase);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto previous = next - 1;
    return glm::mix(previous->value, next->value, glm::smoothstep(previous->phase, next->phase, phase));
}

float Wave(float phase) { return std::sin(2 * kPi * phase); }

// Rises from 0 to 1 and falls back, and is 0 outside the range: from 0.2 to 0.6 it peaks at 0.4.
float Pulse(float phase, float from, float to) {
    return 0.5f - 0.5f * std::cos(2 * kPi * glm::clamp((phase - from) / (to - from), 0.0f, 1.0f));
}

}  // namespace art
