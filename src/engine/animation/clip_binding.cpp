/*
 * Matches a clip's tracks to a skeleton's nodes by role once, then samples them as changes in
 * model space laid over the rest pose. The constructor fills `_drivenNodes` and `_channels` in
 * step, and Sample relies on their shared indices.
 */
#include "engine/animation/clip_binding.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace engine {

ClipBinding::ClipBinding(ClipPtr clip, std::shared_ptr<const Skeleton> skeleton)
    : _clip(std::move(clip)), _skeleton(std::move(skeleton)) {
    const auto& nodes = _skeleton->nodes;
    const auto& tracks = _clip->tracks;
    const auto findNode = [&](const AnimationClip::Track& track) {
        return std::ranges::find(nodes.begin() + 1, nodes.end(), track.role, &Skeleton::Node::role);
    };

    for (const AnimationClip::Track& track : tracks) {
        const auto node = findNode(track);
        if (node == nodes.end()) continue;

        const Skeleton::Node& parent = nodes[node->parent];
        Channel channel{&track, {}, Inverse(parent.restRotationInModel), glm::inverse(glm::mat3(parent.restToModel))};
        // If the tracks run hips, spine, chest and the skeleton lacks the spine, the chest's
        // channel inherits the spine's track and the walk stops at the hips.
        for (auto above = track.parent; above && findNode(tracks[*above]) == nodes.end();
             above = tracks[*above].parent) {
            channel.inherited.push_back(&tracks[*above]);
        }
        _drivenNodes.push_back(node - nodes.begin());
        _channels.push_back(std::move(channel));
    }
}

void ClipBinding::Sample(float timeSec, std::span<Pose> poses) const {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        Quat turn = channel.track->TurnAt(timeSec);
        Vec3 shift = channel.track->ShiftAt(timeSec);
        for (const AnimationClip::Track* above : channel.inherited) {
            turn = above->TurnAt(timeSec) * turn;
            shift += above->ShiftAt(timeSec);
        }

        const Skeleton::Node& node = _skeleton->nodes[_drivenNodes[i]];
        Pose& pose = poses[_drivenNodes[i]];
        // The rest rotation is turned in model space, then brought into the parent's space. With
        // no turn this gives the local rest rotation.
        pose.rotation = channel.modelToParentRotation * turn * node.restRotationInModel;
        pose.position = node.rest.position + channel.modelToParent * shift;
    }
}

}  // namespace engine
