#pragma once

#include <functional>
#include <memory>

#include "engine/base/handle.h"
#include "engine/base/roster.h"
#include "engine/render/draw_stats.h"

namespace engine {

class AssetLibrary;
class Camera;
class ComponentRegistry;
class Environment;
class Light;
class Occluder;
class ParticleEmitter;
class Renderer;
class SceneDrawer;
struct Image;

/// Everything there is to draw. Only DrawScene and DeliverCaptures need a GL context.
class RenderWorld {
public:
    RenderWorld();
    ~RenderWorld();

    Roster<Renderer> renderers;
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Environment> environments;
    Roster<Occluder> occluders;
    Roster<ParticleEmitter> emitters;
    std::vector<std::function<void(Image)>> captureReceivers;

    /// Has the next frame prepare the device for all of this scene.
    void BeginScene();

    void Watch(Renderer& renderer);

    /// Tells the watched renderers whether the main camera sees them.
    void UpdateVisibility();

    /// Fills the bound framebuffer, and leaves it bound with the viewport on the whole screen.
    void DrawScene(DrawStats& stats);

    void DeliverCaptures();

private:
    std::vector<Handle<Renderer>> _watched;
    std::unique_ptr<SceneDrawer> _drawer;
    bool _isSceneNew = false;
};

RenderWorld& Rendering();

/// Makes the components and asset types of drawing and animation known.
void RegisterGraphics(ComponentRegistry& components, AssetLibrary& assets);

}  // namespace engine
