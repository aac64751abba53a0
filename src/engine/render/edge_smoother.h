#pragma once

#include "engine/render/device.h"
#include "engine/render/render_target.h"

namespace engine {

/// Smooths edges after the fact, for much less than multisampling costs a software rasteriser.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Copies `picture` into the bound framebuffer, which must be of its size.
    void Draw(const gl::RenderTarget& picture, DrawStats& stats) const;

private:
    gl::Program _program{"smoothing"};
    gl::Geometry _triangle;
};

}  // namespace engine
