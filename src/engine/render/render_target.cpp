/*
 * Creates, copies and binds offscreen GL framebuffers, with a few helpers for whichever
 * framebuffer is bound. All of it acts on the current GL context and leaves its bindings changed,
 * so callers must bind what they need next.
 */
#include "engine/render/render_target.h"

#include <initializer_list>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Attaches to the framebuffer bound at the time, so the target's own must be bound first. With 0
// samples the storage is an ordinary single-sampled one.
GLuint AttachStorage(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

GLuint AttachTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // There is a single level, so the filter must not ask for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Keeps filtering at one edge from blending in colours of the opposite edge.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // OpenGL ES 3.0 has no multisampled textures, so these colours go into a renderbuffer and must
    // be copied out before they can be sampled.
    if (samples > 0) {
        _colorSamples = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        _colorTexture = AttachTexture(size);
    }
    // Depth takes the same sample count as colour, without which the framebuffer would be
    // incomplete.
    _depth = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so whichever colour storage was not made needs no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_colorTexture);
    glDeleteRenderbuffers(1, &_colorSamples);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::CopyTo(unsigned framebuffer, glm::ivec2 size) const {
    // Leaves reading bound to this target and drawing to `framebuffer`. BindFramebuffer brings the
    // two together again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindColors() const { glBindTexture(GL_TEXTURE_2D, _colorTexture); }

unsigned BoundFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer;
}

void BindFramebuffer(unsigned framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Clear(Color color) {
    // The scissor box and the depth mask also limit glClear, so both are lifted first, and they
    // stay that way afterwards.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Alpha is set to 1 whatever `color` holds.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::gl
