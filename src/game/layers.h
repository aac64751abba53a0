#pragma once

#include "core/types.h"

namespace Layer {
inline constexpr int kPlayer = 8;
inline constexpr int kFarScenery = 15;
inline constexpr int kPlayerUnHit = 28;  ///< Hits everything but the player.
inline constexpr int kSmallObject = 29;
inline constexpr int kMiddleObject = 30;
inline constexpr int kChara = 31;
}  // namespace Layer

namespace GameManager {

/// For `m`, its children and theirs.
void SetLayer(ObjectHandle m, int layer);

}  // namespace GameManager
