/*
 * Paints each distinct sign once and packs the pictures in rows on one texture of fixed width and
 * growing height. Add returns coordinates in pixels, because the final height is unknown until the
 * last sign is in. Normalize divides by that height and ToTexture copies the cells out, so a sign
 * added after either would put them out of step.
 */
#include "architecture/sign_atlas.h"

#include <algorithm>

#include <fmt/core.h>

#include "kit/shapes.h"

namespace art {
namespace {

constexpr int kAtlasWidth = 1024;

/// Each cell's edge is repeated this far, so that the smaller mipmaps do not mix neighbours.
constexpr int kMarginPixels = 4;

/// Small signs are read from close by and large ones from afar, so pixels grow far more slowly than size.
glm::ivec2 PixelsFor(Vec2 size) {
    constexpr float kPixelsPerMetreOfOneSquareMetre = 115;
    constexpr float kLongestSide = 496;
    // A sign of 2 by 4 m has a cube root of 2, so it gets 57.5 pixels per metre: 115 by 230, cut
    // to 112 by 224 by the rounding to eights below.
    const float perMetre =
        std::min(kPixelsPerMetreOfOneSquareMetre / std::cbrt(size.x * size.y), kLongestSide / std::max(size.x, size.y));
    return glm::max(glm::ivec2(size * perMetre) / 8 * 8, 16);
}

}  // namespace

Shape SignAtlas::Add(const Artwork& artwork, Vec2 size) { return Add(artwork, size, PixelsFor(size)); }

Shape SignAtlas::Add(const Artwork& artwork, Vec2 size, glm::ivec2 pixels) {
    // The key holds the pixels but not the size in metres, so signs of different sizes can share a
    // cell, and only the first of them is painted.
    const auto [entry, isNew] = _cells.try_emplace(fmt::format("{} {} {}", artwork.key, pixels.x, pixels.y));
    Cell& cell = entry->second;
    if (isNew) {
        const float width = 100.0f * pixels.x / pixels.y;
        Painter painter(pixels.x, pixels.y, Color(1));
        painter.Scale(Vec2(pixels) / Vec2(width, 100));
        artwork.paint(painter, width);
        // The space reserved includes a margin on all sides, but the stored corner is that of the
        // picture proper.
        cell = {Reserve(pixels + 2 * kMarginPixels) + kMarginPixels, painter.ToPicture()};
    }
    return Quad(size).FitUv(cell.corner, cell.corner + pixels);
}

glm::ivec2 SignAtlas::Reserve(glm::ivec2 size) {
    auto row = std::ranges::find_if(_rows, [&](const Row& candidate) {
        // A row may be up to half as tall again as the sign, so one of 40 pixels fits rows of 40
        // to 60 and little height is wasted.
        return candidate.height >= size.y && candidate.height <= size.y * 3 / 2 &&
               candidate.filled + size.x <= kAtlasWidth;
    });
    if (row == _rows.end()) {
        // Inserting can move the rows in memory, so the iterator is taken anew.
        row = _rows.insert(row, {_height, size.y, 0});
        _height += size.y;
    }
    row->filled += size.x;
    return {row->filled - size.x, row->top};
}

void SignAtlas::Normalize(Mesh& mesh) const {
    for (Vertex& vertex : mesh.vertices) vertex.uv /= Vec2(kAtlasWidth, _height);
}

std::shared_ptr<const Picture> SignAtlas::ToTexture() const {
    Picture atlas{kAtlasWidth, _height, std::vector<std::uint8_t>(kAtlasWidth * _height * 4, 255)};
    for (const auto& [key, cell] : _cells) {
        const Picture& picture = cell.picture;
        for (int y = -kMarginPixels; y < picture.height + kMarginPixels; ++y) {
            for (int x = -kMarginPixels; x < picture.width + kMarginPixels; ++x) {
                const int from =
                    std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
                const int to = (cell.corner.y + y) * kAtlasWidth + cell.corner.x + x;
                std::copy_n(&picture.pixels[from * 4], 4, &atlas.pixels[to * 4]);
            }
        }
    }
    return std::make_shared<Picture>(std::move(atlas));
}

}  // namespace art
