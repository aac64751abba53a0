/*
 * Draws the occluders' boxes into a small CPU grid of 1 / depth and tests bounds against it. Fill
 * must run first for each view, since Hides uses the matrix, eye and near distance that it stores.
 * Both drawing and testing go through ScanBox, ScanFace and ScanPolygon, and differ in the
 * visitor: Fill's writes the greatest nearness, while that of HidesFacesOf compares and stops at
 * the first uncovered pixel.
 */
#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/occluder.h"

namespace engine {
namespace {

// Boxes below this are left out of the buffer. That can only make Hides answer false more often.
constexpr float kMinOccluderScreenFraction = 0.02f;

/// How much nearer a wall must be than what it hides, so that no wall hides itself or what hangs on it.
constexpr float kDepthMargin = 1.005f;
constexpr float kFaceDepthMargin = 1.001f;

/// Faces are sampled at the pixels' centres, which say too little about anything smaller than this.
constexpr int kFewestFacePixels = 64;

/// Bit 0 of the index picks the high x, bit 1 the high y and bit 2 the high z.
std::array<Vec4, 8> CornersOf(const Bounds& box, const Mat4& matrix) {
    // One full product gives the low corner, and the others follow by adding edges. Axis 1, for
    // instance, makes corners 2 and 3 from 0 and 1.
    std::array<Vec4, 8> corners{matrix * Vec4(box.min, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 edge = matrix[axis] * (box.max[axis] - box.min[axis]);
        for (int i = 0; i < 1 << axis; ++i) corners[i + (1 << axis)] = corners[i] + edge;
    }
    return corners;
}

/// The first pixel whose centre lies at or after `position`.
int PixelFrom(float position, int limit) {
    // Pixel centres lie at halves, so 2.5 gives 2 and 2.6 gives 3. Clamping comes before the cast,
    // so that infinities become 0 or `limit`.
    return static_cast<int>(std::ceil(std::fmin(std::fmax(position - 0.5f, 0.0f), static_cast<float>(limit))));
}

}  // namespace

void OcclusionBuffer::Fill(const View& view, const Roster<Occluder>& occluders) {
    _worldToClip = view.worldToClip;
    _eye = view.eye;
    _nearClip = view.camera.nearClip;
    _nearness.assign(kWidth * kHeight, 0);

    _boxes.clear();
    for (const Occluder* occluder : occluders) {
        const Mat4& toWorld = occluder->Owner().WorldMatrix();
        const int layer = occluder->Owner().Layer();
        if (!occluder->IsSolid() || !view.Sees(occluder->LocalBounds().Transformed(toWorld), layer)) continue;
        const Vec3 facing = occluder->Owner().TransformDirection(occluder->Facing());
        for (const Bounds& local : occluder->Boxes()) {
            const Bounds world = local.Transformed(toWorld);
            // A zero facing gives a product of 0 and so passes from every side.
            if (glm::dot(facing, view.eye - world.Center()) < 0) continue;
            if (!view.Sees(world, layer) || view.ScreenFraction(world) < kMinOccluderScreenFraction) continue;
            // The pointers lead into the occluder and its object, and are followed only within
            // Fill. Later, Hides asks no more than whether the list is empty.
            _boxes.push_back({&local, &toWorld, world, view.DistanceTo(world)});
        }
    }

    // Nearest first, so that boxes behind those already drawn can be skipped below.
    std::ranges::sort(_boxes, {}, &Box::distance);
    for (const Box& box : _boxes) {
        if (HidesRectangleAround(box.world)) continue;
        // ScanBox compares the eye with the box's own limits, so the eye must be in the same space
        // as the box.
        const Vec3 localEye = glm::inverse(*box.toWorld) * Vec4(_eye, 1);
        ScanBox(*box.local, _worldToClip * *box.toWorld, localEye, [this](int pixel, float nearness) {
            // Faces may overlap on screen. The greater nearness is the closer surface, whatever
            // order they come in.
            _nearness[pixel] = std::max(_nearness[pixel], nearness);
            return true;
        });
    }
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    return !_boxes.empty() && (HidesRectangleAround(bounds) || HidesFacesOf(bounds));
}

bool OcclusionBuffer::HidesFacesOf(const Bounds& bounds) const {
    // The near plane would cut away faces this close, and with them the pixels that show what is inside.
    if (glm::distance(glm::clamp(_eye, bounds.min, bounds.max), _eye) < 2 * _nearClip) return false;
    int pixels = 0;
    const bool isCovered = ScanBox(bounds, _worldToClip, _eye, [&](int pixel, float nearness) {
        ++pixels;
        // A bare pixel holds 0, which is less than any face's nearness, so a single one ends the
        // scan with false.
        return _nearness[pixel] >= nearness * kFaceDepthMargin;
    });
    return isCovered && pixels >= kFewestFacePixels;
}

bool OcclusionBuffer::HidesRectangleAround(const Bounds& bounds) const {
    Bounds onScreen = Bounds::Empty();
    for (const Vec4& corner : CornersOf(bounds, _worldToClip)) {
        // A corner at or before the near plane has no usable place on screen, so the answer is the
        // cautious one.
        if (!(corner.w > _nearClip)) return false;
        onScreen.Include(ToPixel(corner));
    }

    // One pixel more on each side makes up for the occluders' edges having been rounded.
    const int left = PixelFrom(onScreen.min.x - 1, kWidth), right = PixelFrom(onScreen.max.x + 1, kWidth);
    const int bottom = PixelFrom(onScreen.min.y - 1, kHeight), top = PixelFrom(onScreen.max.y + 1, kHeight);
    // The nearest corner stands for the whole box. At depth 10 its nearness is 0.1, so each pixel
    // needs 0.1005, a wall at a depth of about 9.95 or less.
    const float needed = onScreen.max.z * kDepthMargin;
    for (int y = bottom; y < top; ++y) {
        const auto row = _nearness.begin() + y * kWidth;
        if (std::any_of(row + left, row + right, [needed](float nearness) { return nearness < needed; })) return false;
    }
    // Also reached when the rectangle is empty, as it is for bounds well outside the screen.
    return true;
}

Vec3 OcclusionBuffer::ToPixel(Vec4 clip) {
    const float nearness = 1 / clip.w;
    // Clip x and y over w run from -1 to 1, and become 0 to 256 and 0 to 144. A clip x and y of 0
    // with w = 2 gives pixel (128, 72) and nearness 0.5.
    return {(Vec2(clip) * nearness + 1.0f) * Vec2(kWidth / 2, kHeight / 2), nearness};
}

template <class Visit>
bool OcclusionBuffer::ScanBox(const Bounds& box, const Mat4& toClip, Vec3 eye, Visit visit) const {
    const std::array<Vec4, 8> corners = CornersOf(box, toClip);
    for (int axis = 0; axis < 3; ++axis) {
        const bool seesHighSide = eye[axis] > box.max[axis];
        // Between the two limits of an axis the eye sees neither of its faces from outside. So at
        // most three faces are scanned, and none from within the box.
        if (!seesHighSide && eye[axis] >= box.min[axis]) continue;
        // `side` fixes the corner bit of this axis, and u and v are the bits of the other two. For
        // the high x face they are 1, 2 and 4, which gives corners 1, 3, 7 and 5, in order around
        // the face.
        const int side = seesHighSide ? 1 << axis : 0, u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        if (!ScanFace({corners[side], corners[side + u], corners[side + u + v], corners[side + v]}, visit))
            return false;
    }
    return true;
}

template <class Visit>
bool OcclusionBuffer::ScanFace(const std::array<Vec4, 4>& clipCorners, Visit visit) const {
    // What the near plane cuts off is not drawn, and so hides nothing.
    std::array<Vec3, 8> kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < clipCorners.size(); ++i) {
        const Vec4 from = clipCorners[i], to = clipCorners[(i + 1) % clipCorners.size()];
        if (from.w >= _nearClip) kept[count++] = ToPixel(from);
        if ((from.w >= _nearClip) != (to.w >= _nearClip)) {
            // Adds the point where the edge meets the near plane. With the plane at 0.1 and w
            // going from 0.3 to -0.1, the mix is 0.5. Each of the four edges adds two points at
            // most, so eight places are enough.
            kept[count++] = ToPixel(glm::mix(from, to, (_nearClip - from.w) / (to.w - from.w)));
        }
    }
    // A face cut away whole must not reach ScanPolygon, which reads the last corner.
    return count == 0 || ScanPolygon({kept.data(), count}, visit);
}

template <class Visit>
bool OcclusionBuffer::ScanPolygon(std::span<const Vec3> corners, Visit visit) {
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](Vec3 corner) { return corner.y; });
    for (int y = PixelFrom(lowest.y, kHeight), top = PixelFrom(highest.y, kHeight); y < top; ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        Vec3 left(kInfinity), right(-kInfinity), from = corners.back();
        for (const Vec3& to : corners) {
            // True only for an edge whose ends lie on different sides of the line, so level edges
            // are passed over and the division is never by zero. The polygon is convex, so its
            // leftmost and rightmost crossings bound the row.
            if ((from.y <= centerY) != (to.y <= centerY)) {
                const Vec3 crossing = from + (to - from) * ((centerY - from.y) / (to.y - from.y));
                if (crossing.x < left.x) left = crossing;
                if (crossing.x > right.x) right = crossing;
            }
            from = to;
        }

        // A row without crossings keeps its infinities, which give first = 256 and end = 0, and so
        // visits nothing.
        const int first = PixelFrom(left.x, kWidth), end = PixelFrom(right.x, kWidth);
        const float step = (right.z - left.z) / (right.x - left.x);
        // Starts at the first pixel's centre, not at the edge: with left.x = 10.2, first is 10 and
        // its centre lies 0.3 of a step further on.
        float nearness = left.z + (static_cast<float>(first) + 0.5f - left.x) * step;
        for (int x = first; x < end; ++x, nearness += step) {
            if (!visit(y * kWidth + x, nearness)) return false;
        }
    }
    return true;
}

}  // namespace engine
