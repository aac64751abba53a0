#pragma once

#include <limits>
#include <span>

#include "core/types.h"

// On equal distances the earlier entry wins.
namespace Com {

/// The object of `list` nearest to `t0`, or to the player when that is empty, and closer than `distance0`.
ObjectHandle GetNearGameObject(std::span<const ObjectHandle> list, ObjectHandle t0 = {},
                               float distance0 = std::numeric_limits<float>::max());

/// The character nearest to the player and closer than `maxDistance`.
Handle<NPC> GetNearChara(float maxDistance = 100);

/// Every character whose local position is within `range` of the player's, in the registry's order.
std::vector<Handle<NPC>> GetNearCharas(int range = 10);

}  // namespace Com
