#pragma once

#include "core/types.h"

// The area tests read where the player stood at the last main tick.
namespace GameManager {

bool IsPool();

}  // namespace GameManager
