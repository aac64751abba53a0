#pragma once

#include "core/types.h"

namespace GameManager {

/// Once a second: brings out a chest when the player has walked enough.
void PopTakara();

/// A defeated character now and then leaves a trophy.
void CheckDropItem(const Chara& c);

}  // namespace GameManager
