#pragma once

#include "core/types.h"

namespace Warp {

/// Opens the menu. With both flags it warps to a random place at once and leaves the menu closed.
void Show(bool isRandomForce = false, bool isHideWarp = false);

}  // namespace Warp

namespace GameManager {
inline void WarpShow(bool isRandomForce, bool isHideWarp) { Warp::Show(isRandomForce, isHideWarp); }
}  // namespace GameManager
