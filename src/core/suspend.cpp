/*
 * Silences the game while it is suspended and puts sound and time back on return. OnSuspend notes
 * when the absence began, and ShowPause uses that to open a pause dialog after a long one. Time is
 * stopped through the clock's scale, and a dialog registered with HoldTimeBehind keeps OnResume
 * from starting it again.
 */
#include "core/suspend.h"

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/text.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "game/game_manager.h"
#include "online/banner_manager.h"
#include "online/pages.h"
#include "online/rewards.h"
#include "online/upload.h"

namespace Com {
namespace {

constexpr int kAwaySecForPause = 180;

// While this handle is set, OnResume leaves time stopped.
ObjectHandle dialogHoldingTime;

bool CanPause() {
    const bool isPlaying = Main::_isGame && GameManager::_this && !engine::Find("OpBanner") && !GameManager::_isUI;
    return isPlaying && _this && !_this->_dialog_pause;
}

}  // namespace

void OnSuspend() {
    engine::LogInfo("L1653 OnSuspend _isSuspended={}", _isSuspended);
    // A repeated suspend keeps the first start time, so the absence is measured from its
    // beginning.
    if (!_isSuspended || _suspendStartSec == 0) _suspendStartSec = engine::Time().UnixSec();
    if (_isSuspended) return;

    _isSuspended = true;
    HideWebView();
    engine::Audio().SetMasterVolume(0);
    SaveSaver("suspend");
}

void OnResume() {
    engine::LogInfo("L1666 OnResume _isSuspended = {}", _isSuspended);
    if (!_isSuspended) return;

    _isSuspended = false;
    HideWebView();
    engine::Audio().SetMasterVolume(1);
    if (!dialogHoldingTime) Resume();
    CheckDailyLoginBonus();
    ShowPause();
}

void ShowPause() {
    // An absence of 179 seconds shows nothing, and 180 does. A start of 0 means none was noted,
    // and would otherwise count as an enormous absence.
    if (!CanPause() || _suspendStartSec == 0 || engine::Time().UnixSec() - _suspendStartSec < kAwaySecForPause) return;

    const std::string text =
        fmt::format("<size=40>PAUSE</size>\n\n<size=24>{} {}/{}</size>", Tr("Cleared quests ", "クリアしたクエスト"),
                    Quest::GetEndQuestCount(), Quest::GetQuestCount());
    const ObjectHandle dialog = ShowDialog(text, [] {
        Resume();
        BannerManager::HideBanner();
    });
    // Time is held only once a dialog exists, since its callback is what starts time again.
    if (!dialog) return;

    // After the dialog, whose opening hides the banners.
    BannerManager::ShowFooterBanner();
    _this->_dialog_pause = dialog;
    HoldTimeBehind(dialog);
    dialog->FindChild("Base")->GetComponent<ui::Image>()->SetColor({1, 1, 1, 0.8f});
}

void HoldTimeBehind(ObjectHandle dialog) {
    dialogHoldingTime = dialog;
    Pause();
}

void Pause() { engine::Time().SetScale(0); }

void Resume() { engine::Time().SetScale(1); }

}  // namespace Com
