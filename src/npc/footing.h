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

/// The level way towards the compass direction `yawDeg`.
Vec3 Along(float yawDeg);

/// Half the height of a body's knees, which the floor, its rugs and its steps stay below.
inline constexpr float kStepHeight = 0.06f;

/// Above the desks and below the lintels.
inline constexpr float kSightHeight = 1.4f;

/// Whether `spot` is seen from `from` and is on a floor there: neither behind a wall, nor over a drop, nor under a
/// table.
bool IsOnSameFloor(Vec3 from, Vec3 spot);

}  // namespace Footing
