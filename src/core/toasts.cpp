#include "core/toasts.h"

#include <algorithm>

#include "core/hub.h"
#include "core/objects.h"
#include "core/scroll.h"
#include "core/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace Com {
namespace {

constexpr float kSpacingSec = 2;
constexpr float kFadeInSec = 0.5f;
constexpr float kFadeOutSec = 1;
constexpr float kStartAlpha = 0.5f;
constexpr float kFontSize = 22;
constexpr float kStartY = 120;
constexpr float kDriftPerSec = 20;
constexpr float kHeaderBottomY = 172;
constexpr float kGap = 3;
constexpr Vec2 kBackingPadding{28, 10};

/// More would cover the avatar.
constexpr std::size_t kMaxShown = 3;
constexpr float kLongestWaitSec = 12;  ///< About three toasts' lives.
constexpr float kRetrySec = 0.2f;

std::vector<ObjectHandle> _AddAnimeTxtArray;
float _lastAnimeTxtTime = -kSpacingSec;

/// Drifts a part of a toast down while it fades in and out, and returns the last fade. In real time, or a toast raised
/// behind a pause would hang there until the game went on.
Tween Float(Handle<ui::Graphic> part, float startY, const ToastOptions& options) {
    const float lifeSec = std::max(options.lifeSec, kFadeInSec + kFadeOutSec);
    part->SetAlpha(kStartAlpha);
    part->Layout().SetAnchoredPosition({0, startY});
    ui::TweenAnchoredPosition(part->Layout(), {0, startY - kDriftPerSec * lifeSec}, lifeSec)
        .SetEase(engine::Ease::Linear)
        .UseRealTime();
    ui::TweenAlpha(part, options.alpha, kFadeInSec).UseRealTime();
    return ui::TweenAlpha(part, 0, kFadeOutSec, lifeSec - kFadeOutSec).UseRealTime();
}

/// Where a toast of that height can start without covering another: in the usual place or a little above it, or else
/// below those in its way. All drift at one speed, so they never meet later.
float FreeStartY(float height) {
    std::vector<std::pair<float, float>> taken;  // Top and bottom.
    for (const ObjectHandle toast : _AddAnimeTxtArray) {
        const auto rect = toast->FindChild("Backing")->GetComponent<ui::Rect>();
        const float reach = (rect->Size().y + height) / 2 + kGap;
        taken.emplace_back(rect->AnchoredPosition().y + reach, rect->AnchoredPosition().y - reach);
    }
    if (taken.empty()) return kStartY;
    std::ranges::sort(taken, std::greater());

    float y = std::max(kStartY, taken.front().first);
    if (y == kStartY || y + height / 2 <= kHeaderBottomY) return y;
    y = kStartY;
    for (const auto& [top, bottom] : taken) {
        if (y < top && y > bottom) y = bottom;
    }
    return y;
}

void ShowToast(const std::string& msg, const ToastOptions& options) {
    if (_isCameraMode) return;
    const ObjectHandle toast = AddChild(options.isMostFront ? "Prefab/TextMostFront" : "Prefab/Text");
    if (!toast) return;

    const auto label = toast->FindChild("TextName")->GetComponent<ui::Text>();
    label->SetFontSize(kFontSize);
    label->SetText(msg);
    label->SetColor(engine::kBlack);
    if (options.txtW > 0) label->Layout().SetSize(Vec2(options.txtW));
    if (options.outlineWidth0 >= 0) label->SetOutlineWidth(options.outlineWidth0);

    const auto backing = toast->FindChild("Backing")->GetComponent<ui::Image>();
    const float textWidth = std::min(label->PreferredSize().x, label->Layout().Size().x);
    backing->Layout().SetSize(Vec2(textWidth, label->WrappedHeight()) + kBackingPadding);
    backing->Owner().SetActive(true);

    const float startY = FreeStartY(backing->Layout().Size().y);
    _AddAnimeTxtArray.push_back(toast);
    Float(backing, startY, options);
    Float(label, startY, options).OnComplete([toast] { toast->Destroy(); });
}

/// A list fills the screen, and news of the game behind it would cover its rows.
bool IsListOpen() { return Scroll::_prebScroll && Scroll::_prebScroll->IsActiveInHierarchy(); }

/// Waits for a place among the toasts on the screen, but not until its news is stale. Behind a list the news keeps.
void ShowWhenThereIsRoom(const std::string& msg, const ToastOptions& options, float patienceSec) {
    std::erase_if(_AddAnimeTxtArray, [](ObjectHandle shown) { return !shown; });
    const bool isHeld = options.canWait && IsListOpen();
    if (!isHeld && (_AddAnimeTxtArray.size() < kMaxShown || patienceSec <= 0)) return ShowToast(msg, options);
    const float patienceLeft = isHeld ? patienceSec : patienceSec - kRetrySec;
    SetTimeout([=] { ShowWhenThereIsRoom(msg, options, patienceLeft); }, kRetrySec);
}

}  // namespace

void AddAnimeTxt(std::string msg, ToastOptions options) {
    const float sinceLastSec = GameTime() - _lastAnimeTxtTime;
    _lastAnimeTxtTime = GameTime();
    const float patienceSec = options.canWait ? kLongestWaitSec : 0;
    SetTimeout([=, msg = std::move(msg)] { ShowWhenThereIsRoom(msg, options, patienceSec); },
               kSpacingSec - sinceLastSec);
}

void RemoveAllAnimeTxt() {
    for (const ObjectHandle toast : std::exchange(_AddAnimeTxtArray, {})) {
        if (toast) toast->DestroyNow();
    }
}

}  // namespace Com
