/*
 * Takes the player from the start button to the loading of the game. ShowGameLoadBanner puts up
 * the waiting view and sets two timers, one that requests the video and one that offers a "NEXT"
 * button. Whichever of the two gets through first calls LoadGameScene, whose latch
 * `Com::_isLoadStart` turns the other into a no-op. Init clears that latch at the next visit.
 */
#include "home/game_start.h"

#include <fmt/core.h>

#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "home/edit_manager.h"
#include "home/mode_panel.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "platform/save_store.h"

namespace EditManager {
namespace {

constexpr float kVideoNoticeSec = 1;
constexpr float kNextButtonDelaySec = 4;
constexpr float kNextButtonScale = 1.2f;

/// Timers and the video's reward outlive the scene. This makes `step` do nothing once this visit's load has begun, be
/// it still under way or long over.
Action WhileWaiting(Action step) {
    // The root is captured when the step is wrapped. A timer left from an earlier visit therefore
    // tests its own old root, not the present one, and stays quiet even though Init has cleared
    // `_isLoadStart` again.
    return [visit = Main::_EditRoot, step = std::move(step)] {
        if (visit && !Com::_isLoadStart) step();
    };
}

/// Returns how long the video should wait for the notice to be read.
float AnnounceVideoIfNew() {
    constexpr std::string_view kShownKey = "isEndPreGameCMInfo";
    platform::SaveStore& store = platform::Store();
    // While `inGameDate` is 0 the notice appears at each start. Later it appears only if it was
    // never marked as shown.
    if (Com::LoadLocalInt("inGameDate") > 0 && store.GetBool(kShownKey)) return 0;

    store.SetBool(kShownKey, true);
    store.Flush();
    Com::AddAnimeTxt(White(Sized(25, Tr("After CM, game start!", "CM後にゲーム開始！"))));
    return kVideoNoticeSec;
}

void LoadUnderBanner() {
    LoadGameScene();
    BannerManager::ShowFooterBanner();
}

void RequestVideo() {
    Com::HideBanner();
    // Without ads there is nothing to wait for. The load sets `_isLoadStart`, so the pending
    // OfferNext does nothing.
    if (Com::isRemoveAds()) {
        LoadGameScene();
    } else {
        // The number passed to the callback is not used: the video's end merely starts the load,
        // unless "NEXT" has done so already.
        BannerManager::ShowRewardVideo([load = WhileWaiting(LoadUnderBanner)](double) { load(); });
    }
}

// Runs after ShowWaitingView has hidden the panel's own buttons, so this new one is not hidden
// with them. Emptying the info line removes its "Please wait...".
void OfferNext() {
    const ObjectHandle button = Com::AddChild("Prefab/Btn", _CanvasDifficulty, "LoadSkipBtn");
    Com::Hide(button->FindChild("Lock"));
    Com::SetTxt("Text", "NEXT", button);
    Com::XY2(button, 0, 0);
    Com::SC(button, kNextButtonScale);
    Com::SetTxt("InfoDifficulty", "", _CanvasDifficulty);
    Com::Btn(button, [button] {
        Com::Hide(button);
        LoadUnderBanner();
    });
}

void ShowQualityHint() {
    const Localized hint{
        "If it freezes after loading, please set the gear setting button on the upper left → lighten the "
        "quality.\n\nNowQuality : {} (Max3)",
        "ロード後にもし落ちる場合は、左上の歯車ボタンの設定→画質を軽くしてみてください。\n\n現在の画質 : {} (最大3)"};
    // The text is picked by language at run time, so fmt cannot check it while compiling and needs
    // `fmt::runtime`. Both texts must keep exactly one `{}` for the quality.
    Com::ShowDialog(fmt::format(fmt::runtime(hint.Get()), Com::LoadLocalInt("quality")), ShowGameLoadBanner);
}

}  // namespace

void InitBtn() {
    Com::Btn(_Btns->FindChild("BtnStart"), [] {
        if (Com::LoadLocalInt("inGameDate") > 0) {
            ShowGameLoadBanner();
        } else {
            ShowQualityHint();
        }
    });
}

void ShowGameLoadBanner() {
    const float delaySec = AnnounceVideoIfNew();
    ShowWaitingView();
    Com::SetTimeout(WhileWaiting(RequestVideo), delaySec);
    // Counted from the request for the video. With the notice, the video is requested after 1 s
    // and "NEXT" comes after 5 s; without it, after 0 s and 4 s.
    Com::SetTimeout(WhileWaiting(OfferNext), delaySec + kNextButtonDelaySec);
}

void LoadGameScene() {
    // Tested and set before anything else, since the video's end and a press of "NEXT" can both
    // arrive.
    if (Com::_isLoadStart) return;
    Com::_isLoadStart = true;
    Sound::StopBGM();
    Sound::SndSE("SE_dodon");

    Com::Hide(Main::_EditRoot->FindChild("BorderCanvas"));
    Com::Hide(_Btns);
    // The usage picture is shown until `toukouCount` rises above 0.
    Com::SetActive(Com::_LoadPanel->FindChild("LoadingUsageCapture"), Com::LoadLocalInt("toukouCount") <= 0);
    Com::ShowLoading();
    if (Com::_chara) Com::_chara->DestroyNow();

    const Handle<ui::Text> progress = Com::_LoadPanel->FindChild("Text")->GetComponent<ui::Text>();
    progress->SetText("");
    Main::_Main->LoadGame(progress, "");
    // Clears notices still on screen, such as the one from AnnounceVideoIfNew.
    Com::RemoveAllAnimeTxt();
}

}  // namespace EditManager
