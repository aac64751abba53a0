/*
 * Takes the player from a running game back to the home screen, either after a game over with
 * GoHome or by choice with Retire. Both mark the load as started, show a loading screen with a
 * random hint and call LoadEdit, with a full-screen ad before it when the last one is long enough
 * ago. Retire asks first, and holds _isUI until the question is settled.
 */
#include "game/way_home.h"

#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/quest_notices.h"
#include "game/snack_time.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "player/player.h"

namespace Btn {
namespace {

/// Long enough for the loading screen to be drawn.
constexpr float kLoadDelaySec = 0.017f;

// clang-format off
constexpr Localized kHints[] = {
    {"Find various animals and complete the quest!", "いろんな動物をさがして、クエストをクリアしよう！"},
    {"Let's correct coins and use various characters!", "コインを貯めて色んなキャラを使ってみよう！"},
    {"Let's fusion with animals and classmates!", "動物やクラスメートと合体してみよう！"},
    {"Let's wear various costumes!", "いろんな衣装を着てみよう！"},
    {"You can get coins by quest clearing and watching videos!", "クエストクリアや動画視聴でコインがもらえるよ！"},
    {"You will receive an animal login bonuce once a day! !", "1日1回どうぶつログボがもらえるよ！！"},
};
// clang-format on

void ShowLoadingGameToEdit() {
    // Stops the repeating quest notices that Init started.
    GameManager::EndIntervalQuestNotice();
    Com::Show(GameManager::_GameOverLoading);
    Com::SetTxt("Tips", Tr("Hint:", "ヒント：") + RandomOf(kHints).Get());
}

// Strictly more than the gap: 60 seconds after the last ad is still too early, 61 is enough.
bool IsAdDue() { return BannerManager::GetLastInterstitialDiffSec() > GameManager::kMinAdGapSec; }

void LoadHomeSoon() {
    // LoadEdit is deferred because GoHome puts up the loading screen only after calling this.
    GameManager::After(kLoadDelaySec, [] {
        ++Com::_phase;
        Main::_Main->LoadEdit();
    });
}

void FinishRetiring() {
    Com::AddLocal("retire");
    ShowLoadingGameToEdit();
    Main::_Main->LoadEdit();
    GameManager::_isUI = false;
}

void ConfirmRetiring() {
    Com::_isLoadStart = true;
    Com::HideBanner();
    Sound::SndBGM("BGM_gameover");
    // Without an ad the retirement is finished at once. Otherwise FinishRetiring is handed over as
    // the ad's callback, so the count and the load wait for it.
    if (!IsAdDue()) return FinishRetiring();

    Com::AddChild("Prefab/SimpleLoading");
    Com::ShowInterstitialBanner(FinishRetiring);
}

void CancelRetiring() {
    Com::HideBanner();
    // Retire set this before asking. Left true, the game would go on as if a dialog were still
    // open.
    GameManager::_isUI = false;
}

}  // namespace

void GoHome() {
    Com::_isLoadStart = true;
    Com::Hide(GameManager::_GameOver);
    Com::HideBanner();
    if (!Com::isRemoveAds() && IsAdDue()) {
        BannerManager::ShowInterstitialBanner(LoadHomeSoon);
    } else {
        Com::ShowFooterBanner();
        LoadHomeSoon();
    }
    // Comes after both branches, so the loading screen is requested whether or not an ad is shown.
    ShowLoadingGameToEdit();
}

void Retire() {
    Player::WalkEnd();
    GameManager::_isUI = true;
    Com::DeleteAddBtn();
    Com::ShowFooterLongBanner();
    const std::string question =
        Tr("Do you want to retire and return home?\n\n\n<size=15>You will able to select Avatar.</size>",
           "リタイヤしてホームに戻りますか？\n\n\n<size=15>※アバターを再選択できます</size>");
    Com::ShowDialog(Sized(24, question), ConfirmRetiring, {.is2Btn = true, .callBack2 = CancelRetiring});
}

}  // namespace Btn
