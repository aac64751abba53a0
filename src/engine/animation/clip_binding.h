#pragma once

#include <span>

#include <glm/mat3x3.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// One clip fitted to one skeleton.
class ClipBinding {
public:
    ClipBinding(ClipPtr clip, std::shared_ptr<const Skeleton> skeleton);

    /// The nodes that the clip moves. Never the root.
    const std::vector<std::size_t>& DrivenNodes() const { return _drivenNodes; }

    /// Writes the local position and rotation of each driven node into `poses`, which has one entry for every node.
    void Sample(float timeSec, std::span<Pose> poses) const;

    /// True once this is all that holds the skeleton.
    bool IsSkeletonUnused() const { return _skeleton.use_count() == 1; }

private:
    struct Channel {
        const AnimationClip::Track* track;

        /// The tracks just above, the nearest first, whose bones this skeleton lacks. Their turns fall to this node.
        std::vector<const AnimationClip::Track*> inherited;

        Quat modelToParentRotation;
        glm::mat3 modelToParent;
    };

    ClipPtr _clip;
    std::shared_ptr<const Skeleton> _skeleton;
    std::vector<std::size_t> _drivenNodes;
    std::vector<Channel> _channels;  ///< One for each driven node.
};

}  // namespace engine
