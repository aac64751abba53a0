#pragma once

#include "core/types.h"
#include "engine/physics/queries.h"

/// Keeps the camera out of walls. It sits on the camera's pivot and moves only that, so the camera's own local pose
/// stays whatever the game has asked for.
class CameraBoom final : public engine::Script {
private:
    void Start() override;
    void LateUpdate() override;

    /// How far a lens gets from `from` towards `to`, from 0 to 1.
    float FreeShare(Vec3 from, Vec3 to) const;

    /// Moves `eye` away from whatever the edges of the picture would cut into.
    Vec3 ClearNearPlane(Vec3 eye, const engine::Camera& camera) const;

    engine::QueryFilter _obstacles;
    Vec3 _restPosition{0};

    /// How much of the boom is out. It shortens at once and grows back slowly.
    float _extension = 1;
};
