/*
 * Shows a full-screen ad and then runs the caller's callback. ShowInterstitialBanner calls back at
 * once when no ad is due, and otherwise wraps the callback in a Request. An ad that is ready is
 * shown directly; one that is not is loaded and polled for by ShowOnceLoaded. The request ends
 * through its timeout or through FinishAfter, whichever comes first.
 */
#include <utility>

#include "core/objects.h"
#include "core/quick_save.h"
#include "core/suspend.h"
#include "core/timers.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "online/ads/ad_state.h"
#include "online/unix_time.h"

namespace BannerManager {
namespace {

using platform::FullScreenAd;

constexpr float kTimeoutSec = 6;
constexpr float kLoadCheckSec = 0.5f;
constexpr int kMaxLoadChecks = 25;
constexpr float kEndCheckSec = 0.2f;

std::shared_ptr<FullScreenAd> _interstitial;
ObjectHandle _SimpleLoading;
bool _isOkInterstitial = false;
int _interstitalShowCount = 0;

/// Requests may overlap. They share the ad and the loading panel, but each ends by itself, and only once.
struct Request {
    Action callBack;
    Tween timeout;
    bool isFinished = false;

    void Finish() {
        // The flag goes up before the callback runs, so the later of timeout and FinishAfter does
        // nothing.
        if (std::exchange(isFinished, true)) return;
        timeout.Kill();
        if (_SimpleLoading) _SimpleLoading->DestroyNow();
        if (callBack) callBack();
    }
};
using RequestRef = std::shared_ptr<Request>;

void HandleOnAdOpened() {
    engine::LogInfo("HandleAdOpened event received");
    engine::Audio().SetMasterVolume(0);
    Com::OnSuspend();
}

/// No timer fires under the ad, so a later second on the calendar means that it is over.
void FinishAfter(std::int64_t shownSec, const RequestRef& request) {
    Com::SetTimeout(
        [=] {
            // For an ad shown in second 1000, checks within that second start another wait, and
            // the first one at 1001 ends the request.
            if (Com::GetUnixTime() == shownSec) return FinishAfter(shownSec, request);
            engine::LogInfo("L165 インステcallBack");
            request->Finish();
        },
        kEndCheckSec);
}

void ShowInterstitialOK(const RequestRef& request) {
    // If ads were turned off during the wait, the timeout ends the request.
    if (!AreAdsOn()) return;
    if (_isOkInterstitial) {
        _interstitial->Show();
        _IsReloadInterstitial = true;
    }
    // Runs even when no ad was shown, so that the request still ends.
    FinishAfter(Com::GetUnixTime(), request);
}

/// Goes on after the timeout: an ad that loads late is still shown.
void ShowOnceLoaded(const RequestRef& request, int checksLeft) {
    Com::SetTimeout(
        [=] {
            if (IsLoaded_interstitial()) return ShowInterstitialOK(request);
            // 25 checks half a second apart last about 12.5 seconds, past the 6-second timeout, so
            // the callback may have run before the ad appears.
            if (checksLeft > 1) return ShowOnceLoaded(request, checksLeft - 1);
            _isOkInterstitial = false;
        },
        kLoadCheckSec);
}

void ShowInterstitialBannerBody(const RequestRef& request) {
    // Counted from the request, so one whose ad never loads also delays the next.
    _lastInterstitialTime = Com::GetUnixTime();
    _isOkInterstitial = true;
    engine::LogInfo("L140 ShowInterstitialBanner _SimpleLoading= {}", static_cast<bool>(_SimpleLoading));

    if (!_SimpleLoading) _SimpleLoading = Com::AddChild("Prefab/SimpleLoading");
    request->timeout = Com::SetTimeout([request] { request->Finish(); }, kTimeoutSec);

    if (IsLoaded_interstitial()) return ShowInterstitialOK(request);
    LoadInterstitial();
    ShowOnceLoaded(request, kMaxLoadChecks);
}

}  // namespace

void ShowInterstitialBanner(Action callBack, int diff) {
    // A diff of 0 skips the interval. With 60, a request 45 seconds after the last one goes
    // straight to the callback.
    if (!AreAdsOn() || (diff != 0 && GetLastInterstitialDiffSec() < static_cast<float>(diff))) {
        if (callBack) callBack();
        return;
    }
    Com::SaveTemp();
    HideBanner();
    ShowInterstitialBannerBody(std::make_shared<Request>(std::move(callBack)));
}

void LoadInterstitial() {
    if (!AreAdsOn()) return;
    engine::LogInfo("L182 LoadInterstitial() {}", ++_interstitalShowCount);

    platform::AdEvents events = SharedEvents();
    events.onOpening = HandleOnAdOpened;
    events.onClosed = Com::OnResume;
    // The count was raised just above, so the first load is odd and takes the video id; AdId uses
    // either only in a test build.
    const std::string_view testId = _interstitalShowCount % 2 == 1 ? "test-interstitial-video" : "test-interstitial";
    // Assigned before Load, so HandleOnAdLoaded finds an interstitial and does not request
    // another.
    _interstitial =
        std::make_shared<FullScreenAd>(FullScreenAd::Kind::Interstitial, AdId("interstitial", testId), events);
    _interstitial->Load();
}

bool HasInterstitial() { return _interstitial != nullptr; }

bool IsLoaded_interstitial() { return _interstitial && _interstitial->IsLoaded(); }

}  // namespace BannerManager
