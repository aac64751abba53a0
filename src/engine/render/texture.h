#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {

/// A picture to draw with. It needs no GL context until it is first bound; then its pixels move to the device.
///
/// Shaders read it with premultiplied alpha, so that filtering leaves no dark fringes. (0, 0) is the top left corner.
class Texture {
public:
    enum class Mipmaps { No, Yes };
    enum class Colors { Full, Coarse };  ///< Coarse ones have 16 bits and no alpha, and take half the memory.
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Image image, Mipmaps mipmaps = Mipmaps::Yes, Colors colors = Colors::Full);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In pixels.
    glm::ivec2 Size() const { return _size; }

    /// Overwrites the pixels from `corner` on. The patch must lie within the texture.
    void Update(glm::ivec2 corner, Image patch);

    /// Makes this the texture of unit 0.
    void Bind(Wrap wrap = Wrap::Clamp) const;

private:
    struct Patch {
        glm::ivec2 corner;
        Image image;
    };

    void Allocate() const;
    void UploadPatches() const;

    glm::ivec2 _size;
    Mipmaps _mipmaps;
    Colors _colors;
    mutable std::vector<Patch> _patches;  ///< What the device has not seen yet, oldest first.
    mutable unsigned _id = 0;
    mutable Wrap _wrap = Wrap::Repeat;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
