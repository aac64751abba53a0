/*
 * Parses a glTF binary into clips whose keys are changes from the rest pose in model space, the
 * form that ClipBinding applies to a skeleton's own rest. ReadClip gathers an animation's channels
 * by node, and ReadChannel gives ReadKeys the conversion that suits a rotation or a translation.
 * The tracks then move into a vector in node order, each linked to its nearest animated ancestor.
 */
#include <algorithm>
#include <map>

#include <glm/mat3x3.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/assets/gltf_file.h"

namespace engine {
namespace {

/// By node, which puts every track after those above it.
using Tracks = std::map<std::size_t, AnimationClip::Track>;

/// `convert` turns each stored value into the change from the rest pose. A track that holds still keeps a single key,
/// as a quarter of the motions' tracks do. `lengthSec` grows to the track's last time.
template <class Stored, class Convert>
auto ReadKeys(GltfFile& file, const tinygltf::AnimationSampler& sampler, Convert convert, float& lengthSec) {
    Keys<std::invoke_result_t<Convert, Stored>> keys{file.Read<float>(sampler.input)};
    const std::vector<Stored> stored = file.Read<Stored>(sampler.output);
    // This also refuses cubic-spline samplers, which store three values for each time.
    Require(!stored.empty() && stored.size() == keys.timesSec.size(), "a track needs one value for each time");
    Require(keys.timesSec.front() >= 0 && std::ranges::is_sorted(keys.timesSec), "a track's times are out of order");
    // Taken before the times are cut down below, so a track that holds still counts towards the
    // clip's length with all its keys.
    lengthSec = std::max(lengthSec, keys.timesSec.back());

    if (std::ranges::all_of(stored, [&](const Stored& value) { return value == stored.front(); })) {
        keys.timesSec.resize(1);
        keys.timesSec.shrink_to_fit();
    }
    keys.values.reserve(keys.timesSec.size());
    for (std::size_t i = 0; i < keys.timesSec.size(); ++i) keys.values.push_back(convert(stored[i]));
    return keys;
}

void ReadChannel(GltfFile& file, const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                 Tracks& tracks, float& lengthSec) {
    const std::size_t index = file.NodeOf(channel.target_node);
    // Index 0 is the root, which a ClipBinding never drives.
    if (index == 0) return;
    const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
    const Skeleton::Node& node = file.Nodes().nodes[index];
    const Skeleton::Node& parent = file.Nodes().nodes[node.parent];

    // Channels for scale or morph weights match neither branch, so they add no track and do not
    // lengthen the clip.
    if (channel.target_path == "rotation") {
        const auto turn = [&](Vec4 rotation) {
            // The parent's rotation times the key is the node's rotation in the model, and taking
            // off its rest leaves the turn. A key equal to the rest gives no turn.
            return parent.restRotationInModel * MirroredRotation(rotation) * Inverse(node.restRotationInModel);
        };
        tracks[index].turns = ReadKeys<Vec4>(file, sampler, turn, lengthSec);
    } else if (channel.target_path == "translation") {
        const auto shift = [&](Vec3 position) {
            // The offset is in the parent's space and needs its rotation and scale but not its
            // translation, hence the 3x3 part. Below a parent scaled by 2, a move of 0.1 becomes
            // 0.2.
            return glm::mat3(parent.restToModel) * (Mirrored(position) - node.rest.position);
        };
        tracks[index].shifts = ReadKeys<Vec3>(file, sampler, shift, lengthSec);
    }
}

ClipPtr ReadClip(GltfFile& file, const tinygltf::Animation& animation) {
    float lengthSec = 0;
    Tracks tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        ReadChannel(file, animation, channel, tracks, lengthSec);
    }

    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    clip->lengthSec = lengthSec;
    clip->loops = ToProperties(animation.extras).Get("loop", false);

    const auto& nodes = file.Nodes().nodes;
    std::map<std::size_t, std::size_t> trackOfNode;
    clip->tracks.reserve(tracks.size());
    for (auto& [node, track] : tracks) {
        track.role = nodes[node].role;
        // Ancestors have lower indices, so their tracks are already numbered. In a chain of nodes
        // 1, 2 and 3 with tracks on 1 and 3, the track of node 3 gets parent 0, the position of
        // node 1's track.
        for (std::size_t above = nodes[node].parent; above != 0 && !track.parent; above = nodes[above].parent) {
            if (trackOfNode.contains(above)) track.parent = trackOfNode[above];
        }
        trackOfNode[node] = clip->tracks.size();
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

std::vector<ClipPtr> ParseClips(std::string_view glbBytes) {
    GltfFile file(glbBytes);
    Require(!file.Content().animations.empty(), "there is no animation");
    std::vector<ClipPtr> clips;
    for (const tinygltf::Animation& animation : file.Content().animations) clips.push_back(ReadClip(file, animation));
    return clips;
}

}  // namespace engine
