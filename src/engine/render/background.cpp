/*
 * Paints what lies behind the scene: a picture, or a sky made of a coloured dome, stars, an orb
 * and clouds. The sky's parts queue sprites as directions from the eye, and a flush then draws the
 * queue with one shape and one matrix, so a part must be flushed before the next needs another
 * shape. As they share one depth, the order of the flushes decides what covers what. Nothing is
 * kept between frames: the random sources restart from fixed seeds, and movement comes from the
 * game clock alone.
 */
#include "engine/render/background.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Just inside the far plane at 1, so that rounding does not clip the sky away.
constexpr float kFarthestDepth = 0.9999995f;
constexpr int kDomeSegments = 16;
constexpr float kDomeRingsDeg[] = {0, 3, 7, 12, 18, 26, 38, 56, 90};
constexpr Color kStarColor = Rgb(0xfff6d8);
constexpr int kCloudCount = 22;
constexpr double kCloudDriftDegPerSec = 0.12;

Quat Towards(float headingDeg, float elevationDeg) { return FromEuler({-elevationDeg, headingDeg, 0}); }

/// Takes directions, and puts them behind everything.
Mat4 DirectionToClip(const View& view) {
    Mat4 matrix = view.worldToClip;
    // Without its translation the matrix ignores where the eye is, so the sky does not shift as
    // the camera moves.
    matrix[3] = Vec4(0);
    // Clip z becomes w times the constant, and the division by w then leaves the same depth in
    // every direction.
    for (int column = 0; column < 3; ++column) matrix[column].z = matrix[column].w * kFarthestDepth;
    return matrix;
}

void AddDome(const Atmosphere& atmosphere, SpriteBatch& sprites) {
    const auto corner = [&](int segment, float elevationDeg) {
        // Changes fastest near the horizon, where the rings are closest together: 0 at 0 degrees,
        // 0.63 at 19 and 0.99 at 90.
        const float blueness = 1 - std::exp(-elevationDeg / 19);
        // The remainder turns segment 16 back into 0, so the last quad ends on exactly the corners
        // the first began with.
        return SpriteBatch::Corner{Towards(360.0f * (segment % kDomeSegments) / kDomeSegments, elevationDeg) * kForward,
                                   glm::mix(atmosphere.horizonColor, atmosphere.zenithColor, blueness)};
    };
    for (std::size_t ring = 1; ring < std::size(kDomeRingsDeg); ++ring) {
        const float low = kDomeRingsDeg[ring - 1], high = kDomeRingsDeg[ring];
        for (int i = 0; i < kDomeSegments; ++i)
            sprites.Add({corner(i, low), corner(i, high), corner(i + 1, high), corner(i + 1, low)});
    }
}

/// The low ones are the far ones: small, faint and slow.
void AddClouds(const Atmosphere& atmosphere, SpriteBatch& sprites) {
    constexpr double kGoldenAngleDeg = 137.508;
    RandomSource sameEveryFrame(7);
    for (int i = 0; i < kCloudCount; ++i) {
        const float nearness = static_cast<float>(i) / kCloudCount;
        const double headingDeg = i * kGoldenAngleDeg + Time().GameSec() * kCloudDriftDegPerSec * (0.5 + nearness);
        // Wrapped while still a double, so that a long game time does not cost the float its fine
        // steps and make the drift jerky. The elevation runs from 5 to about 40 degrees.
        const Quat facing =
            Towards(static_cast<float>(std::fmod(headingDeg, 360)), 5 + 14 * nearness + 24 * nearness * nearness);
        const float halfHeight = glm::mix(0.035f, 0.09f, nearness) * sameEveryFrame.Float(0.8f, 1.2f);
        const float halfWidth = halfHeight * sameEveryFrame.Float(2.2f, 2.9f);
        sprites.Add(facing * kForward, facing * kRight * halfWidth, facing * kUp * halfHeight,
                    atmosphere.cloudColor * glm::min(0.6f + nearness, 0.97f), sameEveryFrame.Float(-1, 1));
    }
}

void AddSquare(SpriteBatch& sprites, Quat facing, float halfSize, Color color) {
    sprites.Add(facing * kForward, facing * kRight * halfSize, facing * kUp * halfSize, color);
}

/// They twinkle, and fade into the haze near the horizon.
void AddStars(const Atmosphere& atmosphere, SpriteBatch& sprites) {
    // The draws must keep their number and order: one more per star would rearrange those that
    // follow.
    RandomSource sameEveryFrame(11);
    for (int i = 0; i < atmosphere.starCount; ++i) {
        // Even heights, not even angles, spread the stars evenly over the sphere. A height of 0.5
        // becomes 30 degrees.
        const float height = sameEveryFrame.Float(0.05f, 1);
        const Quat facing = Towards(sameEveryFrame.Float(0, 360), glm::degrees(std::asin(height)));
        // The fourth power keeps bright stars rare: a draw of 0.5 gives only 0.06.
        const float brilliance = std::pow(sameEveryFrame.Float(0, 1), 4.0f);
        const auto twinkle = static_cast<float>(0.8 + 0.2 * std::sin(2.3 * Time().GameSec() + i));
        AddSquare(sprites, facing * AngleAxis(static_cast<float>(i), kForward), glm::mix(0.004f, 0.013f, brilliance),
                  kStarColor * twinkle * glm::smoothstep(0.0f, 0.25f, height));
    }
}

void DrawOrb(const Atmosphere& atmosphere, Vec3 towardsSun, const Mat4& toClip, SpriteBatch& sprites,
             DrawStats& stats) {
    // Only the heading follows the sun. The elevation is the atmosphere's own, so the orb can
    // stand lower or higher than the light.
    const Quat facing = Towards(glm::degrees(std::atan2(towardsSun.x, towardsSun.z)), atmosphere.orbElevationDeg);
    for (const float haloSize : {0.3f, 0.17f, 0.1f}) AddSquare(sprites, facing, haloSize, atmosphere.orbColor * 0.13f);
    sprites.Flush(SpriteBatch::Shape::Shadow, toClip, stats);

    // Laid on twice, the soft disc gets a firm edge.
    for (int layer = 0; layer < 2; ++layer) AddSquare(sprites, facing, 0.062f, atmosphere.orbColor);
    sprites.Flush(SpriteBatch::Shape::Puff, toClip, stats);
}

void DrawBackdrop(const Texture& picture, SpriteBatch& sprites, DrawStats& stats) {
    const Vec2 fit = Vec2(picture.Size()) / Vec2(ScreenSize());
    // A picture 1000 pixels square on a screen of 2000 by 1000 has a fit of (0.5, 1) and a cover
    // of (1, 2): it fills the width, and half of its height falls outside.
    const Vec2 cover = fit / glm::min(fit.x, fit.y);
    picture.Bind();
    sprites.Add(kForward * kFarthestDepth, kRight * cover.x, kUp * cover.y, kWhite);
    sprites.Flush(SpriteBatch::Shape::Picture, Mat4(1), stats);
}

}  // namespace

void DrawBackground(const View& view, const Atmosphere& atmosphere, Vec3 towardsSun, SpriteBatch& sprites,
                    DrawStats& stats) {
    if (view.camera.backdrop) return DrawBackdrop(*view.camera.backdrop, sprites, stats);
    if (view.camera.background != Camera::Background::Sky) return;

    const Mat4 toClip = DirectionToClip(view);
    AddDome(atmosphere, sprites);
    sprites.Flush(SpriteBatch::Shape::Plain, toClip, stats);
    AddStars(atmosphere, sprites);
    sprites.Flush(SpriteBatch::Shape::Star, toClip, stats);
    if (atmosphere.orbColor.a > 0) DrawOrb(atmosphere, towardsSun, toClip, sprites, stats);
    AddClouds(atmosphere, sprites);
    sprites.Flush(SpriteBatch::Shape::Cloud, toClip, stats);
}

}  // namespace engine
