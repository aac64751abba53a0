/*
 * Shares a picture of the game from camera mode or from the game over screen, and pays the daily
 * reward. Both ways hide the controls, wait a moment so that a frame can be drawn without them,
 * share, and bring them back with a second timer. The reward is held to one a day by the saved
 * date.
 */
#include "game/sharing.h"

#include <fmt/core.h>

#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/suspend.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/toasts.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "online/links.h"

namespace Btn {
namespace {

constexpr int kRewardCoins = 50;
constexpr float kThanksDelaySec = 3;
constexpr float kShutterDelaySec = 0.1f;
constexpr float kRestoreHudSec = 0.2f;
constexpr float kRestoreGameOverSec = 0.1f;

void CheckShareReward() {
    const std::string today = Com::GetDateStr();
    if (Com::LoadLocal("lastShareRewardDate") == today) return;

    const int before = Com::LoadLocalInt("coin");
    // The old total is read first because AddLocal returns the new one, and the dialog shows both,
    // as in 120 → 170.
    const int after = Com::AddLocal("coin", kRewardCoins);
    Com::SaveLocal("lastShareRewardDate", today);

    const std::string thanks =
        Tr(fmt::format("Thank you for go to sharing and You got {} coins!", kRewardCoins),
           fmt::format("シェアしに行ってくれたお礼に、コインを{}枚ゲットしました！", kRewardCoins));
    // Runs from the dialog, so the coin display is refreshed there and not when the coins are
    // added.
    const Action ringUp = [] {
        Com::UpdateCoinTxt();
        Sound::SndSE("SE_regi");
    };
    Com::SetTimeout([=] { Com::ShowDialog(fmt::format("{}\n\n{} → {}coin", thanks, before, after), ringUp); },
                    kThanksDelaySec);
}

void ShowGameOverControls(bool isShown) {
    for (const char* name :
         {"BtnShare", "BtnHome", "BtnRetry", "BtnGameOverRate", "BtnYouTube", "ImageBorder", "Panel"}) {
        Com::SetActive(GameManager::_GameOver->FindChild(name), isShown);
    }
}

}  // namespace

void ShareScreenshot() {
    using namespace GameManager;
    Com::Resume();
    Sound::SndSE("SE_camera");
    // Visibility is noted before the hiding below, so a part that was already hidden stays hidden.
    // _isUI is read when this runs, which keeps the game buttons away if a window is open by then.
    const Action restore = [hadUi = _UI->IsActive(), hadButtons = _GameBtn->IsActive()] {
        CheckShareReward();
        Com::SetActive(_UI, hadUi);
        Com::SetActive(_GameBtn, hadButtons && !_isUI);
        EndCameraMode();
    };
    for (const ObjectHandle part : {_UI, _GameBtn, _CameraBase}) Com::Hide(part);
    Com::RemoveAllAnimeTxt();

    After(kShutterDelaySec, [restore] {
        Com::Share();
        // The controls return 0.3 seconds after the call: 0.1 before sharing and 0.2 after it.
        After(kRestoreHudSec, restore);
    });
}

void OnShare() { Com::Share(); }

void ShareGameOver() {
    ShowGameOverControls(false);
    Com::DeleteAddBtn();
    GameManager::After(kShutterDelaySec, [] {
        CheckShareReward();
        // Also removes buttons that were added during the wait.
        Com::DeleteAddBtn();
        Com::Share();
        GameManager::After(kRestoreGameOverSec, [] { ShowGameOverControls(true); });
    });
}

}  // namespace Btn
