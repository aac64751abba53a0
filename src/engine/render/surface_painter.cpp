/*
 * Draws mesh parts with variants of one shader, chosen by a bit mask worked out from each
 * material. BeginFrame has to come first, as painting reads the view and daylight through the
 * pointers it stores. Each pass begins by forgetting what the device holds; then every surface
 * gets its variant, its uniforms and its draw call. Within a pass, the program, the state and
 * skinned vertices are sent again only when they differ from those of the surface before.
 */
#include "engine/render/surface_painter.h"

#include <cmath>
#include <set>
#include <utility>

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

enum Feature : unsigned { kTextured = 1, kToon = 2, kSheen = 4, kCutout = 8, kBlend = 16 };

/// By bit of Feature.
constexpr const char* kFeatureDefines[] = {"#define TEXTURED\n", "#define TOON\n", "#define SHEEN\n",
                                           "#define CUTOUT\n", "#define BLEND\n"};

constexpr Vec3 kHighlightColor{1.0f, 0.85f, 0.45f};
constexpr double kHighlightPulsesPerSec = 1.1;
constexpr Color kSilhouetteColor = Rgb(0x63b4f5);

/// Feet in the ground and hands in a desk are not behind a wall.
constexpr float kSilhouetteClearance = 0.45f;

/// A software rasteriser sets triangles up on this thread and fills them on others, but only once it is flushed.
/// Handing a frame over in batches lets the two overlap, which saves up to a third of its time.
constexpr int kTrianglesPerFlush = 12000;

// Bit n of the mask picks entry n of the table, so 5 yields TEXTURED and SHEEN. A new feature
// needs its bit and its define at matching places.
std::string DefinesOf(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureDefines); ++bit) {
        if (features >> bit & 1) defines += kFeatureDefines[bit];
    }
    return defines;
}

unsigned FeaturesOf(const Surface& surface) {
    const Material& material = *surface.material;
    if (material.IsFlat()) return 0;

    unsigned features = material.DrawnTexture() ? kTextured : 0u;
    // Holds for a textured material with any colour channel above 1: (1.2, 1, 1) counts, (1, 1, 1)
    // does not.
    const bool brightens =
        material.texture && glm::max(material.color.r, glm::max(material.color.g, material.color.b)) > 1;
    if (!material.unlit && (surface.skinned || brightens || material.shader == Shader::SilhouetteToon))
        features |= kToon;
    // SetMaterialUniforms fills in the sheen under these same two conditions. Change them
    // together, or a variant would draw with sheen values left by an earlier material.
    if (material.shader == Shader::Highlight || material.gloss > 0) features |= kSheen;
    if (material.alpha == Material::Alpha::Cutout) features |= kCutout;
    if (material.alpha == Material::Alpha::Blend) features |= kBlend;
    return features;
}

/// Keeps normals upright on a stretched surface. Their length does not matter.
glm::mat3 NormalMatrix(const glm::mat3& axes) {
    // Cross products of the columns give the inverse transpose times the determinant, without a
    // division that a flattened axis would break. Scaling by (2, 1, 1) gives a diagonal of (1, 2,
    // 2), which is twice the exact (0.5, 1, 1).
    return {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
}

}  // namespace

SurfacePainter::Variant::Variant(unsigned features)
    : program("surface", DefinesOf(features)),
      toClip(program.Uniform("uToClip")),
      normalToWorld(program.Uniform("uNormalToWorld")),
      color(program.Uniform("uColor")),
      coat(program.Uniform("uCoat")),
      covered(program.Uniform("uCovered")),
      unlit(program.Uniform("uUnlit")),
      tiling(program.Uniform("uTiling")),
      sheenColor(program.Uniform("uSheenColor")),
      sheenShape(program.Uniform("uSheenShape")) {}

void SurfacePainter::BeginFrame(const View& view, const Daylight& daylight) {
    _view = &view;
    _daylight = &daylight;
    // Uniforms belong to a program, so each variant needs the new frame's values. Use sends them
    // when the variant is first wanted, which spares those that the frame never draws.
    for (auto& [features, variant] : _variants) variant.knowsFrame = false;
}

void SurfacePainter::Paint(std::span<const Surface> surfaces, DrawStats& stats) {
    ForgetDeviceState();
    // The count runs on from earlier passes, so batches are measured from where this one starts.
    int flushedTriangles = stats.triangles;
    for (const Surface& surface : surfaces) {
        const unsigned features = FeaturesOf(surface);
        const Variant& variant = Use(features);
        SetMaterialUniforms(variant, *surface.material);
        if (features & kTextured) surface.material->DrawnTexture()->Bind(Texture::Wrap::Repeat);

        const bool blends = features & kBlend;
        Draw(surface, variant, _view->worldToClip, {blends, gl::State::Depth::Nearer, !blends}, stats);
        if (_flushesEarly && stats.triangles - flushedTriangles >= kTrianglesPerFlush) {
            gl::Flush();
            flushedTriangles = stats.triangles;
        }
    }
}

void SurfacePainter::PaintSilhouettes(std::span<const Surface> surfaces, DrawStats& stats) {
    ForgetDeviceState();
    for (const Surface& surface : surfaces) {
        const Variant& variant = Use(0);
        SetMaterialUniforms(variant, {.shader = Shader::Flat, .color = kSilhouetteColor});

        // Shrunk towards the eye, it covers the same pixels at a lesser depth.
        const float distance = glm::distance(_view->eye, surface.renderer->WorldBounds().Center());
        // At a distance of 9 this is 1 - 0.45 / 9 = 0.95, which brings the centre 0.45 nearer. The
        // floor of 0.5 takes over below 0.9, where the quotient would otherwise shrink the surface
        // to nothing or turn it inside out.
        const float shrink = glm::max(1 - kSilhouetteClearance / distance, 0.5f);
        // The offset keeps the eye in place under the scaling: a point p moves to eye + (p - eye)
        // * shrink, along its own line of sight.
        const Mat4 nearer = ComposeMatrix(_view->eye * (1 - shrink), kNoRotation, Vec3(shrink));
        Draw(surface, variant, _view->worldToClip * nearer, {.blends = false, .depth = gl::State::Depth::Farther},
             stats);
    }
}

void SurfacePainter::Rehearse(std::span<const Surface> surfaces) {
    std::set<std::pair<unsigned, const Texture*>> seen;
    DrawStats uncounted;
    for (Surface surface : surfaces) {
        const MeshPart triangle{surface.part->firstIndex, glm::min(surface.part->indexCount, 3u)};
        Material material = *surface.material;
        surface.part = &triangle;
        surface.material = &material;
        // A static object keeps its own shader in both rounds, so its second round finds the pair
        // already seen and paints nothing.
        for (const Shader shader : {material.shader, Shader::Highlight}) {
            if (!surface.renderer->Owner().IsStatic()) material.shader = shader;
            // Painting is what builds the variant and sends the texture, so once per pair is
            // enough.
            if (seen.emplace(FeaturesOf(surface), material.DrawnTexture()).second) Paint({&surface, 1}, uncounted);
        }
    }
}

// Sprites and the background set their own program and state between passes, so a remembered match
// could skip a call that is needed. Skinned vertices go up afresh too, as joints may have moved
// since the last frame.
void SurfacePainter::ForgetDeviceState() {
    _variantInUse = nullptr;
    _state.reset();
    _uploadedFor = nullptr;
}

const SurfacePainter::Variant& SurfacePainter::Use(unsigned features) {
    // A variant is built only when its mask is new. Map nodes stay where they are, so
    // _variantInUse survives later insertions.
    Variant& variant = _variants.try_emplace(features, features).first->second;
    if (std::exchange(_variantInUse, &variant) != &variant) variant.program.Use();
    // Comes after the program is in use, because uniforms go to the current one.
    if (!std::exchange(variant.knowsFrame, true)) SetFrameUniforms(variant.program);
    return variant;
}

void SurfacePainter::SetFrameUniforms(const gl::Program& program) const {
    const float start = _daylight->hazeStart;
    gl::SetUniform(program.Uniform("uTowardsSun"), _daylight->towardsSun);
    gl::SetUniform(program.Uniform("uTowardsEye"), _view->rotation * -kForward);
    gl::SetUniform(program.Uniform("uShade"), _daylight->shade);
    gl::SetUniform(program.Uniform("uSunlit"), _daylight->sunlit);
    gl::SetUniform(program.Uniform("uHazeColor"), _daylight->haze);
    // Scale and offset of a ramp over depth, 0 where haze starts and 1 at the far distance. With a
    // far distance of 100 and a start of 0.5 they are (0.02, -1): depth 50 gives 0 and 100 gives
    // 1. A start of 1 would divide by zero; MixDaylight caps it at 0.99.
    gl::SetUniform(program.Uniform("uHazeByDepth"), Vec2(1 / _view->camera.farClip, -start) / (1 - start));
}

void SurfacePainter::SetMaterialUniforms(const Variant& variant, const Material& material) const {
    const bool isFlat = material.IsFlat();
    const bool isCast = material.IsCast();
    gl::SetUniform(variant.color, glm::max(material.color, 0.0f));
    gl::SetUniform(variant.coat, isFlat ? Vec2(1, 0) : Vec2(material.coats || isCast, 0.3f));
    gl::SetUniform(variant.covered, material.texture && !isCast ? 0.0f : 1.0f);
    gl::SetUniform(variant.unlit, isFlat || material.unlit ? 1.0f : 0.0f);
    gl::SetUniform(variant.tiling, material.tiling);

    if (material.shader == Shader::Highlight) {
        // The fraction is taken in double before narrowing, so the pulse stays smooth however long
        // the clock has run. A phase of 0.25 gives a pulse of 1, and 0.75 gives 0.
        const auto phase = static_cast<float>(glm::fract(Time().RealSec() * kHighlightPulsesPerSec));
        const float pulse = 0.5f + 0.5f * std::sin(2 * kPi * phase);
        gl::SetUniform(variant.sheenColor, kHighlightColor);
        gl::SetUniform(variant.sheenShape, Vec3(glm::mix(0.14f, 0.42f, pulse), 0.7f, 0));
    } else if (material.gloss > 0) {
        gl::SetUniform(variant.sheenColor, glm::mix(Vec3(material.color), Vec3(1), 0.8f) * _daylight->sunlit);
        gl::SetUniform(variant.sheenShape, Vec3(0, 0.3f, 0.9f) * material.gloss);
    }
}

void SurfacePainter::Draw(const Surface& surface, const Variant& variant, const Mat4& worldToClip, gl::State state,
                          DrawStats& stats) {
    const Mat4& toWorld = surface.renderer->Owner().WorldMatrix();
    // Mirroring reverses the winding of triangles, so the other side has to be chosen. A scale of
    // (-1, 1, 1) has a negative determinant; (-1, -1, 1) is a mere rotation and has a positive
    // one.
    const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    if (!surface.material->doubleSided) state.faces = isMirrored ? gl::State::Faces::Back : gl::State::Faces::Front;
    if (std::exchange(_state, state) != state) gl::SetState(state);

    // Skinning leaves vertices in the world's space.
    gl::SetUniform(variant.toClip, surface.skinned ? worldToClip : worldToClip * toWorld);
    // NormalMatrix carries the determinant's sign, which would turn a mirrored object's normals
    // inwards; the factor of -1 turns them back.
    gl::SetUniform(variant.normalToWorld,
                   surface.skinned ? glm::mat3(1) : NormalMatrix(toWorld) * (isMirrored ? -1.0f : 1.0f));
    GeometryOf(surface).Draw(surface.part->firstIndex, surface.part->indexCount, stats);
}

// Parts of one skinned renderer share an upload as long as they follow one another. The key is the
// renderer, not the mesh, since two renderers can pose the same mesh differently.
const gl::Geometry& SurfacePainter::GeometryOf(const Surface& surface) {
    if (!surface.skinned) return surface.mesh->Upload();
    if (std::exchange(_uploadedFor, surface.renderer) != surface.renderer) {
        surface.skinned->GetJointMatrices(_joints);
        _uploaded = &surface.mesh->Upload(_joints);
    }
    return *_uploaded;
}

}  // namespace engine
