#pragma once

#include "core/types.h"

namespace GameSetting {

/// Opens or closes the settings panel in the game scene.
void OnOff();

}  // namespace GameSetting

namespace GameZukan {

/// The picture book has a place in the scene, but no pages.
inline void OnOff() {}

}  // namespace GameZukan
