/*
 * Turns rendered letters into small distance fields and packs them into one square picture. Find
 * returns a known letter at once; for a new one it renders, reserves a place, computes the texels
 * and queues them as a patch for TakePatches. When a letter finds no room the atlas counts as
 * full, and takes no new ones until Clear.
 */
#include "engine/ui/paint/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/text/fonts.h"

namespace engine::ui {
namespace {

/// Letters are rendered this much finer than they are stored, which keeps their curves smooth when enlarged.
constexpr int kFineness = 2;
// Marks "no source known". It exceeds any squared distance here: a patch that fits is at most 4096
// fine pixels a side, which gives about 3.4e7.
constexpr float kFar = 1e8f;

/// Replaces each of `count` values, `stride` apart, by the least of value + squared distance over all of them: the
/// lower envelope of parabolas, after Felzenszwalb and Huttenlocher.
void SpreadAlong(float* values, int count, int stride) {
    struct Parabola {
        float vertex;
        float height;
        float start;
    };
    // Ordered by start; each parabola is the lowest from its own start to that of the next.
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), values[i * stride], -kFar};
        // Values without a source add nothing. If all are such, the envelope stays empty and the
        // values remain as they are.
        if (next.height >= kFar) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross. Vertices 0 and 4 with heights 0 and 8 give (8 / 4 +
            // 4) / 2 = 3, where both are 9.
            next.start = ((next.height - last.height) / (next.vertex - last.vertex) + next.vertex + last.vertex) / 2;
            // Otherwise the last one is nowhere the lowest, and is removed before comparing with
            // the one before it.
            if (next.start > last.start) break;
        }
        envelope.push_back(next);
    }

    for (std::size_t i = 0, lowest = 0; !envelope.empty() && std::cmp_less(i, count); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < static_cast<float>(i)) ++lowest;
        const float offset = static_cast<float>(i) - envelope[lowest].vertex;
        // Overwriting in place is fine, as the envelope holds copies of the heights.
        values[i * stride] = envelope[lowest].height + offset * offset;
    }
}

/// For each pixel, the squared distance to the nearest that is covered, or to the nearest that is not.
std::vector<float> SquaredDistances(const Coverage& coverage, glm::ivec2 size, int padding, bool toInk) {
    // The padding around the letter is paper: far from ink until the passes below, and at distance
    // 0 from paper.
    std::vector<float> field(static_cast<std::size_t>(size.x * size.y), toInk ? kFar : 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const float ink = coverage.pixels[y * coverage.size.x + x] / 255.0f;
            const float share = toInk ? ink : 1 - ink;
            // Partial coverage places the edge within a pixel: a share of 0.25 puts it 0.25 pixels
            // from the centre, and from 0.5 up the distance is 0.
            const float toEdge = std::max(0.5f - share, 0.0f);
            field[(y + padding) * size.x + x + padding] = share == 0 ? kFar : toEdge * toEdge;
        }
    }
    // Squared distance is a sum over x and y, so a pass along the columns and one along their
    // results give the full distance.
    for (int x = 0; x < size.x; ++x) SpreadAlong(&field[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) SpreadAlong(&field[y * size.x], size.x, 1);
    return field;
}

std::vector<std::uint8_t> DistanceTexels(const Coverage& coverage, glm::ivec2 size) {
    constexpr int kReachPixels = GlyphAtlas::kReachTexels * kFineness;
    const glm::ivec2 fineSize = size * kFineness;
    const std::vector<float> toInk = SquaredDistances(coverage, fineSize, kReachPixels, true);
    const std::vector<float> toPaper = SquaredDistances(coverage, fineSize, kReachPixels, false);

    std::vector<float> depths(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < fineSize.y; ++y) {
        for (int x = 0; x < fineSize.x; ++x) {
            const int i = y * fineSize.x + x;
            // Positive inside the letter, negative outside. Each texel sums the four fine pixels
            // it covers.
            depths[y / kFineness * size.x + x / kFineness] += std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
        }
    }

    std::vector<std::uint8_t> texels;
    for (const float sum : depths) {
        // Divides by 4 pixels times a reach of 20. An average depth of 5 sums to 20, giving 0.25
        // and a texel of 159. A blank letter clamps to -1, so its texels are 0.
        const float depth = std::clamp(sum / (kFineness * kFineness * kReachPixels), -1.0f, 1.0f);
        texels.push_back(static_cast<std::uint8_t>(std::lround((depth + 1) / 2 * 255)));
    }
    return texels;
}

}  // namespace

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return &known->second;
    if (_full) return nullptr;

    const Coverage coverage = _fonts.Render(character, kTexelsPerEm * kFineness);
    // Rounded up, so that 13 fine pixels still get 7 texels.
    const glm::ivec2 inkTexels = (coverage.size + kFineness - 1) / kFineness;
    Patch patch{.size = inkTexels + 2 * kReachTexels};
    // Reserved before the distances are computed, so no such work is spent on a letter that does
    // not fit.
    _full = !Reserve(patch);
    if (_full) return nullptr;
    patch.texels = DistanceTexels(coverage, patch.size);

    const Vec2 topLeft = Vec2(coverage.topLeft) / static_cast<float>(kTexelsPerEm * kFineness);
    const Vec2 ems = Vec2(inkTexels) / static_cast<float>(kTexelsPerEm);
    const Vec2 uvTopLeft = Vec2(patch.corner + kReachTexels) / static_cast<float>(kSide);
    const Vec2 uvSize = Vec2(inkTexels) / static_cast<float>(kSide);
    _patches.push_back(std::move(patch));
    // Ems count up and texture rows count down, so the lower left corner of the ink goes with the
    // larger v. The pointer survives later insertions, as an unordered_map does not move its
    // elements, but not Clear.
    return &(_glyphs[character] = {.ink = {topLeft - Vec2(0, ems.y), topLeft + Vec2(ems.x, 0)},
                                   .uv = {uvTopLeft + Vec2(0, uvSize.y), uvTopLeft + Vec2(uvSize.x, 0)}});
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _patches.clear();
    _next = glm::ivec2(0);
    _shelfHeight = 0;
    _full = false;
}

bool GlyphAtlas::Reserve(Patch& patch) {
    // Starts a new shelf below the tallest patch of the current one: after heights 30 and 40, it
    // lies 40 lower.
    if (_next.x + patch.size.x > kSide) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (_next.y + patch.size.y > kSide) return false;
    patch.corner = _next;
    _next.x += patch.size.x;
    _shelfHeight = std::max(_shelfHeight, patch.size.y);
    return true;
}

}  // namespace engine::ui
