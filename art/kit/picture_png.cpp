/*
 * Encodes a picture as a PNG file in memory, collecting the pieces that stb hands over.
 */
#include <stdexcept>

#include <stb_image_write.h>

#include "kit/picture.h"

namespace art {

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    // A C callback can't capture, so the vector arrives through `context`.
    const auto append = [](void* context, void* data, int size) {
        auto& file = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        file.insert(file.end(), bytes, bytes + size);
    };
    std::vector<std::uint8_t> file;
    // Four bytes per pixel, and a stride of 0 for rows without gaps.
    if (!stbi_write_png_to_func(append, &file, picture.width, picture.height, 4, picture.pixels.data(), 0)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return file;
}

}  // namespace art
