#pragma once

#include <optional>

#include "engine/render/blob_shadows.h"
#include "engine/render/draw_list.h"
#include "engine/render/edge_smoother.h"

namespace engine {

/// Takes a frame through its passes, and owns what they keep on the device.
class SceneDrawer {
public:
    void Draw(const RenderWorld& world, DrawStats& stats);

    /// Has the device compile the shaders and take the textures of everything in the world, in view or not, so that
    /// play does not stall when something is first seen.
    void RehearseNextFrame() { _rehearses = true; }

private:
    void DrawPasses(const RenderWorld& world, const Camera& camera, DrawStats& stats);
    void DrawParticles(const RenderWorld& world, const View& view, DrawStats& stats);

    DrawList _list;
    SurfacePainter _painter;
    SpriteBatch _sprites;
    BlobShadows _shadows;
    EdgeSmoother _smoother;
    std::optional<gl::RenderTarget> _offscreen;
    std::optional<gl::RenderTarget> _multisampled;
    bool _rehearses = false;

    /// Multisampling is next to free on a GPU, and costs a software rasteriser more than a frame can spare.
    const bool _multisamples = !gl::IsSoftwareRasteriser();
};

}  // namespace engine
