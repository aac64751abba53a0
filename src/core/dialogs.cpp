/*
 * Opens message dialogs from templates and wires their buttons. Open adds the template and writes
 * its text, and each dialog button gets an action from CloseThen, which destroys the dialog, runs
 * the caller's callback and, where asked, brings the footer banner back. ShowDialog and both forms
 * of ShowDialog2 hide that banner before opening, while ShowDialogFade leaves it alone.
 * _dialogPrefabPath is shared state that overrides the template for a single ShowDialog call.
 */
#include "core/dialogs.h"

#include <fmt/core.h>

#include "core/buttons.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/text.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "home/edit_manager.h"
#include "online/banner_manager.h"
#include "online/rewards.h"
#include "platform/links.h"
#include "player/player.h"

namespace Com {
namespace {

// Also the length of the two tables below, which are indexed by the number of buttons in use minus
// one.
constexpr int kPanelButtonCount = 4;
constexpr float kPanelButtonY = -85.42498f;

/// The distance between neighbours in a row of one to four.
constexpr float kPanelButtonPitch[kPanelButtonCount] = {0, 200, 130, 120};
// Narrower than the pitch at each count, so neighbours never touch: 200 - 170 leaves 30 between
// two buttons, 120 - 114 leaves 6 between four.
constexpr float kPanelButtonWidth[kPanelButtonCount] = {170, 170, 120, 114};

// Returns an empty handle when the template could not be added, so callers check it before they
// look for children.
ObjectHandle Open(std::string_view path, std::string_view msg) {
    const ObjectHandle dialog = AddChild(path);
    if (dialog) SetTxt("Text", Sized(25, msg), dialog);
    return dialog;
}

// In the game scene the banner comes back only while the player is dead. In the home scene it
// comes back whenever this is called.
void RestoreBanner() {
    if (!Main::_isGame || Player::_isDead) BannerManager::ShowFooterBanner();
}

/// The dialog goes first, so that the callback may open the next one.
Action CloseThen(ObjectHandle dialog, Action callBack, bool restoresBanner = true) {
    // Captures by value, because the action runs long after the function that made it has
    // returned.
    return [=] {
        dialog->DestroyNow();
        if (callBack) callBack();
        if (restoresBanner) RestoreBanner();
    };
}

// The first match wins: the one-time override, then the number of choices, then the video
// template, then Cancel. A mini dialog with three choices gives "Prefab/DialogMini3".
std::string TemplatePath(const DialogOptions& options) {
    // The exchange empties the override while reading it, so the dialog after this one gets an
    // ordinary template again.
    if (!_dialogPrefabPath.empty()) return std::exchange(_dialogPrefabPath, {});

    const std::string stem = options.isMini ? "Prefab/DialogMini" : "Prefab/Dialog";
    if (!options.callBacks.empty()) return stem + std::to_string(options.callBacks.size());
    if (options.isRewardMovieBtn) return stem + "RewardMovie";
    return options.is2Btn ? stem + "2" : stem;
}

// Hides the control picture before showing the named one. In this order a caller can name
// "controllCaptureImg" itself and still see it, as the usage guide does.
void ShowPicture(engine::SceneObject& dialog, std::string_view name) {
    Hide(dialog.FindChild("controllCaptureImg"));
    if (const ObjectHandle picture = name.empty() ? nullptr : dialog.FindChild(name)) Show(picture);
}

// Children are numbered from 1, so callBacks[0] belongs to "Btn1". Cancel runs callBack2 and,
// unlike the choices, does not bring the banner back.
void BindChoices(ObjectHandle dialog, const DialogOptions& options) {
    int number = 0;
    for (const ActionData& choice : options.callBacks) {
        Btn(dialog->FindChild("Btn" + std::to_string(++number)), CloseThen(dialog, choice._callBack));
    }
    Btn(dialog->FindChild("BtnCancel"), CloseThen(dialog, options.callBack2, false), false);
}

// The video dialog has a Cancel as well, so either flag is enough to bind it.
void BindOkAndCancel(ObjectHandle dialog, Action callBack, const DialogOptions& options) {
    const ObjectHandle ok = dialog->FindChild("BtnOK");
    if (options.isRewardMovieBtn) ShowLanguageChild(ok, "BtnMovieTxt");
    Btn(ok, CloseThen(dialog, std::move(callBack)), false);
    if (options.is2Btn || options.isRewardMovieBtn) {
        Btn(dialog->FindChild("BtnCancel"), CloseThen(dialog, options.callBack2), false);
    }
}

}  // namespace

// With numbered choices in the options, `callBack` is ignored, since BindChoices never receives
// it.
ObjectHandle ShowDialog(std::string_view msg, Action callBack, const DialogOptions& options) {
    BannerManager::HideBanner();
    const ObjectHandle dialog = Open(TemplatePath(options), msg);
    if (!dialog) return {};

    ShowPicture(*dialog, options.imgInfo);
    options.callBacks.empty() ? BindOkAndCancel(dialog, std::move(callBack), options) : BindChoices(dialog, options);
    return dialog;
}

// Wraps the list in a single callback that takes the index. A button without a callback of its own
// just closes the dialog: with three names and two callbacks, the third tap has i = 2, which fails
// the bounds check.
void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames, std::vector<Action> callBacks) {
    ShowDialog2(msg, btnNames, [callBacks = std::move(callBacks)](int i) {
        if (i < std::ssize(callBacks) && callBacks[i]) callBacks[i]();
    });
}

// The template holds four buttons. The first ones are filled from btnNames and the rest destroyed,
// and names beyond the fourth are dropped.
void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames,
                 std::function<void(int)> callBack_Hikisuu) {
    BannerManager::HideBanner();
    const ObjectHandle dialog = Open("Prefab/DialogPanelOnly", msg);
    if (!dialog) return;

    const int count = std::min(static_cast<int>(btnNames.size()), kPanelButtonCount);
    for (int i = 0; i < kPanelButtonCount; ++i) {
        const ObjectHandle button = dialog->FindChild("Btn" + std::to_string(i + 1));
        // Must come before the table lookups below: with no names count is 0, and count - 1 would
        // index in front of the tables.
        if (i >= count) {
            button->DestroyNow();
            continue;
        }
        SetTxt("Text", btnNames[i], button);
        const auto rect = button->GetComponent<ui::Rect>();
        rect->SetSize({kPanelButtonWidth[count - 1], rect->Size().y});
        // Centres the row on x = 0. Three buttons land on -130, 0 and 130, two on -100 and 100.
        // The cast comes before the division, as whole numbers would lose the half steps of an
        // even count.
        PosXY(button, static_cast<float>(2 * i + 1 - count) / 2 * kPanelButtonPitch[count - 1], kPanelButtonY);
        const Action onTap = [=] {
            if (callBack_Hikisuu) callBack_Hikisuu(i);
        };
        Btn(button, CloseThen(dialog, onTap), false);
    }
}

// The end of the fade-out and a tap anywhere on the dialog share one close action, so the callback
// runs the same way for both.
void ShowDialogFade(std::string_view msg, Action callBack, const FadeDialogOptions& options) {
    constexpr float kFadeSec = 1;
    const ObjectHandle dialog = Open("Prefab/DialogFade", msg);
    if (!dialog) return;

    const Action close = CloseThen(dialog, std::move(callBack), false);
    const auto group = dialog->GetComponentInChildren<ui::CanvasGroup>();
    // Set before the first tween, so that the notice does not show at the template's own alpha.
    group->SetAlpha(0);
    ui::TweenAlpha(group, 1, kFadeSec);
    // Set up together with the fade-in, so showSec counts from the opening and includes it: with
    // 5, the notice starts to fade at 5 seconds and is gone at 6.
    ui::TweenAlpha(group, 0, kFadeSec, options.showSec).OnComplete(close);
    Btn(dialog, close, false);

    const auto base = dialog->FindChild("Base")->GetComponent<ui::Image>();
    if (options.color) base->SetColor(*options.color);
    if (!options.size) return;

    // The text keeps its margin, so that it wraps inside the smaller base.
    const auto text = dialog->FindChild("Text")->GetComponent<ui::Text>();
    // Measured before either size changes. A base of 400x200 around a text of 360x160 gives 40x40,
    // so a requested 300x120 leaves the text 260x80.
    const Vec2 margin = base->Layout().Size() - text->Layout().Size();
    text->Layout().SetSize(*options.size - margin);
    base->Layout().SetSize(*options.size);
}

void ShowCoinError(std::int64_t coin) {
    const std::string text = fmt::format(
        "<color=#222222><size=25>{}<color=#000000>{}</color>{}</size></color><size=20>\n\n{}</size>",
        Tr("Coin is not enough ", "コインが "), AddComma(coin), Tr("..", "枚 足りません。。"),
        Tr("You can get coin quest clear and CM movie etc.", "※コインはクエストクリアや\n動画視聴などで貯められます"));
    // Both flags are set, but isRewardMovieBtn picks the template. OK leads to the reward offer,
    // and Cancel only closes.
    ShowDialog(text, [] { ShowRewardBanner(); }, {.is2Btn = true, .isRewardMovieBtn = true});
}

// Only asks. Nothing is charged here, so taking the coins is up to `callBack`.
void ShowDialogUnlock(std::string_view name, int price, Action callBack) {
    const std::string coins = AddComma(price);
    const std::string text = Tr(fmt::format("Do you want to unlock {} with {} coins?", name, coins),
                                fmt::format("{}を{}コインでアンロックしますか？", name, coins));
    ShowDialog(Sized(22, text), std::move(callBack), {.is2Btn = true});
}

void ShowDialogUnlockComp(std::string_view name) {
    AddAnimeTxt(Sized(
        22, Tr(White("Unlocked") + "\n" + Yellow(name), Yellow(std::string(name) + White("をアンロックしました！")))));
    // The label is missing outside the edit screen, hence the check.
    if (EditManager::_TxtName) EditManager::_TxtName->SetText("");
}

// The button component is added when missing, so plain texts and images can be links too. An empty
// handle is ignored.
void Link(ObjectHandle m, std::string url) {
    if (m) m->GetOrAddComponent<ui::Button>()->onTap.Add([url = std::move(url)] { platform::Links().Open(url); });
}

}  // namespace Com
