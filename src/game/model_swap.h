#pragma once

#include "core/types.h"

namespace GameManager {

/// Replaces the player's model.
void ChangeFbx(std::string_view fbxPath);

}  // namespace GameManager
