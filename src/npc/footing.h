#pragma once

#include <optional>
#include <span>

#include "core/types.h"

// Where there is room for a character to stand or to walk.
namespace Footing {

/// Whether `body` could take a few steps towards the compass direction `yawDeg`. A slope is no obstacle.
bool IsWayClear(const engine::Collider& body, float yawDeg);

/// The first of `yawDeg` plus each of `swervesDeg` that is clear.
std::optional<float> FirstClearWay(const engine::Collider& body, float yawDeg, std::span<const float> swervesDeg);

/// `pos` or, if furniture or somebody other than `who` is there, the nearest free spot of the same room.
Vec3 ClearSpotNear(Vec3 pos, ObjectHandle who = {});

/// The compass direction of `way`, whatever its slope.
float YawOf(Vec3 way);

}  // namespace Footing
