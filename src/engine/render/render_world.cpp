#include "engine/render/render_world.h"

#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/screenshot.h"
#include "engine/render/view.h"

namespace engine {

RenderWorld::RenderWorld() = default;
RenderWorld::~RenderWorld() = default;

void RenderWorld::BeginScene() { _isSceneNew = true; }

void RenderWorld::Watch(Renderer& renderer) { _watched.emplace_back(renderer); }

void RenderWorld::UpdateVisibility() {
    std::erase_if(_watched, [](const Handle<Renderer>& renderer) { return !renderer; });

    std::optional<View> view;
    if (const Camera* camera = cameras.First()) view.emplace(*camera);

    // By index: a listener may add renderers, or destroy them.
    for (std::size_t i = 0; i < _watched.size(); ++i) {
        Renderer* renderer = _watched[i].Get();
        if (!renderer) continue;
        renderer->SetVisible(view && renderer->IsRunning() &&
                             view->Sees(renderer->PosedBounds(), renderer->Owner().Layer()));
    }
}

void RenderWorld::DrawScene(DrawStats& stats) {
    if (!_drawer) _drawer = std::make_unique<SceneDrawer>();
    if (std::exchange(_isSceneNew, false)) _drawer->RehearseNextFrame();
    _drawer->Draw(*this, stats);
}

void RenderWorld::DeliverCaptures() {
    if (captureReceivers.empty()) return;
    Image frame = ReadScreen();
    const auto receivers = std::exchange(captureReceivers, {});
    // The last takes the frame itself, which spares a copy of the whole screen in the usual case of one.
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        RunGuarded([&] { receivers[i](i + 1 < receivers.size() ? Image(frame) : std::move(frame)); });
    }
}

}  // namespace engine
