/*
 * Paints markings onto an animal's pieces by sampling 3D regions into one shared texture. A Field
 * returns a number for a position, and a negative one means inside; Coat::At turns such regions
 * into a colour. Hide::Dress unwraps a piece into its own block of columns, averages the coat over
 * each texel, fills the unpainted rest and appends the block, and ToPicture finally writes all
 * blocks out row by row. The functions at the end build and combine the regions.
 */
#include "animals/coat.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace art::animals {
namespace {

constexpr int kHeightTexels = 192;
constexpr int kMarginTexels = 4;
constexpr int kPlainTexels = 8;
constexpr int kSamples = 2;

using Columns = std::vector<std::vector<Color>>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Adds the coat's colour to every texel under the triangle, once a sample, so alpha ends up counting them.
void Accumulate(Columns& sums, const Vertex& a, const Vertex& b, const Vertex& c, const Coat& coat) {
    const float area = Cross(b.uv - a.uv, c.uv - a.uv);
    const glm::ivec2 low(glm::min(a.uv, glm::min(b.uv, c.uv)) * float{kSamples});
    const glm::ivec2 high(glm::max(a.uv, glm::max(b.uv, c.uv)) * float{kSamples});
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            const Vec2 offset = (Vec2(x, y) + 0.5f) / float{kSamples} - a.uv;
            const float u = Cross(offset, c.uv - a.uv) / area, v = Cross(b.uv - a.uv, offset) / area;
            // Written as a negation so that a triangle without area, whose `u` and `v` come out
            // infinite or NaN, is skipped as well. Dividing by the signed area makes either
            // winding work.
            if (!(u >= 0 && v >= 0 && u + v <= 1)) continue;
            sums[x / kSamples][y / kSamples] += coat.At(a.position * (1 - u - v) + b.position * u + c.position * v);
        }
    }
}

/// Gives each unpainted texel of a line the colour of a painted neighbour, so that filtering finds no seams.
template <typename TexelAt>
void Spread(int count, TexelAt texel) {
    // The forward pass can't fill a gap at the start of the line, which the backward pass then
    // does: with paint only in texels 2 and 4 of five, texel 3 copies 2, then 1 and 0 copy 2 as
    // well. A line without any paint stays empty.
    for (int i = 1; i < count; ++i) {
        if (texel(i).a == 0) texel(i) = texel(i - 1);
    }
    for (int i = count - 2; i >= 0; --i) {
        if (texel(i).a == 0) texel(i) = texel(i + 1);
    }
}

Vec3 Scatter(glm::ivec3 cell) {
    std::uint32_t hash = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u;
    hash = (hash ^ hash >> 13) * 0x5bd1e995u;
    return Vec3(cell) + 0.2f + Vec3(hash >> 8 & 255, hash >> 16 & 255, hash >> 24) * (0.6f / 255);
}

/// The two smallest distances offered.
struct Nearest {
    float first = 1e9f;
    float second = 1e9f;

    void Offer(float distance) {
        // Has to come first, as it needs the old `first`. Offering 2 to the pair 3 and 5 moves 3
        // into `second` and then 2 into `first`.
        second = std::min(second, std::max(first, distance));
        first = std::min(first, distance);
    }
};

Nearest NearestScattered(Vec3 position) {
    // Picks the two nearest cells along each axis, eight in all: 2.3 gives cells 1 and 2, while
    // 2.7 gives 2 and 3.
    const glm::ivec3 corner(glm::floor(position - 0.5f));
    Nearest nearest;
    for (int i = 0; i < 8; ++i) {
        nearest.Offer(glm::distance(position, Scatter(corner + glm::ivec3(i & 1, i >> 1 & 1, i >> 2))));
    }
    return nearest;
}

Vec3 Wander(Vec3 position) {
    return glm::sin(Vec3(position.y + position.z, position.z - position.x, position.y * 1.3f));
}

Vec3 OnRightSide(Vec3 position) { return {std::abs(position.x), position.y, position.z}; }

}  // namespace

Coat Coat::With(Field region, Color color) const {
    Coat coat = *this;
    coat.markings.push_back({std::move(region), color});
    return coat;
}

Color Coat::At(Vec3 position) const {
    for (auto marking = markings.rbegin(); marking != markings.rend(); ++marking) {
        if (marking->region(position) < 0) return marking->color;
    }
    return base;
}

Hide::Hide() : _columns(kPlainTexels, std::vector(kHeightTexels, Color(1))) {}

Shape Hide::Plain(const Shape& piece) {
    return piece.MapUv([](Vec3) { return Vec2(kPlainTexels / 2.0f); });
}

Shape Hide::Dress(const Shape& piece, const Coat& coat, int widthTexels) {
    // A coat without markings takes up no texture: the piece is tinted and pointed at the white
    // columns that the constructor puts first.
    if (coat.markings.empty()) return Plain(piece.Tint(coat.base));

    const Vec2 topLeft(kMarginTexels), bottomRight = Vec2(widthTexels, kHeightTexels) - topLeft;
    const Shape laidOut = piece.FitUv(topLeft, bottomRight);
    Columns sums(widthTexels, std::vector(kHeightTexels, Color(0)));
    for (std::size_t i = 0; i < laidOut.indices.size(); i += 3) {
        const auto corner = [&](int n) { return laidOut.vertices[laidOut.indices[i + n]]; };
        Accumulate(sums, corner(0), corner(1), corner(2), coat);
    }
    // Rows go first, so that each row with any paint is full; the pass down each column then fills
    // the empty rows. Together they leave no texel with an alpha of 0 for the division below,
    // provided the piece covers at least one sample.
    for (int y = 0; y < kHeightTexels; ++y) Spread(widthTexels, [&](int x) -> Color& { return sums[x][y]; });

    // Read before the new columns are appended, so it is where this block starts. The first piece,
    // 64 texels wide, follows the 8 plain columns and spans 12 to 68 inside its margins.
    const Vec2 offset(_columns.size(), 0);
    for (auto& column : sums) {
        Spread(kHeightTexels, [&](int y) -> Color& { return column[y]; });
        for (Color& texel : column) texel /= texel.a;
        _columns.push_back(std::move(column));
    }
    return piece.Paint(Color(1)).FitUv(topLeft + offset, bottomRight + offset);
}

Vec2 Hide::Size() const { return Vec2(_columns.size(), kHeightTexels); }

Picture Hide::ToPicture() const {
    Picture picture{static_cast<int>(_columns.size()), kHeightTexels};
    for (int y = 0; y < kHeightTexels; ++y) {
        for (const auto& column : _columns) {
            for (int channel = 0; channel < 4; ++channel) {
                picture.pixels.push_back(static_cast<std::uint8_t>(std::lround(column[y][channel] * 255)));
            }
        }
    }
    return picture;
}

Field Patch(Vec3 center, Vec3 radii) {
    return [inside = Within(center, radii)](Vec3 position) { return inside(OnRightSide(position)); };
}

Field Both(const Field& a, const Field& b) {
    // The larger value is negative only where both are, so this is the overlap of the two regions.
    return [=](Vec3 position) { return std::max(a(position), b(position)); };
}

Field Stripes(Vec3 step, float share, float waviness) {
    return [=](Vec3 position) {
        const Vec3 wander = Wander(OnRightSide(position) * 1.4f / glm::length(step));
        const float count = glm::dot(position, step) / glm::dot(step, step) + waviness * (wander.x + wander.y);
        // Runs from 0 in the middle of a band to 1 halfway between bands, less `share`. At a share
        // of 0.3, a fraction of 0.6 gives -0.1, inside, and 0.9 gives 0.5, outside.
        return std::abs(glm::fract(count) - 0.5f) * 2 - share;
    };
}

Field TaperedStripes(float spacing, float topY, float tipY) {
    return [=, bands = Stripes({0, 0, spacing}, 0)](Vec3 position) {
        const float height = (position.y - tipY) / (topY - tipY);
        return bands(position) - 0.42f * std::sqrt(std::max(0.0f, height));
    };
}

Field Spots(float spacing, float share) {
    return [=](Vec3 position) { return NearestScattered(position / spacing).first - share; };
}

Field Rosettes(float spacing) {
    return [=](Vec3 position) {
        const Vec3 gaps = Wander(position * 11.0f / spacing);
        // The ring's half width varies from about 0.175 down to -0.005; where it drops below 0 the
        // ring breaks.
        return std::abs(NearestScattered(position / spacing).first - 0.38f) - 0.085f - 0.045f * (gaps.x + gaps.y);
    };
}

Field Cells(float spacing, float channel) {
    return [=](Vec3 position) {
        const Nearest nearest = NearestScattered(position / spacing);
        return channel - (nearest.second - nearest.first) * spacing;
    };
}

Field Plates(const std::vector<Vec3>& centers, float channel) {
    return [=](Vec3 position) {
        Nearest nearest;
        for (const Vec3 center : centers) nearest.Offer(glm::distance(OnRightSide(position), center));
        return channel - (nearest.second - nearest.first);
    };
}

Field Ragged(const Field& region, float amount, float wavelength) {
    return [=](Vec3 position) { return region(position + Wander(position * 2.0f * kPi / wavelength) * amount); };
}

}  // namespace art::animals
