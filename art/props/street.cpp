/*
 * Builds the street furniture, boxes and posters, much of whose detail is painted rather than
 * modelled. The helpers at the top draw pictures in pixels, with y running downwards, and the
 * recipes lay them on quads just in front of a solid body. Where FitBox is called partway through,
 * whatever is added after it has no collision. The recipe then ends by choosing how the prop
 * behaves: loose, steady or fixed in place.
 */
#include "props/recipes.h"

namespace art::props {
namespace {

Picture DrinksDisplay() {
    constexpr Color kDrinks[] = {kOrange, kGreen, kPurple, kBlue, kYellow, kPink, kRed};
    Painter painter(240, 240, Rgb(0xeaf7ff));
    for (int row = 0; row < 3; ++row) {
        // Its top is at 62 in each 80-pixel row, exactly where the 50-pixel drinks that start at
        // 12 end.
        painter.Fill(Path::Rect({0, 62 + row * 80}, {240, 18}), kSteel);
        for (int column = 0; column < 6; ++column) {
            const Vec2 corner(10 + column * 38, 12 + row * 80);
            // Drawn before the body, which then covers its lower part.
            painter.Fill(Path::Rect(corner + Vec2(3, -3), {22, 8}, 2), kSteel);
            // Moving on three colours a row keeps the same colour from lining up: the rows start
            // with orange, blue and red.
            painter.Fill(Path::Rect(corner, {28, 50}, 5), kDrinks[(row * 3 + column) % std::size(kDrinks)]);
            painter.Fill(Path::Circle(corner + Vec2(14, 25), 9), kWhite);
            painter.Fill(Path::Rect(corner + Vec2(3, 55), {22, 8}, 4), Rgb(0x66f08a));
        }
    }
    return painter.ToPicture();
}

Picture Notices() {
    struct Notice {
        Vec2 center;
        float tiltDeg;
        Color paper;
        const char* heading;
    };
    constexpr Notice kNotices[] = {{{70, 120}, -4, kWhite, "今日のミッション"},
                                   {{192, 112}, 2, kYellow, "TODAY"},
                                   {{314, 124}, 5, kBlush, "MISSION"}};
    Painter painter(384, 240, kChalkboard);
    for (const Notice& notice : kNotices) {
        // Without this pair of Save and Restore, each notice's shift and tilt would add to the one
        // before. Between them, coordinates are measured from the notice's centre.
        painter.Save();
        painter.Translate(notice.center);
        painter.Rotate(notice.tiltDeg);
        painter.Fill(Path::Rect({-54, -84}, {108, 168}, 3), notice.paper);
        painter.Text(notice.heading, {0, -56}, {.size = 20, .color = kRed, .maxWidth = 98});
        painter.Fill(Path::Star({0, -12}, 26, 12), kOrange);
        // The lines get shorter down the page: the right end is at 40 for y = 30 and at 8 for y =
        // 62.
        for (const float y : {30.0f, 46.0f, 62.0f}) painter.Stroke(Path::Polyline({{-40, y}, {70 - y, y}}), kSlate, 4);
        painter.Fill(Path::Circle({0, -78}, 6), kBlue);
        painter.Restore();
    }
    return painter.ToPicture();
}

/// A hand with as many `fingers` stretched out: rock, scissors or paper.
Picture HandSign(int fingers, Color ground) {
    constexpr Color kSkin = Rgb(0xffdcb4);
    Painter painter(128, 128, ground);
    painter.Fill(Path::Circle({64, 64}, 58), kWhite);
    // The whole hand is drawn in ink first and then again in skin, 6 pixels thinner. That leaves a
    // 3-pixel outline round the hand as a whole, with no lines where palm and fingers overlap.
    for (const auto& [color, rim] : {std::pair{kInk, 6.0f}, std::pair{kSkin, 0.0f}}) {
        painter.Stroke(Path::Polyline({{58, 80}, {70, 80}}), color, 44 + rim);
        // There are four fingers here and the thumb is drawn separately, so a count of 5 means
        // these four and the thumb stretched out.
        for (int i = 0; i < 4; ++i) {
            const Vec2 knuckle(44 + i * 13.5f, 66);
            // Two fingers spread as a V, leaning by -9 and 9 pixels; otherwise the four fan out
            // evenly from -10.5 to 10.5. Folded fingers ignore the lean and become short stubs.
            const float lean = (i - (fingers == 2 ? 0.5f : 1.5f)) * (fingers == 2 ? 18 : 7);
            painter.Stroke(Path::Polyline({knuckle, knuckle + (i < fingers ? Vec2(lean, -40) : Vec2(0, -12))}), color,
                           11 + rim);
        }
        painter.Stroke(Path::Polyline({{44, 88}, fingers == 5 ? Vec2(22, 68) : Vec2(34, 74)}), color, 12 + rim);
    }
    return painter.ToPicture();
}

}  // namespace

void VendingMachine(Prop& prop) {
    prop.Add(Slab({-0.58f, 0.06f, -0.4f}, {0.58f, 1.95f, 0.4f}, 0.06f).Paint(kRed) +
             BoxBetween({-0.52f, 0, -0.34f}, {0.52f, 0.08f, 0.34f}).Paint(kInk));
    prop.FitBox();
    prop.Add(Box({1, 0.92f, 0.03f}).Move({0, 1.22f, 0.4f}).Paint(kWhite));
    // Unlit, so the display stays bright at night.
    prop.AddPrinted(Quad({0.94f, 0.86f}).Move({0, 1.22f, 0.42f}), DrinksDisplay(), false);
    prop.Add(RoundedBox({0.7f, 0.2f, 0.06f}, 0.03f).Move({0.1f, 0.28f, 0.4f}).Paint(kInk));
    prop.Add(Box({0.18f, 0.24f, 0.04f}).Move({-0.38f, 0.58f, 0.4f}).Paint(kSteel) +
             Box({0.02f, 0.09f, 0.05f}).Move({-0.38f, 0.6f, 0.4f}).Paint(kInk));
    prop.AddSign("JUICE ジュース", {0.96f, 0.17f}, kRed, kWhite, [](const Shape& sign) {
        // Front and flanks go into one mesh and so share a single picture. The flank copies are
        // enlarged and turned to run vertically.
        return sign.Move({0, 1.79f, 0.408f}) + OnFlanks(sign.Scale(1.6f).Turn({0, 0, 90}), 0.588f, 1.05f, 0);
    });
    prop.MakeSteady(8);
}

void PostBox(Prop& prop) {
    prop.Add(Cylinder(0.34f, 0.14f, 8).Paint(kStone));
    prop.Add(
        Lathe(
            {{0.29f, 0.14f}, {0.25f, 0.26f}, {0.25f, 1.22f}, {0.31f, 1.25f}, {0.31f, 1.31f}, {0.2f, 1.41f}, {0, 1.45f}},
            14)
            .Paint(kRed));
    prop.Add(Box({0.28f, 0.06f, 0.12f}).Move({0, 1.06f, 0.2f}).Paint(kInk) +
             RoundedBox({0.36f, 0.04f, 0.2f}, 0.02f).Turn({15, 0, 0}).Move({0, 1.12f, 0.24f}).Paint(kRed));
    prop.Add(Box({0.3f, 0.32f, 0.1f}).Move({0, 0.72f, 0.21f}).Paint(kWhite));
    // Two lines of text need a plate of their own, as AddSign sets just one.
    Painter plate(96, 96, kWhite);
    plate.Text("〒", {48, 32}, {.size = 52, .color = kRed});
    plate.Text("POST", {48, 76}, {.size = 28, .color = kRed});
    prop.AddPrinted(Quad(Vec2(0.28f)).Move({0, 0.72f, 0.266f}), plate.ToPicture());
    prop.FitBox();
    prop.MakeFixture();
}

void NoticeBoard(Prop& prop) {
    prop.Add((BoxBetween({0.82f, 0, -0.05f}, {0.92f, 2.05f, 0.05f}).BothSides() +
              BoxBetween({-0.85f, 0.7f, -0.03f}, {0.85f, 2.03f, 0.03f}))
                 .Paint(kOak));
    // Comes before the little roof, so the box stops at the top of the posts.
    prop.FitBox();
    prop.Add(Profile({{-0.22f, 2.03f}, {0.26f, 2.03f}, {0, 2.2f}}, 2.05f).Paint(kBrick));
    prop.AddPrinted(Quad({1.58f, 0.99f}).Move({0, 1.26f, 0.04f}), Notices());
    prop.AddSign("掲示板 NOTICES", {1.3f, 0.2f}, kCream, kWalnut, [](const Shape& sign) {
        return sign.Move({0, 1.89f, 0.04f});
    });
    prop.MakeFixture();
}

void HandGameBox(Prop& prop) {
    prop.Add(Slab({-0.55f, 0, -0.55f}, {0.55f, 1.25f, 0.55f}, 0.08f, 2).Paint(kYellow));
    prop.FitBox();
    const Shape face = Quad(Vec2(0.8f)).Move({0, 0.54f, 0.56f});
    // Scissors go on the front and back, rock on the +x side and paper on the -x side.
    prop.AddPrinted(face.Around(2), HandSign(2, kYellow));
    prop.AddPrinted(face.Turn({0, 90, 0}), HandSign(0, kYellow));
    prop.AddPrinted(face.Turn({0, -90, 0}), HandSign(5, kYellow));
    prop.AddSign("じゃんけん", {0.86f, 0.19f}, kRed, kWhite, [](const Shape& sign) {
        return sign.Move({0, 1.06f, 0.56f}).Around(4);
    });
    // Added after FitBox, so the ornament on top has no collision.
    prop.Add(Lathe({{0, 1.25f}, {0.22f, 1.5f}, {0.13f, 1.6f}, {0, 1.6f}}, 6).Flat().Paint(kSky));
    prop.MakeFixture();
}

// It stands off its origin so that it sits squarely on a head when the game uses it as a hat.
void RoadCone(Prop& prop) {
    // Each Mark repaints what lies above its height, so the later orange covers the upper white
    // and leaves a white band from 0.26 to 0.42.
    const Shape cone =
        Cone(0.17f, 0.62f, 10, 0.03f).Paint(Rgb(0xff6a30)).Mark(Above(0.26f), kWhite).Mark(Above(0.42f), Rgb(0xff6a30));
    prop.Add((cone + Extrude(RoundedRectangle(Vec2(0.44f), 0.06f, 1), 0.04f).Turn({90, 0, 0}).Paint(Rgb(0xe8551f)))
                 .Move({-0.06f, 0.14f, 0.21f}));
    // Fitted after the move, so the collider shares the cone's offset from the origin.
    prop.FitBox();
    prop.MakeLoose(0.6f);
}

void CardboardBox(Prop& prop) {
    constexpr float kHalf = 0.48f, kHeight = 0.93f;
    constexpr Color kCard = Rgb(0xd9ac72);
    const Shape shell =
        (Quad({kHalf * 2, kHeight}).Move({0, kHeight / 2, kHalf}).Around(4) + Quad(Vec2(kHalf * 2)).Turn({90, 0, 0}))
            .Paint(kCard);
    // The walls are single sheets seen from one side, so a slightly smaller copy facing inwards
    // makes the inside. The lift of 0.009 keeps its floor clear of the outer one and its rim just
    // under the top: 0.93 * 0.99 + 0.009 = 0.9297.
    prop.Add(shell + shell.Scale({0.98f, 0.99f, 0.98f}).Move({0, 0.009f, 0}).InsideOut().Paint(kOak));
    prop.FitBox();
    // Modelled with the hinge at the origin, so the 18-degree droop turns about the box's rim.
    // Coming after FitBox, the flaps don't widen the collider.
    prop.Add(BoxBetween({-kHalf, -0.005f, 0}, {kHalf, 0.005f, 0.2f})
                 .Turn({18, 0, 0})
                 .Move({0, kHeight, kHalf - 0.01f})
                 .Around(4)
                 .Paint(kCard));
    prop.Add(Box({0.14f, 0.2f, kHalf * 2 + 0.01f}).Move({0, 0.095f, 0}).Paint(kSand));
    // The ground is the card's own colour, so the edges of the print don't show on the box.
    Painter print(128, 96, kCard);
    print.Fill(Path::Circle({64, 36}, 26), kOrange);
    print.Fill(Path::Ellipse({74, 12}, {13, 6}), kLeaf);
    print.Text("みかん", {64, 78}, {.size = 28, .color = kWalnut});
    prop.AddPrinted(Quad({0.72f, 0.54f}).Move({0, 0.52f, kHalf + 0.006f}).Around(4), print.ToPicture());
    prop.MakeLoose(1);
}

void Poster(Prop& prop, std::string_view svg, std::string_view title) {
    // In the same proportion as the 1.2 by 1.65 quad below, so the drawing isn't stretched; change
    // both together.
    constexpr Vec2 kPixels{256, 352};
    Painter painter(kPixels.x, kPixels.y);
    painter.Draw(RenderSvg(svg), {0, 0}, kPixels);
    // Drawn after the picture so that it lies on top, with a dark outline to keep white letters
    // legible on light drawings.
    painter.Text(title, {128, 318},
                 {.size = 38, .color = Color(1), .maxWidth = 232, .outlineWidth = 5, .outlineColor = Rgb(0x282828)});
    prop.Add(Box({1.3f, 1.75f, 0.08f}).Move({0, 0.3f, 0}).Paint(kWhite));
    // The board's face is at z = 0.04, so the print sits 0.01 in front of it.
    prop.AddPrinted(Quad({1.2f, 1.65f}).Move({0, 0.3f, 0.05f}), painter.ToPicture(), false);
    prop.FitBox();
    prop.MakeFixture();
}

}  // namespace art::props
