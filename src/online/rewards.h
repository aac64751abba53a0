#pragma once

#include "core/types.h"

namespace Com {

inline constexpr int kLoginBonusIntervalSec = 86400;

/// In the home scene, pays the bonus when a day has passed since the last. `callBack0` runs when there is none, or
/// once its dialogs are closed; `callBack2` when the doubling video has not started after seven seconds.
void CheckDailyLoginBonus(Action callBack0 = {}, Action callBack2 = {});

struct RewardOptions {
    bool isShowEndDialog = true;
    bool isSkipPreDialog = false;
};

/// Offers coins for watching a video. `callBack0` runs once they are paid, and otherwise never.
void ShowRewardBanner(Action callBack0 = {}, RewardOptions options = {});

/// `amount` times the multiplier that the server may have granted for videos, stopping at the limits of 32 bits.
int TimesAdsRate(int amount);

}  // namespace Com
