#pragma once

#include <memory>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// Sits on the root of a skinned model and knows which object each node of its skeleton became. The ties are made
/// once, so whatever is later hung on the bones, other figures included, is never taken for a part of it.
class Rig final : public Component {
public:
    explicit Rig(std::shared_ptr<const Skeleton> skeleton) : _skeleton(std::move(skeleton)) {}

    const std::shared_ptr<const Skeleton>& GetSkeleton() const { return _skeleton; }

    /// Null once that object is destroyed.
    SceneObject* Node(std::size_t index) const { return _nodes[index].Get(); }

    /// True when the model is being shown, but not within the camera's view.
    bool IsOutOfView() const;

    void Load(const Properties& settings) override;

private:
    void OnCreate() override;

    std::shared_ptr<const Skeleton> _skeleton;
    std::vector<ObjectHandle> _nodes;
    std::vector<Handle<Renderer>> _renderers;
};

}  // namespace engine
