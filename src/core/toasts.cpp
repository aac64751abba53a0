#include "core/toasts.h"

#include <algorithm>

#include "core/hub.h"
#include "core/objects.h"
#include "core/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace Com {
namespace {

constexpr float kSpacingSec = 2;
constexpr float kLifeSec = 4;
constexpr float kShowUpSec = 0.01f;
constexpr float kShowUpAlpha = 0.5f;
constexpr float kFadeInSec = 0.5f;
constexpr float kFadeOutSec = 1;
constexpr float kFontSize = 22;
constexpr float kStartY = 120;
constexpr float kEndY = 40;
constexpr Vec2 kBackingPadding{28, 10};

std::vector<ObjectHandle> _AddAnimeTxtArray;
float _lastAnimeTxtTime = -kSpacingSec;

/// Sinks a part of a toast while it fades in and out, and returns the last fade. In real time, or a toast raised behind
/// a pause would hang there until the game went on.
Tween Float(Handle<ui::Graphic> part, float alpha) {
    // Unseen in its first frame, then half shown, then on to its own opacity.
    part->SetAlpha(0);
    SetTimeout(
        [part, alpha] {
            part->SetAlpha(kShowUpAlpha);
            ui::TweenAlpha(part, alpha, kFadeInSec - kShowUpSec).UseRealTime();
        },
        kShowUpSec)
        .BindTo(part);
    part->Layout().SetAnchoredPosition({0, kStartY});
    ui::TweenAnchoredPosition(part->Layout(), {0, kEndY}, kLifeSec).SetEase(engine::Ease::Linear).UseRealTime();
    return ui::TweenAlpha(part, 0, kFadeOutSec, kLifeSec - kFadeOutSec).UseRealTime();
}

void ShowToast(const std::string& msg, const ToastOptions& options) {
    if (_isCameraMode) return;
    const ObjectHandle toast = AddChild(options.isMostFront ? "Prefab/TextMostFront" : "Prefab/Text");
    if (!toast) return;
    _AddAnimeTxtArray.push_back(toast);

    const auto label = toast->FindChild("TextName")->GetComponent<ui::Text>();
    label->SetFontSize(kFontSize);
    label->SetText(msg);
    label->SetColor(engine::kBlack);
    if (options.txtW > 0) label->Layout().SetSize(Vec2(options.txtW));
    if (options.outlineWidth0 >= 0) label->SetOutlineWidth(options.outlineWidth0);

    const auto backing = toast->FindChild("Backing")->GetComponent<ui::Image>();
    const float textWidth = std::min(label->PreferredSize().x, label->Layout().Size().x);
    backing->Layout().SetSize(Vec2(textWidth, label->WrappedHeight()) + kBackingPadding);
    // A toast with nothing to read, such as the name of no place, is an empty line: no backing either.
    backing->Owner().SetActive(textWidth > 0);

    Float(backing, options.alpha);
    Float(label, options.alpha).OnComplete([toast] {
        std::erase(_AddAnimeTxtArray, toast);
        toast->Destroy();
    });
}

}  // namespace

void AddAnimeTxt(std::string msg, ToastOptions options) {
    const float sinceLastSec = GameTime() - _lastAnimeTxtTime;
    _lastAnimeTxtTime = GameTime();
    SetTimeout([msg = std::move(msg), options] { ShowToast(msg, options); }, kSpacingSec - sinceLastSec);
}

void RemoveAllAnimeTxt() {
    for (const ObjectHandle toast : std::exchange(_AddAnimeTxtArray, {})) {
        if (toast) toast->DestroyNow();
    }
}

}  // namespace Com
