/*
 * Builds the frog diver as one finished model, with a head of its own in place of the townsfolk's
 * face and hair. MakeFrogman lays PaintFrogFace's picture on the front half of an ellipsoid, sets
 * FrogEye on both sides, then adds the clothes and flippers. The parts gather in the figure's
 * face, trim and swatches, and Finish comes last to turn them into the model.
 */
#include "people/figure/trimmings.h"
#include "people/groups.h"

namespace art::people {
namespace {

constexpr Color kGreen = Rgb(0x6cc551), kBelly = Rgb(0xf3f2bd), kFlipper = Rgb(0xffb03a), kScarf = Rgb(0xe8503f);
constexpr Vec3 kHeadRadii{0.2f, 0.135f, 0.17f};
// Both the skull and the eyes are placed from this point, so they stay together if it moves.
constexpr Vec3 kMiddle = kHeadCenter - Vec3(0, 0.025f, 0);

std::shared_ptr<const Picture> PaintFrogFace() {
    constexpr int kSizePx = 256;
    const Color ink = Rgb(0x2f5a2c);
    Painter painter(kSizePx, kSizePx, kGreen);
    painter.Translate(Vec2(kSizePx / 2.0f));
    const Path mouth = Path({-92, 8}).CurveTo({-50, 62}, {50, 62}, {92, 8});
    // The mouth curve, closed along the picture's lower edge, fills the whole chin. The ink line
    // comes after it, or the fill would cover half of its width.
    painter.Fill(Path(mouth).LineTo({128, 20}).LineTo({128, 128}).LineTo({-128, 128}).LineTo({-128, 20}), kBelly);
    painter.Stroke(mouth, ink, 6);
    for (const float side : {-1, 1}) {
        painter.Fill(Path::Ellipse({side * 94, -6}, {17, 15}), Rgb(0xff9aa2));
        painter.Fill(Path::Ellipse({side * 12, -14}, {3, 5}), ink);
    }
    return painter.ToTexture();
}

Shape FrogEye() {
    const Shape ball = Plain(Sphere(0.068f, 10, 6), kGreen) +
                       Plain(Sphere(0.055f, 10, 6).Move({0, 0, 0.024f}), kWhite) +
                       Plain(Ellipsoid({0.03f, 0.034f, 0.016f}, 8, 4).Move({-0.006f, 0, 0.068f}), kCharcoal) +
                       Plain(Sphere(0.01f, 5, 3).Move({0.004f, 0.014f, 0.079f}), kWhite);
    return ball.Move(kMiddle + Vec3(0.098f, 0.122f, 0.05f));
}

}  // namespace

Model MakeFrogman() {
    Figure figure("man-frogman_rig", Rig::Frogman, kGreen);
    // Dividing by the radii gives -1 to 1, and 0.49 keeps the result off the picture's edge: x =
    // 0.2 lands at 0.01 and x = -0.2 at 0.99. The minus sign also puts the top of the head at the
    // top of the picture.
    const auto onPicture = [](Vec3 point) { return 0.5f - 0.49f * Vec2(point / kHeadRadii); };
    const Shape head = Ellipsoid(kHeadRadii, 16, 10);
    const Shape front = head.Keep(Beyond({0, 0, 0}, {0, 0, 1})).MapUv(onPicture);
    // The whole back shares one spot, pixel (128, 26), where the picture is bare green.
    const Shape back = head.Keep(Beyond({0, 0, 0}, {0, 0, -1})).MapUv([](Vec3) { return Vec2(0.5f, 0.1f); });
    figure.faceTexture = PaintFrogFace();
    figure.face += figure.OnHead((front + back).Move(kMiddle));
    figure.trim += figure.OnHead(FrogEye().BothSides());

    const Fabric hide{kGreen, Weave::Dots, Darker(kGreen, 0.84f)};
    AddTop(figure, hide, hide, {.hemY = 0.8f, .ease = 0.018f}, kFlipper);
    figure.swatches.On(Panel::Body).Fill(Path::Ellipse(At(0, 1.04f), {0.11f, 0.22f}), kBelly);
    figure.trim += figure.OnBody(Plain(Torus(0.082f, 0.026f, 10, 5).Move({0, 1.318f, -0.008f}), kScarf) +
                                 Bow(0.09f, kScarf).Scale({1, 1.8f, 1}).Turn({-20, 180, 0}).Move({0, 1.3f, -0.125f}));
    AddTrousers(figure, hide, 0.09f, 0.006f);
    AddShoes(figure, kFlipper, Darker(kFlipper), {.size = 1.2f});
    // Drawn with the toes towards +y. The quarter turn below lays it flat with the toes forward,
    // so the longest tip, 0.23, ends at z = 0.3.
    const Outline web = {{-0.045f, 0},    {0.045f, 0},     {0.095f, 0.2f}, {0.04f, 0.17f},
                         {0.005f, 0.23f}, {-0.03f, 0.17f}, {-0.07f, 0.2f}};
    figure.trim += figure.OnBothSides(
        Plain(Extrude(web, 0.024f).Turn({90, 0, 0}).Move({kAnkle.x, 0.013f, 0.07f}), kFlipper), {"Foot"}, 0);
    return figure.Finish("man-frogman");
}

}  // namespace art::people
