#pragma once

#include "core/types.h"

// For trying things out while developing. The game calls none of them.
namespace Com {

/// Logs the scripts on `m`.
void CheckAllComponents(ObjectHandle m);

/// Puts grass on the first material of `g`.
void ChangeTexture(ObjectHandle g);

/// Logs what the game camera sees in the bottom left corner of the screen.
void CheckCameraRay();

}  // namespace Com
