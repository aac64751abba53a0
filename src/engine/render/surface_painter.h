#pragma once

#include <map>
#include <optional>

#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

/// The light of one frame. A surface is lit by a mix of `shade` and `sunlit`, according to how it faces the sun.
struct Daylight {
    Vec3 towardsSun;
    Vec3 shade;
    Vec3 sunlit;
    Vec3 haze;
    float hazeStart;  ///< As a fraction of the far distance.
};

/// One part of a renderer's mesh, to be drawn with one material.
struct Surface {
    const Renderer* renderer;
    const SkinnedMeshRenderer* skinned;  ///< The same renderer, or null when it is rigid.
    const Mesh* mesh;
    const MeshPart* part;
    const Material* material;
    float order;  ///< Greater is farther away.
};

/// Draws surfaces, each with the cheapest variant of the surface shader that its material allows.
class SurfacePainter {
public:
    /// `view` and `daylight` must last for the frame.
    void BeginFrame(const View& view, const Daylight& daylight);

    void Paint(std::span<const Surface> surfaces, DrawStats& stats);

    /// Paints them in one colour, and only where something already drawn lies well in front of them.
    void PaintSilhouettes(std::span<const Surface> surfaces, DrawStats& stats);

    /// Paints one triangle for each pairing of shader and texture among them, plain and highlighted. Clear afterwards.
    void Rehearse(std::span<const Surface> surfaces);

private:
    struct Variant {
        explicit Variant(unsigned features);

        gl::Program program;
        int toClip, normalToWorld, color, coat, covered, unlit, tiling, sheenColor, sheenShape;
        bool knowsFrame = false;
    };

    void ForgetDeviceState();
    const Variant& Use(unsigned features);
    void SetFrameUniforms(const gl::Program& program) const;
    void SetMaterialUniforms(const Variant& variant, const Material& material) const;
    void Draw(const Surface& surface, const Variant& variant, const Mat4& worldToClip, gl::State state,
              DrawStats& stats);
    const gl::Geometry& GeometryOf(const Surface& surface);

    const bool _flushesEarly = gl::IsSoftwareRasteriser();
    const View* _view = nullptr;
    const Daylight* _daylight = nullptr;
    std::map<unsigned, Variant> _variants;
    std::vector<Mat4> _joints;

    // What the device was last given, so that it is not given again.
    const Variant* _variantInUse = nullptr;
    std::optional<gl::State> _state;
    const Renderer* _uploadedFor = nullptr;
    const gl::Geometry* _uploaded = nullptr;
};

}  // namespace engine
