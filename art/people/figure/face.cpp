/*
 * Paints a face for given features and an expression, and builds the skull that wears it, with
 * ears and a neck. Painting is done in millimetres from the head's centre, and the skull's front
 * takes its uv by looking straight along z at the same size, so painted features land where they
 * were measured. The painter works from back to front: shading, both sides, nose, mouth, then
 * whatever the features add. Changing the picture's size in millimetres therefore moves both
 * halves of the work together.
 */
#include "people/figure/face.h"

namespace art::people {
namespace {

using Eye = Expression::Eye;
using Mouth = Expression::Mouth;

constexpr int kPictureSizePx = 256;
constexpr float kPictureSizeMm = 320;
constexpr Vec2 kEyeCenter{73, 42};
constexpr Vec2 kMouthCenter{0, 106};
constexpr Color kInk = Rgb(0x3d2a35), kLip = Rgb(0x944440), kThroat = Rgb(0x9c3a48), kTongue = Rgb(0xf48a8f);

Color WithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }

void PaintIris(Painter& painter, const Features& features, Vec2 radii, float outward) {
    const Vec2 center(-3, 2);
    const Color light = glm::mix(features.iris, Color(1), 0.5f), dark = Darker(features.iris, 0.38f);
    // Four layers, each over the last: a dark disc that remains as a rim 2.2 mm wide, the iris
    // fading from dark at the top, a light pool below, and the pupil.
    painter.Fill(Path::Ellipse(center, radii), dark);
    painter.Fill(Path::Ellipse(center, radii - 2.2f),
                 Paint::Linear({0, -radii.y * 0.7f}, dark, {0, 14}, features.iris));
    painter.Fill(Path::Ellipse(center + Vec2(0, radii.y * 0.55f), radii * Vec2(0.6f, 0.3f)), WithAlpha(light, 0.85f));
    painter.Fill(Path::Ellipse(center - Vec2(0, 2), radii * 0.44f), Darker(features.iris, 0.22f));

    // Both eyes catch the light on the same side.
    const Vec2 towardsLight = radii * Vec2(-0.4f * outward, -0.42f);
    // PaintSide has already mirrored x by `outward`, so multiplying by it again cancels the
    // mirroring. For -1 the offset is +0.4 of the radius here and -0.4 on the picture, the same as
    // for the other eye.
    painter.Fill(Path::Ellipse(center + towardsLight, radii * Vec2(0.36f, 0.29f)), Color(1));
    painter.Fill(Path::Circle(center - towardsLight * 1.05f, radii.x * 0.15f), Color(1));
}

/// The origin is the eye's centre, with x towards its outer corner.
void PaintOpenEye(Painter& painter, const Features& features, Eye eye, float outward) {
    const float width = features.eyeRadii.x, height = features.eyeRadii.y;
    // These are heights of control points, and a cubic curve gets only about three quarters of the
    // way to them. With a height of 39 and no slant, 1.3 puts them at -50.7 and the lid's middle
    // near -38. Narrowed eyes have a lower lid line, and the drop presses its inner end down
    // further.
    const float top = -height * (eye == Eye::Narrowed ? 0.72f : 1.3f), innerDrop = eye == Eye::Narrowed ? 18 : 0;
    const Vec2 inner(-width, -2), outer(width + 3, -features.eyeSlant);
    const Vec2 innerArch(-width * 0.8f, top + innerDrop), outerArch(width * 0.75f, top - features.eyeSlant);
    const Path lid = Path(inner).CurveTo(innerArch, outerArch, outer);
    const Path white = Path(lid).CurveTo({width, height * 1.3f}, {-width, height * 1.3f}, inner);

    painter.Save();
    // The iris is nearly as tall as the eye, so the white's outline has to cut it. The clip is
    // lifted again before the lashes, which reach outside that outline.
    painter.ClipTo(white);
    painter.Fill(white, Paint::Linear({0, -height}, Rgb(0xc9c6e0), {0, -4}, Color(1)));
    PaintIris(painter, features, Vec2(width * 0.76f, height * 0.95f) * (eye == Eye::Staring ? 0.66f : 1), outward);
    painter.Restore();

    const float weight = features.longLashes ? 13 : 9;
    const Vec2 flick = outer + (features.longLashes ? Vec2(8, 1) : Vec2(3, 1));
    // The lash line runs along the lid to the flick and returns through control points raised by
    // `weight`, so it is thick in the middle and tapers to the inner corner.
    painter.Fill(Path(lid).LineTo(flick).CurveTo(outerArch + Vec2(9, -weight), innerArch - Vec2(3, weight), inner),
                 kInk);
    painter.Stroke(lid, kInk, 3);
    painter.Stroke(Path(outer).CurveTo(outer + Vec2(0, 10), outer + Vec2(-5, 18)), kInk, 2.5f);
    painter.Stroke(Path({-12, height * 0.97f}).CurveTo({2, height * 1.05f}, {16, height * 0.9f}), WithAlpha(kLip, 0.8f),
                   2);
    if (features.longLashes) {
        const Vec2 root(width * 0.72f, top * 0.52f - features.eyeSlant);
        painter.Fill(Path(root).LineTo(root + Vec2(19, -9)).LineTo(root + Vec2(7, 10)), kInk);
    }
}

void PaintEye(Painter& painter, const Features& features, Eye eye, float outward) {
    if (eye != Eye::Asleep && eye != Eye::Beaming) return PaintOpenEye(painter, features, eye, outward);
    // With y pointing down, a positive bow makes the closed lid sag in sleep and a negative one
    // arches it into a happy curve.
    const float width = features.eyeRadii.x * 0.9f, bow = eye == Eye::Asleep ? 34 : -26;
    painter.Stroke(Path({-width, 10}).CurveTo({0, bow}, {width, 10}), kInk, 6.5f);
    if (features.longLashes) painter.Stroke(Path::Polyline({{width - 3, 8}, {width + 8, 3}}), kInk, 4);
}

void PaintSide(Painter& painter, const Features& features, const Expression& expression, float outward) {
    const Color rose = Rgb(0xff7d8c);
    painter.Save();
    // One set of drawing code serves both sides: after this scale, x grows away from the nose on
    // either of them. An `outward` of -1 is the figure's right eye, on the left of the picture.
    painter.Scale({outward, 1});
    painter.Translate(kEyeCenter);

    painter.Save();
    painter.Translate({22, 52});
    // Squashes the circle together with its gradient, so the blush fades out evenly along an oval.
    painter.Scale({1, 0.6f});
    painter.Fill(Path::Circle({0, 0}, 36),
                 Paint::Radial({0, 0}, WithAlpha(rose, expression.blush * 1.5f), 36, WithAlpha(rose, 0)));
    // The second condition does not change inside the loop. It leaves out all three strokes unless
    // the blush is above 0.5, so the default of 0.35 gives only the soft patch.
    for (int i = -1; i <= 1 && expression.blush > 0.5f; ++i) {
        painter.Stroke(Path::Polyline({{i * 11 + 3, -10}, {i * 11 - 3, 10}}), Rgb(0xe8566c), 2.5f);
    }
    painter.Restore();

    PaintEye(painter, features, outward < 0 ? expression.rightEye : expression.leftEye, outward);
    // The inner end moves by the whole tilt and the outer end by half of it the other way. A tilt
    // of 10 lifts the inner end by 10 mm and lowers the outer one by 5.
    const float browY = -features.eyeRadii.y - 19, tilt = expression.browTilt;
    painter.Stroke(Path({-26, browY - tilt}).CurveTo({0, browY - 9 + std::abs(tilt) / 2}, {28, browY + 2 + tilt / 2}),
                   features.brow, features.browWidth);
    if (expression.tears) {
        painter.Fill(Path({28, 22}).CurveTo({52, 62}, {8, 62}, {28, 22}), Rgb(0x9fdcff));
        painter.Fill(Path::Circle({27, 44}, 2.5f), Color(1));
    }
    painter.Restore();
}

void PaintOpenMouth(Painter& painter, const Path& outline) {
    painter.Save();
    painter.ClipTo(outline);
    painter.Fill(outline, kThroat);
    painter.Fill(Path::Ellipse({0, 16}, {15, 12}), kTongue);
    // The outline is stroked after the clip is lifted, or the outer half of the line would be cut
    // away.
    painter.Restore();
    painter.Stroke(outline, kLip, 2);
}

void PaintMouth(Painter& painter, Mouth mouth) {
    const auto line = [&](const Path& path) { painter.Stroke(path, kLip, 4.8f); };
    switch (mouth) {
        case Mouth::Level: return line(Path({-9, 1}).CurveTo({0, 3}, {9, 1}));
        case Mouth::Smile: return line(Path({-17, -3}).CurveTo({-9, 9}, {9, 9}, {17, -3}));
        case Mouth::Frown: return line(Path({-13, 7}).CurveTo({0, -6}, {13, 7}));
        case Mouth::Wobble:
            return line(Path({-15, 2}).CurveTo({-8, -5}, {-3, 9}, {0, 2}).CurveTo({3, -5}, {8, 9}, {15, 1}));
        case Mouth::Gasp: return PaintOpenMouth(painter, Path::Ellipse({0, 5}, {10, 13}));
        case Mouth::Laugh:
            return PaintOpenMouth(painter,
                                  Path({-20, -7}).CurveTo({-18, 29}, {18, 29}, {20, -7}).CurveTo({0, -3}, {-20, -7}));
        case Mouth::Shout:
            return PaintOpenMouth(painter, Path({-18, 14}).CurveTo({-14, -14}, {14, -14}, {18, 14}).Close());
    }
}

/// Round above and full in the cheeks, with a small chin. Angles are radians from the front and from the crown.
Vec3 SkullPoint(float azimuth, float polar) {
    const float up = std::cos(polar), forward = std::cos(azimuth);
    // Above the middle this is an ellipsoid. Below it the girth holds out longer: at `up` = -0.5
    // it is about 0.91, where a sine would give 0.87. That fills the cheeks and still closes to a
    // point at the bottom.
    const float girth = up >= 0 ? std::max(0.0f, std::sin(polar)) : std::pow(1 - std::pow(-up, 2.5f), 0.47f);
    // The fourth power keeps the push forward near the very bottom: 40 mm at `up` = -1, but only
    // 2.5 mm at -0.5.
    const float chin = up < 0 ? 0.04f * up * up * up * up : 0;
    return kHeadCenter + Vec3(-0.166f * girth * std::sin(azimuth), up * (up > 0 ? 0.14f : 0.153f),
                              (forward > 0 ? 0.155f : 0.13f) * girth * forward + chin);
}

Shape Skull() {
    const auto half = [](float middle, int columns) {
        return Grid(columns, 9, [=](float across, float down) {
            // The power crowds the rows towards the chin. Of nine, the first spans about 0.17 of
            // the way from crown to base and the last 0.09.
            return SkullPoint(middle + (across - 0.5f) * kPi, std::pow(down, 0.8f) * kPi);
        });
    };
    const float size = kPictureSizeMm / 1000;
    const auto onPicture = [&](Vec3 point) {
        // The skull's half width of 166 mm exceeds the picture's 160, so the outermost points need
        // the clamp.
        return glm::clamp(0.5f - Vec2(point - kHeadCenter) / size, 0.01f, 0.99f);
    };
    // Looking along z would paint a second face on the back. The back takes a single point
    // instead, about 154 mm to the side and 64 mm below the centre, where the shading, eyes and
    // blush do not reach. It needs fewer columns, as it has no features to carry.
    Shape skull = half(0, 10).MapUv(onPicture) + half(kPi, 4).MapUv([](Vec3) { return Vec2(0.02f, 0.7f); });

    // The face is lit as if flatter than it is, so that the edge of the shade does not cut across the eyes.
    for (Vertex& vertex : skull.vertices) {
        // The normals depend on position alone, so the front and back halves agree where they
        // meet. The bend towards up and forward fades to nothing behind z = -0.4, which leaves the
        // back of the head round.
        const Vec3 round = glm::normalize(vertex.position - kHeadCenter);
        vertex.normal = glm::normalize(round + Vec3(0, 0.5f, 0.6f) * glm::smoothstep(-0.4f, 0.5f, round.z));
    }
    return Weld(skull);
}

}  // namespace

Picture PaintFace(const Features& features, const Expression& expression) {
    Painter painter(kPictureSizePx, kPictureSizePx, features.skin);
    painter.Translate(Vec2(kPictureSizePx / 2.0f));
    painter.Scale(Vec2(kPictureSizePx / kPictureSizeMm));
    const Color shade = features.skin * Color(0.93f, 0.8f, 0.8f, 1);
    // The rectangle ends at y = 10, just where the gradient has become plain skin, so its lower
    // edge does not show.
    painter.Fill(Path::Rect(Vec2(-kPictureSizeMm / 2), {kPictureSizeMm, kPictureSizeMm / 2 + 10}),
                 Paint::Linear({0, -45}, shade, {0, 10}, features.skin));

    for (const float outward : {-1, 1}) PaintSide(painter, features, expression, outward);
    painter.Fill(Path::Ellipse({0, 80}, {3.5f, 2.5f}), shade * Color(0.95f, 0.9f, 0.88f, 1));
    painter.Save();
    painter.Translate(kMouthCenter);
    PaintMouth(painter, expression.mouth);
    painter.Restore();
    if (features.adorn) features.adorn(painter);
    return painter.ToPicture();
}

// The skull has the face material to itself. Ears and neck are flat trim in the skin colour, which
// is also the picture's ground, so they match it. The neck goes on without OnHead's enlargement
// and blends between two bones, so that it bends when the head turns.
void AddHead(Figure& figure, const Features& features) {
    const Shape ear =
        Ellipsoid({0.016f, 0.03f, 0.022f}, 5, 3).Turn({0, -25, -10}).Move(kHeadCenter + Vec3(0.167f, -0.04f, 0));
    const Shape neck = Rod({0, 1.29f, -0.008f}, {0, 1.38f, -0.008f}, 0.04f, 8);
    figure.faceTexture = std::make_shared<Picture>(PaintFace(features));
    figure.face += figure.OnHead(Skull());
    figure.trim += figure.OnHead(Plain(ear.BothSides(), features.skin));
    figure.trim += figure.OnChain(Plain(neck, features.skin), {"Spine2", "Neck"}, 0.03f);
}

}  // namespace art::people
