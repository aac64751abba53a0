#include "engine/render/texture.h"

#include <bit>
#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

void SendPixels(glm::ivec2 size, GLenum format, GLenum type, const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format, type, pixels);
}

/// Packs each pixel into 16 bits at the front of the image's own buffer, which spares a copy of the largest pictures
/// just as everything is sent. A pixel lands in bytes that no pixel still to be read uses.
const void* PackToRgb565(Image& image) {
    const auto narrow = [](int value, int bits) { return (value * ((1 << bits) - 1) + 127) / 255; };
    const std::size_t count = image.pixels.size() / Image::kBytesPerPixel;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pixel = &image.pixels[i * Image::kBytesPerPixel];
        const auto packed =
            static_cast<std::uint16_t>(narrow(pixel[0], 5) << 11 | narrow(pixel[1], 6) << 5 | narrow(pixel[2], 5));
        std::memcpy(&image.pixels[i * sizeof(packed)], &packed, sizeof(packed));
    }
    return image.pixels.data();
}

}  // namespace

Texture::Texture(Image image, Colors colors) : _size(image.size), _colors(colors), _image(std::move(image)) {}

Texture::Texture(std::string file, ColorChoice choose, std::string name)
    : _size(Image::SizeOf(file)),
      _colors(Colors::Full),
      _file(std::move(file)),
      _choose(choose),
      _name(std::move(name)) {}

Texture::~Texture() {
    if (_id != 0) glDeleteTextures(1, &_id);
}

void Texture::Bind(Wrap wrap) const {
    _id == 0 ? Upload() : glBindTexture(GL_TEXTURE_2D, _id);
    if (wrap == _wrap) return;
    _wrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Upload() const {
    Image image = TakePicture();
    const auto longestSide = static_cast<unsigned>(glm::max(_size.x, _size.y));
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<int>(std::bit_width(longestSide)),
                   _colors == Colors::Full ? GL_RGBA8 : GL_RGB565, _size.x, _size.y);

    // Blending two levels would double the cost of every sample on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    Premultiply(image);
    if (_colors == Colors::Full) {
        SendPixels(_size, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    } else {
        SendPixels(_size, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, PackToRgb565(image));
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

Image Texture::TakePicture() const {
    if (_file.empty()) return std::exchange(_image, {});
    try {
        Image image = Image::Decode(std::exchange(_file, {}));
        _colors = _choose(image);
        return image;
    } catch (const std::runtime_error& error) {
        LogError("The picture {}of {}×{} pixels cannot be read: {}", _name.empty() ? "" : _name + " ", _size.x, _size.y,
                 error.what());
        return Image::Blank(_size);
    }
}

}  // namespace engine
