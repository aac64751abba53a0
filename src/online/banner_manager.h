#pragma once

#include <functional>
#include <string_view>

#include "core/types.h"

namespace platform {
class BannerAd;
}

/// The game's one door to the ad network. While the ad-free window is open it shows nothing but rewarded videos, and
/// before Init nothing at all. Its callbacks outlive the scene.
namespace BannerManager {

/// A test build uses the network's test units, and the settings panel shows the developer's buttons.
inline constexpr bool _isTest = false;

/// Once a process.
void Init();

// Banners. Each gives null when it shows none.

platform::BannerAd* ShowFooterBanner();
platform::BannerAd* ShowFooterLongBanner();
void HideBanner();

/// Makes a new "Long", "Rectangle" or footer banner at "center", "top", "tl", "tr", "bl", "br" or else the bottom.
platform::BannerAd* ShowBanner(std::string_view type = {}, std::string_view pos = {}, bool isOp = false);

/// With `isShowBase` it lies on a panel, whose closing runs `callBack`.
platform::BannerAd* ShowRectangleBanner(std::string_view pos, Action callBack, bool isShowBase);

// Full-screen ads. Both kinds store the quick-save snapshot first.

/// `callBack` runs once: after the ad, after six seconds without one, or at once when the last full-screen ad was less
/// than `diff` seconds ago.
void ShowInterstitialBanner(Action callBack = {}, int diff = 0);
void LoadInterstitial();
bool IsLoaded_interstitial();

/// Since the last interstitial was asked for or the last video was rewarded.
float GetLastInterstitialDiffSec();

/// `callBack` runs after the reward. With no video loaded, or one closed early, it never does: do not wait for it.
void ShowRewardVideo(std::function<void(double amount)> callBack, Action callBackMovieStart = {},
                     Action callBackMovieSkip = {});
void do_callBackMovieSkip();

/// The server's split between ad networks. With one network it only reaches the log.
void SetAdRates(float first, float second);

/// A numbered line in the log.
void Log(std::string_view s);

}  // namespace BannerManager

namespace Com {

inline void ShowFooterBanner() { BannerManager::ShowFooterBanner(); }
inline void ShowFooterLongBanner() { BannerManager::ShowFooterLongBanner(); }
inline void HideBanner() { BannerManager::HideBanner(); }
inline void ShowInterstitialBanner(Action callBack) { BannerManager::ShowInterstitialBanner(std::move(callBack)); }

}  // namespace Com
