/*
 * Cuts boxes and map rectangles into smaller ones. Subtraction slices off what lies outside the
 * hole, axis by axis, until only the shared part is left, and that part is dropped. Tiling walks
 * from one grid line to the next.
 */
#include "architecture/volume.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kSliverM = 0.002f;

}  // namespace

Volume Volume::Spanning(int axis, float from, float to) const {
    Volume result = *this;
    result.min[axis] = std::min(from, to);
    result.max[axis] = std::max(from, to);
    return result;
}

bool Volume::Overlaps(const Volume& other) const {
    return glm::all(glm::greaterThan(glm::min(max, other.max) - glm::max(min, other.min), Vec3(kSliverM)));
}

void Subtract(std::vector<Volume>& pieces, const Volume& hole) {
    std::vector<Volume> kept;
    for (Volume rest : pieces) {
        if (!rest.Overlaps(hole)) {
            kept.push_back(rest);
            continue;
        }
        // For a piece from x = 0 to 4 and a hole from 1 to 2, this axis keeps 0 to 1 and 2 to 4.
        // Overhangs of up to `kSliverM` vanish with the hole.
        for (const int axis : {1, 2, 0}) {
            if (rest.min[axis] < hole.min[axis] - kSliverM) {
                kept.push_back(rest.Spanning(axis, rest.min[axis], hole.min[axis]));
                rest.min[axis] = hole.min[axis];
            }
            if (rest.max[axis] > hole.max[axis] + kSliverM) {
                kept.push_back(rest.Spanning(axis, hole.max[axis], rest.max[axis]));
                rest.max[axis] = hole.max[axis];
            }
        }
    }
    pieces = std::move(kept);
}

std::vector<Area> Tiles(const Area& area, float tileSize) {
    // Flooring works below zero too: with tiles of 10, an area from -3 to 12 is cut at 0 and 10.
    const auto nextLine = [&](float value) { return (std::floor(value / tileSize) + 1) * tileSize; };
    std::vector<Area> tiles;
    for (float x = area.west; x < area.east; x = nextLine(x)) {
        for (float z = area.south; z < area.north; z = nextLine(z)) {
            tiles.push_back({x, std::min(nextLine(x), area.east), z, std::min(nextLine(z), area.north)});
        }
    }
    return tiles;
}

}  // namespace art
