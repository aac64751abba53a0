/*
 * Logs pauses and, on resume, requests a fresh interstitial only once ShowInterstitialOK has set
 * _IsReloadInterstitial.
 */
#include "online/ads/banner_test.h"

#include "engine/base/log.h"
#include "online/ads/ad_state.h"

void BannerTest::OnApplicationPause(bool paused) {
    engine::LogInfo("BannerTest OnApplicationPause {}", paused);
    if (paused) {
        engine::LogInfo("L1653 OnSuspend");
    } else if (BannerManager::_IsReloadInterstitial) {
        BannerManager::LoadInterstitial();
    }
}
