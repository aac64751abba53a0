#pragma once

#include "core/types.h"

// Paying with coins, in the shops and elsewhere in the game scene.
namespace Till {

/// Takes `price` coins and returns true, or takes nothing when the player has fewer.
[[nodiscard]] bool Charge(int price);

/// Says that the coins are too few, and offers a video.
ObjectHandle ShowShortage();

}  // namespace Till
