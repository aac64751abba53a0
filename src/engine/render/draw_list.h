#pragma once

#include "engine/render/occlusion_buffer.h"
#include "engine/render/surface_painter.h"

namespace engine {

/// The surfaces worth drawing in one frame, in the order to draw them.
class DrawList {
public:
    std::vector<Surface> opaque;       ///< Front to back, which saves shading what gets covered.
    std::vector<Surface> silhouetted;  ///< These show through `opaque`, and are drawn after it.
    std::vector<Surface> worn;         ///< Opaque things on silhouetted figures. A hat is not a wall.
    std::vector<Surface> seeThrough;   ///< Back to front.

    std::vector<const Renderer*> movable;  ///< Those of the surfaces' renderers that are not scenery.

    /// Sends the textures of what it takes to the device, `pixelsToSend` of them at most beyond the first. Those
    /// renderers whose textures are not all there yet wait for a later frame, so that a crowd coming into view is sent
    /// over a few frames rather than stalling one.
    void Gather(const View& view, const RenderWorld& world, long pixelsToSend);

private:
    void Add(const View& view, const Renderer& renderer);
    bool SendTextures(const Renderer& renderer, const Mesh& mesh);
    void SetWornApart();

    OcclusionBuffer _occlusion;
    long _pixelsToSend = 0;
};

/// Those of all running renderers, in view or not.
std::vector<Surface> EverySurface(const RenderWorld& world);

}  // namespace engine
