#pragma once

#include "engine/base/math.h"

namespace engine::gl {

/// A framebuffer with colour and depth, to draw into and then copy from.
class RenderTarget {
public:
    /// 0 `samples` means no multisampling.
    RenderTarget(glm::ivec2 size, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return _size; }
    unsigned Framebuffer() const { return _framebuffer; }

    /// Stretches the colours, point-sampled, over `framebuffer`. A multisampled target needs one of its own size and
    /// format.
    void CopyTo(unsigned framebuffer, glm::ivec2 size) const;

    /// Makes the colours the texture of unit 0. Not for a multisampled target.
    void BindColors() const;

private:
    glm::ivec2 _size;
    unsigned _framebuffer = 0;
    unsigned _colorTexture = 0;
    unsigned _colorSamples = 0;
    unsigned _depth = 0;
};

unsigned BoundFramebuffer();

/// For drawing and reading, with the viewport on all of it.
void BindFramebuffer(unsigned framebuffer, glm::ivec2 size);

/// Fills the bound framebuffer with `color` and the farthest depth.
void Clear(Color color);

}  // namespace engine::gl
