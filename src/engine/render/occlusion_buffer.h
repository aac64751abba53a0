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

    void DrawBox(const Box& box, Vec3 eye);
    void DrawFace(const std::array<Vec4, 4>& clipCorners);
    void FillPolygon(std::span<const Vec3> corners);

    Mat4 _worldToClip{1};
    float _nearClip = 0;
    std::vector<Box> _boxes;

    /// 1 / depth, which unlike depth varies evenly across a face. 0 where there is nothing.
    std::vector<float> _nearness;
};

}  // namespace engine
