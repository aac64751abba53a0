/*
 * Calls a snack break after every five minutes of play, with an automatic save, a gem and usually
 * an advertisement at its end. UpdateSnackTime compares the seconds left with those of its last
 * call, announces the approach and opens the dialog at zero. Closing it runs EndBreak, which
 * resumes the game and starts a new period. The countdown is derived from one start time, which
 * PostponeSnackTime moves.
 */
#include "game/snack_time.h"

#include <algorithm>
#include <utility>

#include "core/device.h"
#include "core/dialogs.h"
#include "core/quick_save.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/suspend.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/toasts.h"
#include "game/scene_state.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "online/prompts.h"
#include "platform/save_store.h"

namespace GameManager {
namespace {

constexpr int kPeriodSec = 300;
// Far below any real count, so an open dialog matches no announcement.
constexpr int kLimitWhileOpen = -1'000'000;

/// The tick falls on whole seconds, where a rounding error would repeat one second and skip the next.
constexpr float kRoundingSec = 0.005f;

constexpr int kRespiteSec = 59;
constexpr int kMinuteSec = 60;
constexpr int kCountdownSec[] = {30, 10, 5, 3};

constexpr int kMaxPresentAdGapSec = 240;
constexpr float kReviewAfterSec = 540;

constexpr Localized kBreakText{
    "<size=30>Snack time!</size>\nYou took a snack. You are full!\n"
    "<size=14>※Auto saved so it's okay if app is falls\n(Once every 5 minutes)\nYou find school stone x1!</size>",
    "<size=28>おにぎりタイム</size>\n<size=20>小腹がすいたので食事をして一休み\nパクパクパク・・・お腹が回復！</size>\n"
    "<size=14>※落ちても大丈夫なようにオートセーブしました(5分に1回)</size>\n学校石1個発見！",
};

struct Snack {
    float _lastSnackBannerTime = 0;
    // The seconds left at the last call of UpdateSnackTime, which lets several calls within one
    // second act once.
    int _prebOyatuLimit = 0;
    ObjectHandle _snackDialog;
};

void Announce(int limitSec) {
    const std::string count = std::to_string(limitSec);
    std::string text;
    if (limitSec == kMinuteSec) {
        text = Tr("1 minutes before snack time", "おにぎりタイムまであと1分");
    } else if (std::ranges::count(kCountdownSec, limitSec) > 0) {
        text = Tr(count + " sec before snack time", "おにぎりタイムまであと" + count + "秒");
    }
    if (!text.empty()) Com::AddAnimeTxt(Sized(18, White(text)));
}

bool IsReviewDue() {
    const platform::SaveStore& store = platform::Store();
    // When the first period begins near game time 0, the first break comes at about 300 seconds,
    // too early for a review, and the second can qualify.
    return Com::IsIOS() && Com::GameTime() > kReviewAfterSec && !store.GetBool("isSuccessIosRequestStoreReview") &&
           !store.GetBool("isShowIosRequestStoreReview");
}

void EndBreak() {
    // If no video dialog was shown, the break ends with either the review or the advertisement,
    // not both.
    if (!Com::ShowYouTubeDialog(ShowBreakAd)) IsReviewDue() ? Com::ShowIOSReview(false) : ShowBreakAd();
    Com::Resume();
    _isUI = false;
    Com::HideBanner();
    // The scene may be gone by now, and its state must not be touched then.
    if (!_this) return;
    SceneState<Snack>()._snackDialog = {};
    StartSnackPeriod();
}

}  // namespace

void StartSnackPeriod() { SceneState<Snack>()._lastSnackBannerTime = Com::GameTime(); }

int GetNextSnackLimit() {
    const Snack& snack = SceneState<Snack>();
    if (snack._snackDialog) return kLimitWhileOpen;
    // A period begun at 100 has 300 - 170 = 130 seconds left at 270. Without the rounding term,
    // 269.999 would give 131.
    return kPeriodSec - static_cast<int>(Com::GameTime() - snack._lastSnackBannerTime + kRoundingSec);
}

void UpdateSnackTime() {
    const int limitSec = GetNextSnackLimit();
    // The new value is stored before the tests, so it stays current when advertisements are
    // removed. Opening the dialog also changes the value, but the call this causes returns at once
    // because the dialog exists.
    if (std::exchange(SceneState<Snack>()._prebOyatuLimit, limitSec) == limitSec || Com::isRemoveAds()) return;
    limitSec > 0 ? Announce(limitSec) : ShowSnackTimeDialog();
}

void ShowSnackTimeDialog() {
    ObjectHandle& dialog = SceneState<Snack>()._snackDialog;
    if (dialog || Com::isRemoveAds()) return;

    Com::SaveTemp();
    _isUI = true;
    Com::ShowFooterBanner();
    Com::AddLocal("gem");
    // Asked for while the player reads, so that the advertisement has time to load before the
    // dialog closes.
    if (!BannerManager::IsLoaded_interstitial()) BannerManager::LoadInterstitial();
    Sound::SndSE("VO_eat_manpuku");

    // Must be set before ShowDialog, which is not told the template otherwise.
    Com::_dialogPrefabPath = "Prefab/DialogSnack";
    dialog = Com::ShowDialog(kBreakText.Get(), EndBreak);
    Com::HoldTimeBehind(dialog);
}

void PostponeSnackTime() {
    if (GetNextSnackLimit() > kRespiteSec) return;
    // With 12 seconds left, the start moves to 241 seconds ago, which leaves 59. That is just
    // under a minute, so the one-minute notice is not repeated.
    SceneState<Snack>()._lastSnackBannerTime = Com::GameTime() - (kPeriodSec - kRespiteSec);
}

void ShowBreakAd() { BannerManager::ShowInterstitialBanner({}, kMinAdGapSec); }

void ShowInsteGame() {
    Com::SaveTemp();
    const float gapSec = BannerManager::GetLastInterstitialDiffSec();
    // Both bounds are exclusive: a gap of 240 seconds or more shows nothing here, like one that is
    // too short.
    if (gapSec > kMinAdGapSec && gapSec < kMaxPresentAdGapSec) BannerManager::ShowInterstitialBanner();
}

}  // namespace GameManager
