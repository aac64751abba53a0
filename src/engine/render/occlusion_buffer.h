#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/render_world.h"
#include "engine/render/view.h"

namespace engine {

/// A small depth picture of the occluders, made on the CPU, that tells what lies wholly behind walls and floors.
class OcclusionBuffer {
public:
    void Fill(const View& view, const Roster<Occluder>& occluders);

    /// It errs towards false, except for what shows only through a gap narrower than one of its pixels.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 144;

    struct Box {
        const Bounds* local;
        const Mat4* toWorld;
        Bounds world;
        float distance;
    };

    /// x and y in pixels, and z as in `_nearness`.
    static Vec3 ToPixel(Vec4 clip);

    /// The first is quick, and right for small things. The second also finds a room behind the wall alongside the eye.
    bool HidesRectangleAround(const Bounds& bounds) const;
    bool HidesFacesOf(const Bounds& bounds) const;

    /// These call `visit(pixel, nearness)` over what faces the eye. They stop, and give false, as soon as it does.
    template <class Visit>
    bool ScanBox(const Bounds& box, const Mat4& toClip, Vec3 eye, Visit visit) const;
    template <class Visit>
    bool ScanFace(const std::array<Vec4, 4>& clipCorners, Visit visit) const;
    template <class Visit>
    static bool ScanPolygon(std::span<const Vec3> corners, Visit visit);

    Mat4 _worldToClip{1};
    Vec3 _eye{0};
    float _nearClip = 0;
    std::vector<Box> _boxes;

    /// 1 / depth, which unlike depth varies evenly across a face. 0 where there is nothing.
    std::vector<float> _nearness;
};

}  // namespace engine
