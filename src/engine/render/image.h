#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Bytes on the heap that can also take over a buffer the decoder allocated, so that the largest pictures are never
/// held twice while they are read.
class PixelBytes {
public:
    using Release = void (*)(void*);

    PixelBytes() = default;
    /// `count` zeros.
    explicit PixelBytes(std::size_t count);
    PixelBytes(std::initializer_list<std::uint8_t> bytes);
    /// Takes `bytes`, which `release` frees.
    PixelBytes(std::uint8_t* bytes, std::size_t count, Release release) : _bytes(bytes, release), _count(count) {}

    PixelBytes(const PixelBytes& other);
    PixelBytes& operator=(const PixelBytes& other);
    PixelBytes(PixelBytes&& other) noexcept;
    PixelBytes& operator=(PixelBytes&& other) noexcept;
    ~PixelBytes() = default;

    std::uint8_t* data() { return _bytes.get(); }
    const std::uint8_t* data() const { return _bytes.get(); }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    std::uint8_t* begin() { return data(); }
    std::uint8_t* end() { return data() + _count; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + _count; }
    std::uint8_t& operator[](std::size_t index) { return _bytes.get()[index]; }
    std::uint8_t operator[](std::size_t index) const { return _bytes.get()[index]; }
    /// Keeps the first `count` bytes, and the buffer.
    void Shorten(std::size_t count) { _count = std::min(count, _count); }
    /// Throws std::out_of_range past the end.
    const std::uint8_t& at(std::size_t index) const;

private:
    static void FreeBytes(void* bytes) { std::free(bytes); }

    std::unique_ptr<std::uint8_t, Release> _bytes{nullptr, &FreeBytes};
    std::size_t _count = 0;
};

/// 8-bit RGBA, not premultiplied, top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    glm::ivec2 size{0};
    PixelBytes pixels;

    /// Transparent black.
    static Image Blank(glm::ivec2 size);

    /// Throws std::runtime_error when `bytes` are no PNG or JPEG picture, or an absurdly large one.
    static Image Decode(std::string_view bytes);

    /// The same, reading the header only.
    static glm::ivec2 SizeOf(std::string_view bytes);

    /// The bytes of a PNG file. Any thread may ask. Throws std::runtime_error for a picture without pixels.
    std::string EncodePng() const;

    /// Makes this the next level of a mip chain, in the same buffer: each side halved and rounded down, but at least 1,
    /// and each pixel the average of the area it covers. Premultiplied colours average without dark fringes.
    void Halve();

    Color At(glm::ivec2 pixel) const;
    bool IsOpaque() const;
};

}  // namespace engine
