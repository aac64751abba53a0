#include "engine/render/texture.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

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

/// Sends one level of an opaque picture in 16 bits a pixel, a strip at a time, and leaves the picture as it was for
/// the levels below.
void SendRgb565(int level, const Image& image) {
    constexpr int kStripBytes = 64 << 10;
    const auto narrow = [](int value, int bits) { return (value * ((1 << bits) - 1) + 127) / 255; };
    const glm::ivec2 size = image.size;
    const int stripRows = glm::max(kStripBytes / (size.x * 2), 1);
    std::vector<std::uint16_t> strip(static_cast<std::size_t>(stripRows) * size.x);
    for (int top = 0; top < size.y; top += stripRows) {
        const int rows = glm::min(stripRows, size.y - top);
        const std::uint8_t* pixel =
            image.pixels.data() + static_cast<std::size_t>(top) * size.x * Image::kBytesPerPixel;
        for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * size.x; ++i, pixel += Image::kBytesPerPixel) {
            strip[i] =
                static_cast<std::uint16_t>(narrow(pixel[0], 5) << 11 | narrow(pixel[1], 6) << 5 | narrow(pixel[2], 5));
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, rows, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, strip.data());
    }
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
    IsSent() ? glBindTexture(GL_TEXTURE_2D, _id) : Send();
    if (wrap == _wrap) return;
    _wrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Send() const {
    if (IsSent()) return;
    Image image = TakePicture();
    const auto longestSide = static_cast<unsigned>(glm::max(_size.x, _size.y));
    const auto levels = static_cast<int>(std::bit_width(longestSide));
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexStorage2D(GL_TEXTURE_2D, levels, _colors == Colors::Full ? GL_RGBA8 : GL_RGB565, _size.x, _size.y);

    // Blending two levels would double the cost of every sample on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    // The levels are made here rather than by the device, which on a software rasteriser takes several times as long
    // and holds up the frame being drawn. Each takes the place of the one above, so that no picture is held twice.
    Premultiply(image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) image.Halve();
        if (_colors == Colors::Coarse) {
            SendRgb565(level, image);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
        }
    }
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
