/*
 * Ties skeleton nodes to scene objects at load, then gathers their skinned renderers on creation
 * to judge whether the model is out of view.
 */
#include "engine/animation/rig.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

void Rig::Load(const Properties& /*settings*/) {
    // No hook has run yet, so the objects still stand in the model's order.
    _nodes = {Owner()};
    for (std::size_t i = 1; i < _skeleton->nodes.size(); ++i) {
        const Skeleton::Node& node = _skeleton->nodes[i];
        // A parent precedes its children in the skeleton, so its entry is already filled.
        _nodes.emplace_back(_nodes[node.parent]->Children()[node.siblingIndex]);
    }
}

void Rig::OnCreate() {
    for (const ObjectHandle& node : _nodes) {
        if (!node) continue;
        if (const auto renderer = node->GetComponent<SkinnedMeshRenderer>()) _renderers.emplace_back(renderer);
    }
}

bool Rig::IsOutOfView() const {
    bool isShown = false;
    for (const Handle<Renderer>& renderer : _renderers) {
        if (!renderer || !renderer->IsRunning()) continue;
        if (renderer->IsVisible()) return false;
        isShown = true;
    }
    // With no running renderer or no main camera the model does not count as out of view.
    return isShown && MainCamera();
}

}  // namespace engine
