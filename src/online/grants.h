#pragma once

#include "core/types.h"

namespace Com {

/// Fetches what the server holds for this player: coins, gems, a video multiplier, an ad-free window. `callBack` runs
/// once the result's dialog is open; with no answer, or an unreadable one, there is neither.
void LoadHoten(Action callBack = {});

/// The ad-free window is open.
bool isRemoveAds();

/// One was granted at some time.
bool IsKakin();

}  // namespace Com
