#pragma once

#include "core/types.h"

namespace Warp {

/// Opens the menu. With both flags it warps to a random place at once and leaves the menu closed.
void Show(bool isRandomForce = false, bool isHideWarp = false);

void Hide();

/// Every warp of this process, asked for or not.
inline int _nowWarpCount = 0;

}  // namespace Warp

namespace GameManager {
inline void WarpShow(bool isRandomForce, bool isHideWarp) { Warp::Show(isRandomForce, isHideWarp); }
}  // namespace GameManager
