#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// 8-bit RGBA, not premultiplied, top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;

    /// Transparent black.
    static Image Blank(glm::ivec2 size);

    /// Throws std::runtime_error when `bytes` are no PNG or JPEG picture, or an absurdly large one.
    static Image Decode(std::string_view bytes);

    /// The same, reading the header only.
    static glm::ivec2 SizeOf(std::string_view bytes);

    /// The bytes of a PNG file.
    std::string EncodePng() const;

    Color At(glm::ivec2 pixel) const;
    bool IsOpaque() const;
};

}  // namespace engine
