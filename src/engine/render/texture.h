#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// A picture to draw with. It needs no GL context until it is first sent or bound; then its pixels move to the device.
///
/// Shaders read it with premultiplied alpha, so that filtering leaves no dark fringes. (0, 0) is the top left corner.
class Texture {
public:
    enum class Colors { Full, Coarse };  ///< Coarse ones have 16 bits and no alpha, and take half the memory.
    enum class Wrap { Clamp, Repeat };

    /// Picks the colours of a picture once it is decoded.
    using ColorChoice = Colors (*)(const Image& image);

    explicit Texture(Image image, Colors colors = Colors::Full);

    /// Keeps the PNG or JPEG `file` as it is until the texture is first bound, since decoded pictures take many times
    /// the memory. Throws std::runtime_error when the file's header is not that of a picture. `name` is for the log,
    /// should its pixels be damaged.
    Texture(std::string file, ColorChoice choose, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In pixels.
    glm::ivec2 Size() const { return _size; }

    /// Makes this the texture of unit 0, sending it first if need be.
    void Bind(Wrap wrap = Wrap::Clamp) const;

    /// Decodes the picture if it is still a file, and moves it with its smaller levels to the device, where it is then
    /// the texture of unit 0. Does nothing once it is there.
    void Send() const;
    bool IsSent() const { return _id != 0; }

    /// What sending takes, roughly in proportion to the time.
    int PixelCount() const { return _size.x * _size.y; }

private:
    Image TakePicture() const;

    glm::ivec2 _size;
    mutable Colors _colors;
    mutable Image _image;  ///< Empty once the device has it, or while it is kept as `_file`.
    mutable std::string _file;
    ColorChoice _choose = nullptr;
    std::string _name;
    mutable unsigned _id = 0;
    mutable Wrap _wrap = Wrap::Repeat;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
