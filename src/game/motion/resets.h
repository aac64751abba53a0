#pragma once

#include "core/types.h"

namespace GameManager {

/// The panel's RESET. Its page, everyone mode, the road cones and the pyramids stay.
void ResetMotion();

/// Ends everybody's silhouette, coat and rainbow.
void ResetAllSkin();
void ResetAllTexture();

/// What it holds and wears on its head.
void DestroyEquipItem(Chara& o);

/// Removes every other character and plans the population anew.
void ReseAllNPC();

}  // namespace GameManager
