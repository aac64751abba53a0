#include "engine/render/image.h"

#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int kMaxSidePx = 8192;
constexpr int kPngFilterSub = 1;
constexpr int kPngLeastEffort = 5;

std::size_t ByteCount(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y * Image::kBytesPerPixel; }

}  // namespace

Image Image::Blank(glm::ivec2 size) { return {size, std::vector<std::uint8_t>(ByteCount(size))}; }

glm::ivec2 Image::SizeOf(std::string_view bytes) {
    glm::ivec2 size{0};
    const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
    if (!isKnownFormat || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        throw std::runtime_error("not a picture");
    }
    if (size.x > kMaxSidePx || size.y > kMaxSidePx) throw std::runtime_error("the picture is too large");
    return size;
}

Image Image::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    glm::ivec2 size = SizeOf(bytes);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kBytesPerPixel), stbi_image_free);
    if (!decoded) throw std::runtime_error("the picture's pixels cannot be read");
    return {size, {decoded.get(), decoded.get() + ByteCount(size)}};
}

std::string Image::EncodePng() const {
    // A frame waits for this. One filter for all rows and the least effort take half the time, for 1% more bytes.
    stbi_write_force_png_filter = kPngFilterSub;
    stbi_write_png_compression_level = kPngLeastEffort;

    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &file, size.x, size.y, kBytesPerPixel, pixels.data(), 0);
    return file;
}

bool Image::IsOpaque() const {
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

Color Image::At(glm::ivec2 pixel) const {
    const std::uint8_t* rgba = &pixels.at((static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * kBytesPerPixel);
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
}

}  // namespace engine
