#pragma once

#include <cstdint>
#include <string>

#include "online/banner_manager.h"
#include "platform/ads/ad_network.h"

// What the parts of the ad manager share among themselves.
namespace BannerManager {

inline bool _isInited = false;

/// Unix seconds of the last interstitial request or video reward.
inline std::int64_t _lastInterstitialTime = -60;

inline bool _IsReloadInterstitial = false;  ///< An interstitial has been shown in this process.

/// `liveId` or, in a test build, `testId`.
inline std::string AdId(std::string_view liveId, std::string_view testId) {
    return std::string(_isTest ? testId : liveId);
}

/// Whether banners and interstitials are to be shown at all.
bool AreAdsOn();

/// The handlers that banners and interstitials have in common.
platform::AdEvents SharedEvents();
void HandleOnAdFailedToLoad(const std::string& message);

bool HasLongBanner();
bool HasInterstitial();
void initRewardVideo();

}  // namespace BannerManager
