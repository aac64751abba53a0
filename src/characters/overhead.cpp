/*
 * Builds the speech bubble, name label and gauge of a character from prefabs, and moves the
 * bubble's text to a character's place on the screen. The builders return empty handles when their
 * prefab cannot be made, but rely on the names of most objects inside it, so those have to change
 * in both places. BasicEvent stands apart and passes a renderer's visibility changes on to two
 * callbacks.
 */
#include "characters/overhead.h"

#include "core/objects.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Com {
namespace {

constexpr float kBubbleHeight = 28;
constexpr int kCharactersPerStretch = 7;
constexpr float kStretch = 0.25f;
constexpr float kGaugeY = 80;
constexpr float kNameFontSize = 15;

/// Below the HUD and every panel.
constexpr int kNameSortOrder = -20;

}  // namespace

ObjectHandle InitFukidasi(std::string_view msg, ObjectHandle parent) {
    const ObjectHandle bubble = AddChild("Prefab/Fukidasi", parent);
    const ObjectHandle pos = bubble ? bubble->FindChild("Pos") : nullptr;
    if (!pos) return {};
    UpdateFukidasiSize(msg, pos->FindChild("Panel"));
    pos->FindChild("Text")->GetComponent<ui::Text>()->SetText(msg);
    return pos;
}

void UpdateFukidasiSize(std::string_view msg, ObjectHandle panel) {
    if (!panel) return;
    const int length = CharacterCount(msg);
    // Up to 7 characters keep the height of 28. Beyond that, each full 7 adds a quarter: 8
    // characters give 1 stretch and 35, 14 give 2 and 42. Without the test, exactly 7 would
    // already count as a stretch.
    const int stretches = length <= kCharactersPerStretch ? 0 : length / kCharactersPerStretch;

    // The panel and the text fill their parent. Scaling the panel instead would stretch its round corners.
    panel->Parent()->GetComponent<ui::Rect>()->SetHeight(kBubbleHeight *
                                                         (1 + kStretch * static_cast<float>(stretches)));
}

Handle<ui::Text> InitFoverName(std::string_view name, ObjectHandle parent, Color outlineColor) {
    const ObjectHandle canvas = AddChild("Prefab/Text", parent, "TextFoverNameCanvas");
    if (!canvas) return {};
    canvas->GetComponent<ui::Canvas>()->SetSortOrder(kNameSortOrder);

    const auto label = canvas->FindChild("TextName")->GetComponent<ui::Text>();
    label->SetAlignment(ui::Text::kCentered);
    label->SetFontSize(kNameFontSize);
    label->SetOutlineColor(outlineColor);
    label->SetText(name);
    return label;
}

ObjectHandle AddGauge(std::string_view name) { return AddChild("Prefab/Gauge", {}, name); }

Gauge InitGauge(std::string_view name, ObjectHandle parent, int x) {
    const ObjectHandle gauge = AddGauge(name);
    if (!gauge) return {};
    gauge->SetParent(parent, false);

    const ObjectHandle bar = gauge->FindChild("Slider");
    // Added to the place the prefab gives the bar, so `x` and kGaugeY are offsets.
    bar->SetLocalPosition(bar->LocalPosition() + Vec3(x, kGaugeY, 0));
    const auto slider = bar->GetComponent<ui::Slider>();
    slider->SetValue(1);
    return {slider, bar->FindChild("Text")->GetComponent<ui::Text>()};
}

void ShowFukidasi(ObjectHandle m) {
    const auto rect = engine::FindComponent<ui::Rect>("FukidasiText");
    if (!rect || !m) return;
    // The offset follows the world's axes, so it does not swing round when the character turns.
    const Vec3 point = engine::MainCamera()->WorldToScreen(m->Position() + Vec3(1, 1.8f, 0));
    // The y axis is flipped here: on a screen 1080 high, 800 becomes 280.
    rect->SetScreenPosition({point.x, static_cast<float>(engine::ScreenSize().y) - point.y});
}

}  // namespace Com

void BasicEvent::OnCreate() {
    const auto renderer = Owner().GetComponent<engine::Renderer>();
    if (!renderer) return;
    // The renderer holds the listener, which may outlive this component, hence the handle and the
    // test.
    renderer->AddVisibilityListener([self = Handle<BasicEvent>(this)](bool isVisible) {
        if (!self) return;
        // Looked up at each change, so the callbacks may be set after creation. The copy keeps the
        // function alive even if it replaces the field while running.
        const Action callback = isVisible ? self->_callBack_OnBecameVisible : self->_callBack_OnBecameInvisible;
        if (callback) callback();
    });
}
