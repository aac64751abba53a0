/*
 * Checks where rects land on the screen, how tweens of one property meet, and how a canvas follows
 * a figure in the world. Each test builds its scene from text, then changes the window, the time
 * or the figure and reads back the result. Canvas units grow upwards, pixels of the screen
 * downwards.
 */
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "engine/ui/tweens.h"

namespace engine::ui {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AnchorsFollowTheWindow) {
    Make(R"(
      components: {Canvas: {}}
      children:
        - {name: Corner, components: {Rect: {size: [40, 20], anchor: top-right, at: [-30, -20]}}}
        - name: Bar
          components: {Rect: {size: [0, 50], anchor: bottom-edge, pivot: bottom, margin: [100, 0, 20, 0]}}
          children: [{name: End, components: {Rect: {size: 10, anchor: left, pivot: left}}}]
    )");
    struct Case {
        glm::ivec2 window;
        const char* name;
        Box pixels;
    };
    // The scale is the lesser of width / 800 and height / 450. At 1600 by 1200 it is 2, so
    // Corner's middle lies 60 pixels left of the window's corner and 40 below it, at (1540, 40).
    const Case cases[] = {
        {{800, 450}, "Corner", {{750, 10}, {790, 30}}},     {{800, 450}, "Bar", {{100, 400}, {780, 450}}},
        {{1000, 450}, "Corner", {{950, 10}, {990, 30}}},    {{1000, 450}, "End", {{100, 420}, {110, 430}}},
        {{1600, 1200}, "Corner", {{1500, 20}, {1580, 60}}}, {{1600, 1200}, "Bar", {{200, 1100}, {1560, 1200}}},
    };
    for (const auto& [window, name, pixels] : cases) {
        _engine->Resize(window);
        const Box bounds = FindComponent<Rect>(name)->ScreenBounds();
        EXPECT_THAT(Vec4(bounds.min, bounds.max), IsNear(Vec4(pixels.min, pixels.max), 0.01f)) << name << window.x;
    }
}

TEST_F(LayoutTest, AnchoredAndLocalPositionAreOnePlace) {
    const ObjectHandle canvas = Make("components: {Canvas: {}}");
    const ObjectHandle object = Make("components: {Rect: {size: 10, anchor: top}}", canvas);
    const Handle<Rect> rect = object->GetComponent<Rect>();

    object->SetLocalPosition({5, 200, 0});
    EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vec2(5, -25), 0.01f));

    // Both tweens move one place, so the later must take over. The top anchor is 225 units above
    // the middle: 225 - 100 leaves y at 125, and x no longer heads for 300.
    TweenLocalPosition(object, {300, 0, 0}, 2);
    TweenAnchoredPosition(rect, {0, -100}, 0.5f);
    RunSec(1);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vec3(0, 125, 0), 0.01f));

    rect->SetScreenPosition({100, 50});
    EXPECT_THAT(rect->ScreenBounds().Center(), IsNear(Vec2(100, 50), 0.01f));
}

TEST_F(LayoutTest, ADelayedFadeOutLeavesTheFadeInAlone) {
    const auto group = Make("components: {CanvasGroup: {alpha: 0}}")->GetComponent<CanvasGroup>();
    TweenAlpha(group, 1, 1);
    // The last argument is a delay: this fade runs from second 2 to 3, and making it must not stop
    // the one before.
    TweenAlpha(group, 0, 1, 2);
    RunSec(1.5);
    EXPECT_EQ(group->Alpha(), 1);
    RunSec(2);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(LayoutTest, AFollowingCanvasHangsOverItsFigureAndHidesBehindTheCamera) {
    Make("components: {Camera: {fieldOfView: 90}}");
    const ObjectHandle figure = Make("{position: [0, 0, 4], rotation: [0, 70, 0], scale: 3}");
    const ObjectHandle canvas = Make("components: {Canvas: {follow: [0, 2, 0]}}", figure);
    const ObjectHandle label = Make("components: {Rect: {size: [100, 20]}, Text: {text: Aoi}}", canvas);
    // At depth 4 the view reaches 4 units up, or 360 pixels, so 2 units are 180. The figure's
    // scale must not count, as 6 units would be off the screen.
    EXPECT_THAT(ScreenPoint(*label), testing::Optional(IsNear(Vec2(640, 180), 0.5f)));

    figure->SetPosition({0, 0, -4});
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST_F(LayoutTest, AFollowingCanvasKeepsItsSideroomWhileItsFigureIsInView) {
    Make("components: {Camera: {fieldOfView: 90}}");
    const ObjectHandle figure = Make("{position: [0, 0, 4]}");
    const ObjectHandle canvas = Make("components: {Canvas: {}}", figure);
    canvas->GetComponent<Canvas>()->Follow(figure, {0, 2, 0}, {}, 100);
    const ObjectHandle label = Make("components: {Rect: {size: [200, 20]}, Text: {text: Hello}}", canvas);

    // 90 pixels for each unit aside, and a sideroom of 160 pixels. A figure out of view leaves a sliver of its label in
    // view, whose middle is 40 pixels from the side.
    constexpr std::pair<float, float> kCases[] = {{0, 640}, {2, 820}, {6, 1120}, {-6, 160}, {8, 1240}, {-8, 40}};
    // At 6 aside the label would be at 640 + 540 = 1180, and is held at 1280 - 160 = 1120. At 8
    // the figure is at 1360, out of view, and the label is let go: of its span from 1200 to 1520,
    // the part seen has its middle at 1240.
    for (const auto& [aside, x] : kCases) {
        figure->SetPosition({aside, 0, 4});
        EXPECT_THAT(ScreenPoint(*label), testing::Optional(IsNear(Vec2(x, 180), 0.5f))) << aside;
    }
}

}  // namespace
}  // namespace engine::ui
