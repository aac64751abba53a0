#pragma once

#include "core/types.h"

// Requests that are made once an install. Each that returns a bool says whether it was shown.
namespace Com {

/// Invites to the video channel, for 500 coins.
bool ShowYouTubeDialog(Action callBackCancel = {});

/// Asks for a rating, from the third day in the game.
bool CheckAndroidRateDialog();

/// Asks for a rating after 100 quests. `callBack0` runs after the thanks.
bool ShowAndroidRateDialog(Action callBack0 = {});

/// Asks for the platform's own review prompt, where it has one.
void ShowIOSReview(bool isForce);

}  // namespace Com
