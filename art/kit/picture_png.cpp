#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "kit/picture.h"

namespace art {

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    const auto append = [](void* context, void* data, int size) {
        auto& file = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        file.insert(file.end(), bytes, bytes + size);
    };
    std::vector<std::uint8_t> file;
    if (!stbi_write_png_to_func(append, &file, picture.width, picture.height, 4, picture.pixels.data(), 0)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return file;
}

Picture DecodePng(std::span<const std::uint8_t> file) {
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &picture.width, &picture.height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot decode a picture");
    picture.pixels.assign(pixels.get(), pixels.get() + picture.width * picture.height * 4);
    return picture;
}

}  // namespace art
