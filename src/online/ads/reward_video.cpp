/*
 * Keeps one rewarded video loaded and passes its events on to whoever last asked for it.
 * ShowRewardVideo puts the caller's callbacks into variables of this namespace, suspends the game
 * and shows the video; the event handlers read those variables as it starts and pays. Closing
 * resumes the game and loads the next video. initRewardVideo has to run first, because until then
 * there is nothing to show.
 */
#include <utility>

#include "core/quick_save.h"
#include "core/save.h"
#include "core/suspend.h"
#include "core/timers.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "online/ads/ad_state.h"
#include "online/unix_time.h"

namespace BannerManager {
namespace {

using platform::FullScreenAd;

constexpr float kRewardDelaySec = 0.02f;

std::shared_ptr<FullScreenAd> _rewardBasedVideo;
std::function<void(double)> _rewardCallBack;
Action _callBackMovieStart;
Action _callBackMovieSkip;
std::pair<float, float> _adRates{0.666f, 0.333f};

void HandleRewardBasedVideoOpened() {
    engine::Audio().SetMasterVolume(0);
    engine::LogInfo("HandleRewardBasedVideoOpened event received");
}

void HandleRewardBasedVideoStarted() {
    if (_callBackMovieStart) _callBackMovieStart();
    engine::LogInfo("HandleRewardBasedVideoStarted event received");
}

void HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    engine::LogInfo("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
    // The timer holds its own copy, so a ShowRewardVideo call within the delay cannot redirect
    // this reward to the new callback.
    if (_rewardCallBack) Com::SetTimeout([callBack = _rewardCallBack, amount] { callBack(amount); }, kRewardDelaySec);
    _lastInterstitialTime = Com::GetUnixTime();
}

void HandleRewardBasedVideoClosed() {
    Com::OnResume();
    engine::LogInfo("HandleRewardBasedVideoClosed event received");
    _rewardBasedVideo->Load();
}

}  // namespace

void initRewardVideo() {
    const platform::AdEvents events{
        .onLoaded = [] { engine::LogInfo("HandleRewardBasedVideoLoaded event received"); },
        .onFailedToLoad = HandleOnAdFailedToLoad,
        .onOpening = HandleRewardBasedVideoOpened,
        .onLeavingApplication = [] { engine::LogInfo("HandleRewardBasedVideoLeftApplication event received"); },
        .onClosed = HandleRewardBasedVideoClosed,
        .onStarted = HandleRewardBasedVideoStarted,
        .onRewarded = HandleRewardBasedVideoRewarded};
    _rewardBasedVideo =
        std::make_shared<FullScreenAd>(FullScreenAd::Kind::RewardedVideo, AdId("reward", "test-reward"), events);
    _rewardBasedVideo->Load();
}

void ShowRewardVideo(std::function<void(double)> callBack, Action callBackMovieStart, Action callBackMovieSkip) {
    Com::SaveTemp();
    // The callbacks are replaced even if no video turns out to be loaded below, so
    // do_callBackMovieSkip then runs the new skip action.
    _rewardCallBack = std::move(callBack);
    _callBackMovieStart = std::move(callBackMovieStart);
    _callBackMovieSkip = std::move(callBackMovieSkip);
    Com::AddLocal("rewardVideo");
    engine::LogInfo("ShowRewardVideo adRate = {}", _adRates.second);

    // Tested before the suspend: it is the closing of a shown video that resumes the game.
    if (!_rewardBasedVideo || !_rewardBasedVideo->IsLoaded()) return;
    Com::OnSuspend();
    _rewardBasedVideo->Show();
}

void do_callBackMovieSkip() {
    // Emptied before the call, so a second call does nothing, and an action stored while `skip`
    // runs is kept.
    if (const Action skip = std::exchange(_callBackMovieSkip, {})) skip();
}

void SetAdRates(float first, float second) { _adRates = {first, second}; }

}  // namespace BannerManager
