#include "engine/render/texture.h"

#include <bit>
#include <cassert>

#include <GLES3/gl3.h>

namespace engine {
namespace {

void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

}  // namespace

Texture::Texture(Image image, Mipmaps mipmaps) : _size(image.size), _mipmaps(mipmaps) {
    Update({0, 0}, std::move(image));
}

Texture::~Texture() {
    if (_id != 0) glDeleteTextures(1, &_id);
}

void Texture::Update(glm::ivec2 corner, Image patch) {
    assert(corner.x >= 0 && corner.y >= 0 && corner.x + patch.size.x <= _size.x && corner.y + patch.size.y <= _size.y);
    if (patch.size == _size) _patches.clear();
    _patches.push_back({corner, std::move(patch)});
}

void Texture::Bind(Wrap wrap) const {
    _id == 0 ? Allocate() : glBindTexture(GL_TEXTURE_2D, _id);
    if (!_patches.empty()) UploadPatches();
    if (wrap == _wrap) return;
    _wrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Allocate() const {
    const bool mipmapped = _mipmaps == Mipmaps::Yes;
    const auto longestSide = static_cast<unsigned>(glm::max(_size.x, _size.y));
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? static_cast<int>(std::bit_width(longestSide)) : 1, GL_RGBA8, _size.x,
                   _size.y);

    // Blending two levels would double the cost of every sample on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::UploadPatches() const {
    for (auto& [corner, image] : _patches) {
        Premultiply(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    _patches.clear();
    if (_mipmaps == Mipmaps::Yes) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
