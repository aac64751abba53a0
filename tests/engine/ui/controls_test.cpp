/*
 * Drives the UI controls with simulated touches, wheel, text and keys, the way a player would. An
 * event is pushed into the input and a frame is run, after which the test looks at the control or
 * at the notes its handlers left. Screen y grows downwards while positions in the canvas grow
 * upwards, so signs differ between the two.
 */
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

using enum PointerEvent::Kind;
using testing::ElementsAre;

/// One unit is one pixel, and the canvas's origin is kMiddle.
class ControlsTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{400, 225};

    ControlsTest() { _engine->Resize({800, 450}); }

    template <class T>
    Handle<T> Add(const std::string& yaml) {
        return Make(yaml, _canvas)->GetComponent<T>();
    }

    void Touch(PointerEvent::Kind kind, Vec2 point, int finger = 0) { Send(PointerEvent{kind, finger, point}); }

    // Running a frame here gives each event its own; a test that needs several in one frame pushes
    // them itself.
    void Send(InputEvent event) {
        Input().Push(std::move(event));
        RunFrames(1);
    }

    void Tap(Vec2 point) {
        Touch(Down, point);
        Touch(Up, point);
    }

    Action Note(const std::string& event) {
        return [this, event] { _notes.push_back(event); };
    }

    ObjectHandle _canvas = Make("from: Ui/Canvas");
    std::vector<std::string> _notes;
};

// A cover blocks when it lies in front, even as a button that can't be used. It lets the tap
// through when its canvas is ordered behind, when it is inactive, scaled to nothing or in a group
// that doesn't block. TapPoint must agree with what a real tap does.
TEST_F(ControlsTest, WhatLiesInFrontDecidesWhetherAButtonIsReached) {
    const auto button =
        Add<Button>("{from: Ui/Button, children: [{name: Text, components: {Text: {text: <b>Go on}}}]}");
    button->onTap.Add(Note("tap"));

    // clang-format off
    const std::pair<const char*, bool> covers[] = {
        {"{components: {Canvas: {}}, children: [{from: Ui/Dimmer}]}", false},
        {"{components: {Canvas: {order: -1}}, children: [{from: Ui/Dimmer}]}", true},
        {"{components: {Canvas: {}, Button: {}}, children: [{components: {Image: {}}}]}", true},
        {"{components: {Canvas: {}}, children: [{from: Ui/Dimmer, active: false}]}", true},
        {"{components: {Canvas: {}, CanvasGroup: {blocks: false}}, children: [{from: Ui/Dimmer}]}", true},
        {"{components: {Canvas: {}}, children: [{from: Ui/Button, components: {Button: {interactable: false}}}]}", false},
        {"{components: {Canvas: {}}, children: [{from: Ui/Panel, scale: 0}]}", true},
        {"{components: {Canvas: {}}, children: [{from: Ui/Gauge, scale: 3}]}", true},
    };
    // clang-format on
    for (const auto& [yaml, isReached] : covers) {
        const ObjectHandle cover = Make(yaml);
        _notes.clear();
        Tap(kMiddle);
        EXPECT_EQ(_notes.size(), isReached ? 1u : 0u) << yaml;
        EXPECT_EQ(TapPoint(*FindLabel("Go")).has_value(), isReached) << yaml;
        cover->DestroyNow();
    }

    button->Owner().SetLocalEuler({0, 0, 45});
    // Turned by 45 degrees, the button's long side points up and to the right. This point lies
    // about 64 pixels from the middle along it, the next one as far across it.
    EXPECT_EQ(HitTest(kMiddle + Vec2(45, -45)), ObjectHandle(button->Owner()));
    EXPECT_FALSE(HitTest(kMiddle + Vec2(45, 45)));
}

TEST_F(ControlsTest, APressEndsInOneReleaseAndTapsOnlyOverTheButton) {
    const auto button = Add<Button>("from: Ui/Button");
    button->onRelease.Add(Note("release"));
    button->onTap.Add(Note("tap"));

    Touch(Down, kMiddle);
    Touch(Up, kMiddle + Vec2(200, 0));
    Touch(Down, kMiddle);
    // Switching the button off ends the press with a release, so lifting the finger later must not
    // add another.
    button->Owner().SetActive(false);
    RunFrames(1);
    button->Owner().SetActive(true);
    Touch(Up, kMiddle);
    EXPECT_THAT(_notes, ElementsAre("release", "release"));

    Tap(kMiddle + Vec2(74, 0));
    EXPECT_THAT(_notes, ElementsAre("release", "release", "release", "tap"));
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnScreen) {
    const auto button = Add<Button>("from: Ui/Button");
    const auto other = Add<Button>("{from: Ui/Button, position: [200, 0, 0]}");
    other->onTap.Add(Note("other"));
    // The handler empties the list being run and destroys its own button. The second handler must
    // still be called, while the other button, held by finger 1, gets no tap.
    button->onTap.Add([&] {
        button->onTap.Clear();
        _canvas->DestroyNow();
    });
    button->onTap.Add(Note("second handler"));

    Touch(Down, kMiddle + Vec2(200, 0), 1);
    Tap(kMiddle);
    Touch(Up, kMiddle + Vec2(200, 0), 1);
    EXPECT_THAT(_notes, ElementsAre("second handler"));
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, AFlickWithinOneSlowFrameStillTurnsTheView) {
    const auto area = Add<DragArea>("components: {DragArea: {}}");
    Input().Push(PointerEvent{Down, 0, {100, 50}});
    Input().Push(PointerEvent{Move, 0, {300, 50}});
    // Runs the one frame that handles all three events, so the movement must count although the
    // finger is already up.
    Touch(Up, {300, 50});
    EXPECT_GT(area->Vector().x, 0);
    RunFrames(1);
    EXPECT_EQ(area->Vector(), Vec2(0));
    EXPECT_FALSE(area->IsPressed());
}

TEST_F(ControlsTest, ThreeFingersSteerLookAndTapAtOnce) {
    const auto area = Add<DragArea>("components: {DragArea: {}}");
    const auto stick = Add<Joystick>("from: Ui/Joystick");
    Add<Button>("from: Ui/Button")->onTap.Add(Note("tap"));
    stick->onRelease.Add(Note("let go"));

    const Vec2 stickCenter = stick->Layout().ScreenBounds().Center();
    Touch(Down, stickCenter, 1);
    Touch(Move, stickCenter - Vec2(0, 300), 1);
    // A finger that comes second to a held stick is ignored, and lifting it must not let the stick
    // go.
    Touch(Down, stickCenter, 3);
    Touch(Up, stickCenter, 3);

    Touch(Down, {0, 50}, 2);
    float turnedDeg = 0;
    for (float x = 100; x <= 800; x += 100) {
        Touch(Move, {x, 50}, 2);
        // Eight moves of 100 pixels cross the whole width and must add up to 270 degrees, or 33.75
        // a move.
        turnedDeg += area->Vector().x * 8 * static_cast<float>(kFrameSec);
    }
    Tap(kMiddle);
    EXPECT_NEAR(turnedDeg, 270, 1);
    EXPECT_EQ(area->Vector(), Vec2(0));
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_THAT(stick->Vector(), IsNear(Vec2(0, 1), 0.001f));

    Touch(Up, kMiddle, 1);
    EXPECT_EQ(stick->Vector(), Vec2(0));
    EXPECT_THAT(_notes, ElementsAre("tap", "let go"));
}

TEST_F(ControlsTest, AScrollViewTakesOverADragCoastsAndClips) {
    const auto view = Add<ScrollView>("from: Ui/ScrollView");
    view->Content()->SetHeight(1000);
    const auto addRow = [&](int y) {
        const ObjectHandle row = Make("from: Ui/Button", view->Content()->Owner());
        row->GetComponent<Button>()->onTap.Add(Note("tap"));
        row->SetLocalPosition({0, y, 0});
        return row;
    };
    // This row lies at the middle of the view. The next is 190 lower, at the point probed below,
    // but clipped away.
    addRow(-140);
    const ObjectHandle below = addRow(-330);
    EXPECT_FALSE(HitTest(kMiddle + Vec2(0, 190)));
    EXPECT_FALSE(TapPoint(*below));

    Touch(Down, kMiddle);
    // Three pixels are too few for a drag, so this is still a tap.
    Touch(Up, kMiddle + Vec2(0, -3));
    EXPECT_EQ(view->Offset(), 0);

    Touch(Down, kMiddle);
    // Past that threshold the view takes the press from the row, so no second tap is noted. The
    // content follows the finger by the full 60.
    for (const float y : {-20, -40, -60}) Touch(Move, kMiddle + Vec2(0, y));
    EXPECT_NEAR(view->Content()->Owner().LocalPosition().y, 60, 0.01f);
    Touch(Up, kMiddle + Vec2(0, -80));
    RunSec(3);
    EXPECT_THAT(view->Offset(), testing::AllOf(testing::Gt(150), testing::Lt(500)));
    EXPECT_TRUE(TapPoint(*below));
    EXPECT_THAT(_notes, ElementsAre("tap"));

    // Scrolls far beyond the end; the offset stops at 720 of the 1000, which leaves 280 in view.
    // Content shorter than that goes back to 0.
    Send(WheelEvent{kMiddle, -50});
    EXPECT_EQ(view->Offset(), 720);
    view->Content()->SetHeight(100);
    RunFrames(1);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(ControlsTest, ASlidersHandleStaysUnderTheFinger) {
    const auto slider = Add<Slider>("{from: Ui/Slider, components: {Slider: {max: 2}}}");
    float reported = 0;
    slider->onChange.Add([&](float value) { reported = value; });

    Touch(Down, kMiddle + Vec2(60, 0));
    EXPECT_THAT(ScreenPoint(*Find("Handle")), testing::Optional(IsNear(kMiddle + Vec2(60, 0), 0.01f)));
    // The finger is now far off the slider but still holds it, and the value stops at the maximum.
    Touch(Move, {799, 0});
    EXPECT_EQ(reported, 2);
}

TEST_F(ControlsTest, AFieldComposesCountsCharactersAndGivesTheKeyboardBack) {
    const auto field = Add<InputField>("{from: Ui/InputField, components: {InputField: {maxLength: 5}}}");
    field->onEndEdit.Add([&](const std::string& text) { _notes.push_back(text); });
    Send(TextEvent{"w"});
    Tap(kMiddle);
    ASSERT_TRUE(WantsTextInput());

    Send(TextEvent{"<b>"});
    // Text still being composed is shown but not yet part of the field's text, and backspace must
    // leave the finished text alone.
    Send(TextEvent{"あお", true});
    Send(KeyEvent{"backspace", true});
    EXPECT_EQ(field->GetText(), "<b>");
    EXPECT_THAT(VisibleTexts(), ElementsAre("<b>あお"));

    // Only two of these three characters fit beside the three of "<b>", as the limit is 5
    // characters, not bytes. Backspace then removes one whole character, which leaves "<b>青".
    Send(TextEvent{"青い空"});
    Send(KeyEvent{"backspace", true});
    Tap({5, 5});
    EXPECT_THAT(_notes, ElementsAre("<b>青"));
    EXPECT_FALSE(WantsTextInput());

    Tap(kMiddle);
    _canvas->SetActive(false);
    EXPECT_FALSE(WantsTextInput());
}

}  // namespace
}  // namespace engine::ui
