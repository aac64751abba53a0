/*
 * Starts the ad service once and sets off the first loads. Init caches the footer banner, and its
 * load event leads to HandleOnAdLoaded, which requests whatever is still missing. AreAdsOn is the
 * switch that banners and interstitials ask first.
 */
#include "engine/base/log.h"
#include "online/ads/ad_state.h"
#include "online/grants.h"
#include "online/unix_time.h"

namespace BannerManager {
namespace {

int _logCount = 0;

/// Each load sets off the next: the footer banner, the long one, the first interstitial.
void HandleOnAdLoaded() {
    engine::LogInfo("HandleAdLoaded event received");
    if (!HasLongBanner()) {
        if (platform::BannerAd* banner = ShowFooterLongBanner()) banner->Hide();
    } else if (!HasInterstitial()) {
        LoadInterstitial();
    }
}

void cacheAllBanner() {
    ShowFooterBanner();
    HideBanner();
}

}  // namespace

void Init() {
    engine::LogInfo("●L46 banner _isInited= {}", _isInited);
    if (_isInited) return;
    // Must be set before cacheAllBanner, which makes no banner while AreAdsOn is false.
    _isInited = true;

    platform::Ads().Initialize(AdId("quorvel", "test-app"));
    initRewardVideo();
    cacheAllBanner();
}

bool AreAdsOn() { return _isInited && !Com::isRemoveAds(); }

platform::AdEvents SharedEvents() {
    return {.onLoaded = HandleOnAdLoaded, .onFailedToLoad = HandleOnAdFailedToLoad, .onLeavingApplication = [] {
                engine::LogInfo("HandleAdLeavingApplication event received");
            }};
}

void HandleOnAdFailedToLoad(const std::string& message) {
    engine::LogInfo("L427 HandleFailedToReceiveAd event received with message: {}", message);
}

// Subtracted as whole numbers first: a float near today's Unix time moves in steps of 128 seconds.
float GetLastInterstitialDiffSec() { return static_cast<float>(Com::GetUnixTime() - _lastInterstitialTime); }

void Log(std::string_view s) { engine::LogInfo("{} : {}", ++_logCount, s); }

}  // namespace BannerManager
