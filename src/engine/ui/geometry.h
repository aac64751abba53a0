#pragma once

#include "engine/base/math.h"

// A canvas counts in units, with y up. The screen counts in pixels from its top left corner, as input does.
namespace engine::ui {

struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }

    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Box&) const = default;
};

/// Maps one plane to another: where the source's axes and origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// `pose` as seen from the front, without perspective.
    static Affine FromPose(const Pose& pose);

    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

    /// The smallest upright box around the mapped `box`.
    Box Bounds(const Box& box) const;

    /// The point that is mapped to `point`; the origin when the plane has collapsed.
    Vec2 InversePoint(Vec2 point) const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
};

}  // namespace engine::ui
