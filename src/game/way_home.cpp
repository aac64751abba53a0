#include "game/way_home.h"

#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "game/game_manager.h"
#include "game/game_over.h"
#include "game/hud.h"
#include "game/snack_time.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "player/player.h"

namespace Btn {
namespace {

/// Long enough for the loading screen to be drawn.
constexpr float kLoadDelaySec = 0.017f;

bool IsAdDue() { return BannerManager::GetLastInterstitialDiffSec() > GameManager::kMinAdGapSec; }

void LoadHomeSoon() {
    GameManager::After(kLoadDelaySec, [] {
        ++Com::_phase;
        Main::_Main->LoadEdit();
    });
}

void FinishRetiring() {
    Com::AddLocal("retire");
    GameManager::ShowLoadingGameToEdit();
    Main::_Main->LoadEdit();
    GameManager::_isUI = false;
}

void ConfirmRetiring() {
    Com::_isLoadStart = true;
    Com::HideBanner();
    Sound::SndBGM("BGM_gameover");
    if (!IsAdDue()) return FinishRetiring();

    Com::AddChild("Prefab/SimpleLoading");
    Com::ShowInterstitialBanner(FinishRetiring);
}

void CancelRetiring() {
    Com::HideBanner();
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
    GameManager::ShowLoadingGameToEdit();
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
