#pragma once

#include <vector>

#include "kit/math.h"

namespace art {

/// A rectangle on the map.
struct Area {
    float west = 0, east = 0, south = 0, north = 0;

    float Width() const { return east - west; }
    float Depth() const { return north - south; }
    Vec3 Center(float y) const { return {(west + east) / 2, y, (south + north) / 2}; }
    Area Grown(float margin) const { return {west - margin, east + margin, south - margin, north + margin}; }
};

/// A box along the axes.
struct Volume {
    Volume(Vec3 low, Vec3 high) : min(low), max(high) {}
    Volume(const Area& area, float bottom, float top)
        : min(area.west, bottom, area.south), max(area.east, top, area.north) {}

    /// Standing on `base`, which is the middle of its underside.
    static Volume On(Vec3 base, Vec3 size) {
        return {base - Vec3(size.x, 0, size.z) / 2.0f, base + Vec3(size.x / 2, size.y, size.z / 2)};
    }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Area Plan() const { return {min.x, max.x, min.z, max.z}; }

    /// The same, but reaching between two other values, in either order, along one axis.
    Volume Spanning(int axis, float from, float to) const;

    /// Volumes that only touch do not overlap.
    bool Overlaps(const Volume& other) const;

    Vec3 min;
    Vec3 max;
};

/// Takes `hole` out of `pieces`. Level cuts come first, so a row of windows leaves two long bands and the piers.
void Subtract(std::vector<Volume>& pieces, const Volume& hole);

/// The parts of `area` that lie in each square of a grid through the origin.
std::vector<Area> Tiles(const Area& area, float tileSize);

}  // namespace art
