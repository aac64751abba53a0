#pragma once

#include <map>

#include "engine/animation/clip_binding.h"
#include "engine/base/roster.h"

namespace engine {

class Animator;

/// Runs the animators, and shares among them the work of fitting clips to skeletons.
class AnimationSystem {
public:
    Roster<Animator> animators;

    /// Moves every animator's time on, and poses the figures in view.
    void Advance(float deltaSec);

    /// Poses the figures that have come into view, or been given a state, since Advance.
    void CatchUp();

    /// Lasts as long as the skeleton is in use.
    const ClipBinding& Bind(const ClipPtr& clip, const std::shared_ptr<const Skeleton>& skeleton);

    /// Drops the bindings to skeletons that no rig has any more.
    void ReleaseUnused();

private:
    std::map<std::pair<const AnimationClip*, const Skeleton*>, ClipBinding> _bindings;
};

AnimationSystem& Animations();

}  // namespace engine
