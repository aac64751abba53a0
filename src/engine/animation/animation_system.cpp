/*
 * Steps the registered animators' time before posing them, and keeps one shared fitting for each
 * pair of clip and skeleton.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Advance(float deltaSec) {
    for (Animator* animator : animators) animator->Advance(deltaSec);
    CatchUp();
}

void AnimationSystem::CatchUp() {
    for (Animator* animator : animators) animator->PoseIfNeeded();
}

const ClipBinding& AnimationSystem::Bind(const ClipPtr& clip, const std::shared_ptr<const Skeleton>& skeleton) {
    // An existing pair is returned untouched. Map entries never move, so the reference holds until
    // ReleaseUnused erases it.
    return _bindings.try_emplace({clip.get(), skeleton.get()}, clip, skeleton).first->second;
}

void AnimationSystem::ReleaseUnused() {
    std::erase_if(_bindings, [](const auto& entry) { return entry.second.IsSkeletonUnused(); });
}

}  // namespace engine
