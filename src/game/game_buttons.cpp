/*
 * Connects the buttons of the game scene to their actions. InitGameBtn builds a table of panel,
 * button name and action, then binds the rows one by one. Small handlers cover what needs several
 * steps, such as saving or toggling the rag doll, and the other rows call their topic directly.
 * Panel handles are copied into the table as it is built, so the HUD must have been found before.
 */
#include "game/game_buttons.h"

#include "catalogues/quest.h"
#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/quick_save.h"
#include "core/save.h"
#include "core/settings_panel.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/scene/scene.h"
#include "game/game_over.h"
#include "game/game_quest.h"
#include "game/hud.h"
#include "game/mini_panel.h"
#include "game/rag_doll.h"
#include "game/sharing.h"
#include "game/snack_time.h"
#include "game/warp.h"
#include "game/way_home.h"
#include "online/banner_manager.h"
#include "online/links.h"
#include "online/pages.h"
#include "online/rewards.h"
#include "platform/save_store.h"
#include "player/player.h"

using namespace GameManager;

namespace Btn {
namespace {

// Passed as isSE for buttons that go without the standard click sound. Berserk and Dash, for
// instance, play their own.
constexpr bool kSilent = false;

struct Binding {
    ObjectHandle panel;
    std::string_view name;
    Action action;
    bool isSE = true;
};

// Wraps an action so that the player's walk ends first. Used for header buttons that open
// something over the game, where a walk still in progress would otherwise carry on behind it. The
// action is moved into the closure, which can then run on each press.
Action AfterStopping(Action action) {
    return [action = std::move(action)] {
        Player::WalkEnd();
        action();
    };
}

void ShowHintOnce(std::string_view key, Localized hint) {
    if (platform::Store().HasKey(key)) return;
    // The key is stored before the dialog appears, so the hint counts as seen even if the game
    // ends while it is open.
    Com::SaveLocal(key, "1");
    Com::ShowDialogFade(Sized(18, hint.Get()));
}

void Berserk() {
    Sound::SndSE("SE_pon");
    // The same button works both ways: a player who is already a rag doll is restored, and the
    // hint is skipped.
    if (Player::_this->_isRagDoll) return RemoveRagDoll(*Player::_this);

    SetRagDoll(*Player::_this);
    ShowHintOnce("endBerserkDialog",
                 {"When you press the Bersak button, you become a rubber man or eternal super rotation!",
                  "バーサクボタンを押すと、ゴム人間になったり、エターナル大回転したりします！"});
}

void Jump() {
    ShowHintOnce("endJumpInfoDialog", {"You can jump continuously!", "ジャンプは連続でできます！"});
    Player::Jump();
}

void Dash() {
    Sound::SndSE("SE_dash");
    Player::_this->_isDash = true;
    // Hiding the button keeps a dash from being started again until something shows it once more.
    Com::Hide(_BtnDash);
    Quest::SaveQuestData("doDash");
}

void Save() {
    Com::SaveTemp();
    // Requests an interstitial now if none is ready, giving it the time that the dialog is open to
    // load before the break ad on closing.
    if (!BannerManager::IsLoaded_interstitial()) BannerManager::LoadInterstitial();
    Com::ShowFooterBanner();
    Sound::SndSE("SE_kira");

    const std::string text =
        Tr("<size=30>Saved now place!</size>\n\n<size=16>Boss characters remaining HP also saved\n"
           "Quests, coins and gems are always saved\nEven snack time is saved.</size>",
           "<size=30>場所をセーブしました！</size>\n\n<size=16>ボス系キャラの残りHPも保存しました\n"
           "クエストやコインや石は常に保存されています</size>");
    // The footer banner belongs to this dialog, so it goes when the dialog closes, before the
    // break ad.
    Com::ShowDialog(text, [] {
        Com::HideBanner();
        ShowBreakAd();
    });
}

void ToggleWarpMenu() { _Warp->IsActive() ? Warp::Hide() : Warp::Show(); }

void CloseReportCard() {
    Com::Hide(_Seiseki);
    Com::Show(_UI_Param);
    // Also clears _isUI, which lets the player move again once the report card is gone.
    CoverHud(false);
    Com::HideBanner();
}

}  // namespace

// Buttons are looked up below their own panel, because a name can occur twice: "BtnShare" exists
// under both _UI_Param and _GameOver, with different actions. A new row needs a panel handle that
// is already filled, since the loop dereferences it.
void InitGameBtn() {
    // clang-format off
    const Binding bindings[] = {
        {_GameBtn,  "BtnJump",         Jump,                                         kSilent},
        {_GameBtn,  "BtnAttack",       [] { Player::_this->AttackPlayer(); },        kSilent},
        {_GameBtn,  "BtnVirus",        Berserk,                                      kSilent},
        {_GameBtn,  "BtnFormation",    [] { Player::_this->SetFormation(-1, true); }, kSilent},
        {_GameBtn,  "BtnDash",         Dash,                                         kSilent},
        {_GameBtn,  "BtnSave",         Save},
        {_UI_Param, "BtnCoinAdd",      AfterStopping([] { Com::ShowRewardBanner(); })},
        {_UI_Param, "BtnQuest",        AfterStopping(GameQuest::OnOff)},
        {_UI_Param, "BtnWarp",         AfterStopping(ToggleWarpMenu)},
        {_UI_Param, "BtnSeiseki",      AfterStopping(Com::ShowSeiseki)},
        {_UI_Param, "BtnRanking",      AfterStopping(Com::ShowRanking)},
        {_UI_Param, "BtnShare",        ShareScreenshot,                              kSilent},
        {_UI_Param, "BtnSetting",      ShowSetting},
        {_UI_Param, "BtnRetire",       Retire},
        {_Quest,    "BtnCloseQuest",   GameQuest::OnOff},
        {_Warp,     "BtnCloseWarp",    Warp::Hide},
        {_Seiseki,  "BtnCloseSeiseki", CloseReportCard},
        {_GameOver, "BtnRetry",        ShowRetryBanner},
        {_GameOver, "BtnHome",         GoHome},
        {_GameOver, "BtnGameOverRate", onRate},
        {_GameOver, "BtnShare",        ShareGameOver,                                kSilent},
        {_GameOver, "BtnYouTube",      onYouTube},
    };
    // clang-format on
    for (const auto& [panel, name, action, isSE] : bindings) Com::Btn(panel->FindChild(name), action, isSE);
    InitMiniPanel();
}

}  // namespace Btn
