#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include <png.h>
#include <stb_image.h>

namespace engine {
namespace {

constexpr int kMaxSidePx = 8192;

std::size_t ByteCount(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y * Image::kBytesPerPixel; }

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

std::uint8_t* Allocate(std::size_t count, bool zeroed) {
    const std::size_t size = std::max<std::size_t>(count, 1);
    void* bytes = zeroed ? std::calloc(size, 1) : std::malloc(size);
    if (bytes == nullptr) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(bytes);
}

/// Row by row into the picture's own buffer, where a whole-file decoder first holds every row once more, still
/// filtered: for a moment, 10 MB more for each of the scenery's largest sheets.
Image DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // A call that fails frees the reader itself; this frees it on any other way out.
    const std::unique_ptr<png_image, void (*)(png_imagep)> reader(&png, &png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) throw std::runtime_error(png.message);
    png.format = PNG_FORMAT_RGBA;
    const glm::ivec2 size(png.width, png.height);
    PixelBytes pixels(ByteCount(size));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) throw std::runtime_error(png.message);
    return {size, std::move(pixels)};
}

/// The pixels of a row or column that make one pixel of the level below, with weights that add up to kWholeWeight.
struct Taps {
    static constexpr std::uint32_t kWholeWeight = 256;

    int first = 0;
    int count = 0;
    std::array<std::uint32_t, 4> weights{};
};

/// For each of `to` pixels, what they cover of `from`. When `from` is odd, a pixel covers a little more than two,
/// so that the picture neither shifts nor loses its last row.
std::vector<Taps> TapsOf(int from, int to) {
    std::vector<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        // In steps of 1 / `to` of a pixel of `from`: pixel i covers [i * from, (i + 1) * from).
        const long start = static_cast<long>(i) * from, end = start + from;
        Taps& tap = taps[i];
        tap.first = static_cast<int>(start / to);
        std::uint32_t given = 0;
        for (long pixel = tap.first; pixel * to < end; ++pixel, ++tap.count) {
            const long overlap = std::min(end, (pixel + 1) * to) - std::max(start, pixel * to);
            tap.weights.at(tap.count) = static_cast<std::uint32_t>((overlap * Taps::kWholeWeight + from / 2) / from);
            given += tap.weights[tap.count];
        }
        tap.weights[tap.count - 1] += Taps::kWholeWeight - given;
    }
    return taps;
}

// What the taps come to when every pixel below covers two by two whole pixels, in a quarter of the time: most
// pictures' sides are even for several levels, and a new model's pictures are halved while a frame waits.
void HalveEvenly(Image& image, glm::ivec2 half) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * Image::kBytesPerPixel;
    std::uint8_t* to = image.pixels.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* above = image.pixels.data() + 2 * y * rowBytes;
        const std::uint8_t* below = above + rowBytes;
        for (int x = 0; x < half.x; ++x, above += 2 * Image::kBytesPerPixel, below += 2 * Image::kBytesPerPixel) {
            for (int channel = 0; channel < Image::kBytesPerPixel; ++channel) {
                const int sum = above[channel] + above[channel + Image::kBytesPerPixel] + below[channel] +
                                below[channel + Image::kBytesPerPixel];
                *to++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    image.size = half;
    image.pixels.Shorten(ByteCount(half));
}

}  // namespace

PixelBytes::PixelBytes(std::size_t count) : _bytes(Allocate(count, true), &FreeBytes), _count(count) {}

PixelBytes::PixelBytes(std::initializer_list<std::uint8_t> bytes)
    : _bytes(Allocate(bytes.size(), false), &FreeBytes), _count(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), _bytes.get());
}

PixelBytes::PixelBytes(const PixelBytes& other) : _count(other._count) {
    if (other._bytes == nullptr) return;
    _bytes.reset(Allocate(_count, false));
    std::memcpy(_bytes.get(), other._bytes.get(), _count);
}

PixelBytes& PixelBytes::operator=(const PixelBytes& other) {
    if (this != &other) *this = PixelBytes(other);
    return *this;
}

PixelBytes::PixelBytes(PixelBytes&& other) noexcept
    : _bytes(std::move(other._bytes)), _count(std::exchange(other._count, 0)) {}

PixelBytes& PixelBytes::operator=(PixelBytes&& other) noexcept {
    _bytes = std::exchange(other._bytes, {nullptr, &FreeBytes});
    _count = std::exchange(other._count, 0);
    return *this;
}

const std::uint8_t& PixelBytes::at(std::size_t index) const {
    if (index >= _count) throw std::out_of_range("past the last pixel");
    return _bytes.get()[index];
}

Image Image::Blank(glm::ivec2 size) { return {size, PixelBytes(ByteCount(size))}; }

glm::ivec2 Image::SizeOf(std::string_view bytes) {
    glm::ivec2 size{0};
    const bool isKnownFormat = IsPng(bytes) || bytes.starts_with("\xff\xd8");
    if (!isKnownFormat || !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        throw std::runtime_error("not a picture");
    }
    if (size.x > kMaxSidePx || size.y > kMaxSidePx) throw std::runtime_error("the picture is too large");
    return size;
}

Image Image::Decode(std::string_view bytes) {
    glm::ivec2 size = SizeOf(bytes);
    if (IsPng(bytes)) return DecodePng(bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    stbi_uc* decoded = stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kBytesPerPixel);
    if (decoded == nullptr) throw std::runtime_error("the picture's pixels cannot be read");
    return {size, PixelBytes(decoded, ByteCount(size), &stbi_image_free)};
}

std::string Image::EncodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGBA;
    // A screenshot takes a fifth of the time of the usual effort, for a quarter more bytes.
    png.flags = PNG_IMAGE_FLAG_FAST;

    // The bound is as large as the pixels, but only the pages that are written are ever touched.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    const std::unique_ptr<char[]> file(new char[length]);
    if (png_image_write_to_memory(&png, file.get(), &length, 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(png.message);
    }
    return {file.get(), length};
}

bool Image::IsOpaque() const {
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

void Image::Halve() {
    const glm::ivec2 half = glm::max(size / 2, 1);
    if (size.x % 2 == 0 && size.y % 2 == 0) return HalveEvenly(*this, half);
    const std::vector<Taps> across = TapsOf(size.x, half.x), down = TapsOf(size.y, half.y);

    // Down each column into one row, then along it. A row below only ever lands on rows above that are done with.
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * kBytesPerPixel;
    std::vector<std::uint32_t> row(rowBytes);
    std::uint8_t* to = pixels.data();
    for (int y = 0; y < half.y; ++y) {
        std::ranges::fill(row, 0);
        const Taps& rows = down[y];
        for (int i = 0; i < rows.count; ++i) {
            const std::uint8_t* from = pixels.data() + (rows.first + i) * rowBytes;
            for (std::size_t byte = 0; byte < rowBytes; ++byte) row[byte] += from[byte] * rows.weights[i];
        }
        for (const Taps& columns : across) {
            for (int channel = 0; channel < kBytesPerPixel; ++channel) {
                std::uint32_t sum = 0;
                for (int i = 0; i < columns.count; ++i) {
                    sum += row[(columns.first + i) * kBytesPerPixel + channel] * columns.weights[i];
                }
                constexpr std::uint32_t kWhole = Taps::kWholeWeight * Taps::kWholeWeight;
                *to++ = static_cast<std::uint8_t>((sum + kWhole / 2) / kWhole);
            }
        }
    }
    size = half;
    pixels.Shorten(ByteCount(half));
}

Color Image::At(glm::ivec2 pixel) const {
    const std::uint8_t* rgba = &pixels.at((static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * kBytesPerPixel);
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
}

}  // namespace engine
