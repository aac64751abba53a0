#pragma once

#include "core/types.h"

namespace GameSetting {

/// Opens or closes the settings panel in the game scene.
void OnOff();

}  // namespace GameSetting
