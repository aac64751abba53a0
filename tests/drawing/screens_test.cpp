/*
 * Draws small scenes on a canvas and judges the finished image by single pixels and by counts of
 * one colour. The tests build their objects from YAML beneath the shared canvas, call DrawFrame
 * and compare. Positions in the YAML are in canvas units with y upwards, those in the image are
 * pixels with y downwards.
 */
#include "drawing/drawing_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);
constexpr Color kBlue = Rgb(0x0000ff);

/// A white canvas with 1.6 pixels to the unit and its origin at (640, 360).
class ScreensTest : public DrawingTest {
protected:
    ObjectHandle _canvas = Make("components: {Canvas: {}, Image: {}}");
};

TEST_F(ScreensTest, JapaneseRichTextHasItsShapesColoursAndOutline) {
    // The size tag is left open, so it holds to the end: the square is 50 units or 80 pixels wide
    // and starts at 320, after two letters of 160.
    Make(R"(components: {Text: {text: "<color=#FF0000>一</color>十<size=50>■", size: 100, color: "#00ff00",
                                 outline: 0.1, outlineColor: "#0000ff", align: left}})",
         _canvas);
    const Image frame = DrawFrame();

    // Each full-size letter is 160 pixels wide: one has a level stroke only, and the other an upright one too.
    EXPECT_THAT(frame.At({80, 360}), IsNear(kRed, 0.05f));
    EXPECT_THAT(frame.At({80, 310}), IsNear(kWhite, 0.05f));
    EXPECT_THAT(frame.At({240, 310}), IsNear(kGreen, 0.05f));
    EXPECT_THAT(CountPixels(frame, kBlue, {80, 0}, {81, 720}), AllOf(Gt(12), Lt(18))) << "8 above and 8 below";
    EXPECT_THAT(CountPixels(frame, kGreen, {320, 0}, {1280, 720}), AllOf(Gt(45 * 45), Lt(80 * 80)));
}

TEST_F(ScreensTest, AButtonIsRoundedAndSinksWhileHeld) {
    Make(R"({from: Ui/Button, components: {Image: {fill: "#ff0000", fillBottom: "#ff0000", border: 0, shadow: 0}}})",
         _canvas);
    const Image resting = DrawFrame();
    EXPECT_THAT(resting.At({523, 360}), IsNear(kRed, 0.02f));
    EXPECT_THAT(resting.At({523, 325}), IsNear(kWhite, 0.02f)) << "the corner";
    // White and red both have a red channel of 1, so a value below 0.9 means a darker shade.
    EXPECT_LT(resting.At({640, 395}).r, 0.9f) << "the lip";

    Input().Push(PointerEvent{PointerEvent::Kind::Down, 0, {640, 360}});
    const Image held = DrawFrame();
    EXPECT_THAT(held.At({523, 360}), IsNear(kWhite, 0.02f));
    EXPECT_LT(held.At({640, 360}).r, 0.9f);
}

TEST_F(ScreensTest, BatchingKeepsTheOrderAndTheClip) {
    // The three squares cover x 480 to 800, 560 to 720 and 600 to 680. Only the outer two are
    // rounded: drawing those together would hide blue under green at 640, or green under red at
    // 700.
    Make(R"(children:
      - components: {Rect: {size: 200}, Image: {fill: "#ff0000", radius: 5}}
      - components: {Rect: {size: 100}, Image: {fill: "#00ff00"}}
      - components: {Rect: {size: 50}, Image: {fill: "#0000ff", radius: 5}}
      - components: {Rect: {size: 50, at: [200, 100]}, Clip: {}}
        children: [{components: {Rect: {size: 999}, Image: {fill: "#000000"}}}]
    )",
         _canvas);
    const Image frame = DrawFrame();
    EXPECT_THAT(frame.At({640, 360}), IsNear(kBlue, 0.02f));
    EXPECT_THAT(frame.At({700, 360}), IsNear(kGreen, 0.02f));
    // The clip's centre is at 640 + 200 * 1.6 = 960 and 360 - 100 * 1.6 = 200. Its 50 units are 80
    // pixels, to which the far larger child is cut.
    EXPECT_THAT(frame.At({960, 200}), IsNear(kBlack, 0.02f));
    EXPECT_EQ(CountPixels(frame, kBlack, {0, 0}, frame.size), 80 * 80);
}

TEST_F(ScreensTest, LettersAreStillDrawnAfterMoreThanTheAtlasHolds) {
    const auto label = Make("components: {Text: {color: [0, 0, 0]}}", _canvas)->GetComponent<ui::Text>();
    std::u32string page(400, U' ');
    // Four pages of 400 letters, with no letter on two of them.
    for (char32_t next = U'一'; next < U'一' + 1600;) {
        for (char32_t& character : page) character = next++;
        label->SetText(ui::EncodeUtf8(page));
        DrawFrame();
    }
    // This letter comes 1345 places after the first one, so the last page has already drawn it.
    label->SetText("<size=100>十");
    EXPECT_THAT(DrawFrame().At({640, 310}), IsNear(kBlack, 0.05f));
}

}  // namespace
}  // namespace engine
