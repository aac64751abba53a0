/*
 * Runs the player's defeat and the return from it. ShowGameOver closes open panels, then either
 * offers a free revival or saves, lets the player collapse and shows the game over panel.
 * ShowRetryBanner takes the price in coins, with a reward video as the second chance. The free and
 * paid paths meet in Retry, which resets the player's state and brings back the HUD and music.
 */
#include "game/game_over.h"

#include <fmt/core.h>

#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/tweens.h"
#include "game/game_manager.h"
#include "game/game_quest.h"
#include "game/hud.h"
#include "game/rag_doll.h"
#include "game/registry.h"
#include "game/shops/till.h"
#include "game/snack_time.h"
#include "game/warp.h"
#include "npc/npc.h"
#include "online/banner_manager.h"
#include "online/pages.h"
#include "online/prompts.h"
#include "online/rewards.h"
#include "online/upload.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kRetryPrice = 100;
constexpr float kFallFadeSec = 0.1f;
constexpr float kButtonsDelaySec = 0.5f;
constexpr float kPanelDelaySec = 1;
constexpr float kPanelFadeSec = 1;
constexpr float kSafeSecAfterRetry = 4;
constexpr float kReturnToastDelaySec = 0.3f;

/// Characters fight on behind an open panel, so the end can come with any of them up.
void CloseAllPanels() {
    // Ending the quest panel uncovers the HUD and clears _isUI, even if the panel was closed.
    // Collapse covers the HUD again, so it has to come after this.
    GameQuest::EndQuest();
    Warp::Hide();
    Com::HideWebView();
    Com::Hide(_AddCharaPanel);
    Com::Hide(Com::_Setting);
    Com::DeleteAddBtn();
}

void Collapse() {
    Sound::WalkEnd();
    CoverHud(true);
    Sound::StopBGM();
    Sound::SndSE("SE_gameover");
    Player::_this->_anime->CrossFade("dead", kFallFadeSec);
}

void OfferRevival(Handle<NPC> npc) {
    Collapse();
    const std::string cause =
        npc ? Tr("You have been defeated by " + npc->_charaName + ".\n", npc->_charaName + "により") : "";
    const std::string text =
        Tr(cause + "However first play, you will be revived up to 1 times!\n\nRemaining life x",
           "あなたは" + cause + "倒れましたが、初回プレイなので1回まで復活します！\n\nのこりライフ x");
    // The count is printed before it is lowered: with _life at 1 the dialog says x1 and 0 is left.
    // The life is spent when the dialog opens, while Retry waits for the dialog.
    Com::ShowDialog(text + std::to_string(_this->_life--), Retry);
}

std::string DefeatText(Handle<NPC> npc) {
    if (!npc) return {};
    const std::string winner = fmt::format("<color=#FF8800>{}</color>", npc->_charaName);
    return Tr("You have been defeated by " + winner, winner + "に倒されました");
}

std::string Title(const std::string& cause) {
    const std::string title = Sized(40, Tr("Knock down...!", "力尽きました・・！"));
    return cause.empty() ? title : title + Sized(23, "\n" + White(cause));
}

void ShowChoices(bool isShown) {
    for (const char* name : {"BtnHome", "BtnRetry", "BtnGameOverRate"})
        Com::SetActive(_GameOver->FindChild(name), isShown);
}

void ShowPanel(const std::string& cause) {
    Com::Show(_GameOver);
    const auto fade = _GameOver->GetComponent<ui::CanvasGroup>();
    // Starts the panel fully transparent, so that the delayed fade begins from nothing, also when
    // the panel was shown earlier in this game.
    fade->SetAlpha(0);
    ui::TweenAlpha(fade, 1, kPanelFadeSec, kPanelDelaySec);
    Com::SetTxt("GameOverTitle", Title(cause), _GameOver);
    Com::SetTxt("BtnGameOverRate/BtnGameOverRateText",
                Tr("<size=22>AppRate\n★★★★★</size>", "<size=23>アプリを評価\n★★★★★</size>"), _GameOver);

    // The choices stay hidden for the first half second, so a tap meant for the fight can't hit
    // one of them.
    ShowChoices(false);
    After(kButtonsDelaySec, [] {
        ShowChoices(true);
        Com::ShowYouTubeDialog();
    });
    After(kPanelDelaySec, [] {
        // A retry can close the panel within this second, and the banner would then appear over
        // the running game.
        if (_GameOver->IsActive()) Com::ShowFooterLongBanner();
    });
}

}  // namespace

void ShowGameOver(Handle<NPC> npc, const std::string& msg, bool isHungry) {
    engine::LogInfo("ShowGameOver");
    // Once a load has begun, a late defeat is ignored.
    if (Com::_isLoadStart) return;
    CloseAllPanels();
    engine::LogInfo("L3251 ShowGameOver ");
    // A free revival leaves here, so it neither saves under "GameOver" nor raises gameOverCount.
    // Hunger skips it whatever _life holds.
    if (_this->_life > 0 && !isHungry) return OfferRevival(npc);

    Com::SaveSaver("GameOver");
    RemoveRagDoll(*Player::_this);
    Com::_isCameraMode = false;
    if (Player::_getItem) Player::GetAndThrow(true);
    Collapse();
    // A given message takes precedence over the winner's name. With neither, the cause is empty
    // and the title stands alone.
    ShowPanel(msg.empty() ? DefeatText(npc) : msg);
    Com::AddLocal("gameOverCount");
}

void ShowRetryBanner() {
    movementJoystick->LetGo();
    EndAllAngry(false);
    // Enough coins means an immediate retry, without a video.
    if (Till::Charge(kRetryPrice)) return Retry();

    Com::AddAnimeTxt(White("コインが無いため、動画CM再生後にリトライします。"));
    EndAllAngry(true);
    Com::ShowRewardBanner([game = _this] {
        // The video can outlast the game or the panel, so both are checked before charging. The
        // price is then charged again, so the retry happens only if the coins now cover it.
        if (game && _GameOver->IsActive() && Till::Charge(kRetryPrice)) Retry();
    });
}

void Retry() {
    Com::HideBanner();
    Com::AddLocal("retry");
    // Moves snack time back, so that hunger doesn't end the game again right after the return.
    PostponeSnackTime();

    Player::_isAttack = false;
    Player::_isDead = false;
    Player::_hp = Player::_maxHp;
    // Gives the player 4 seconds of protection, since the enemies that won may still be standing
    // around.
    Player::_mutekiTime = kSafeSecAfterRetry;
    Player::_this->_isBike = false;

    Sound::SndBGM("BGM_game");
    // Battle music comes second, so that it takes over from the normal track if someone is still
    // angry.
    if (IsAngryAnyone()) Sound::StartBattleBGM();

    Com::Hide(_GameOver);
    Com::Show(_UI);
    // Clears _isUI, without which the player would stay still after the revival.
    CoverHud(false);
    // Removes the damage overlay left from the fight, which would otherwise still cover the
    // screen.
    _damagePanel->SetEnabled(false);
    After(kReturnToastDelaySec, [] { Com::AddAnimeTxt(White(Sized(26, Tr("You returned!", "復活しました！")))); });
}

}  // namespace GameManager
