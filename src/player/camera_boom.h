#pragma once

#include <vector>

#include "core/types.h"
#include "engine/physics/queries.h"

/// Fits the view to the size of the avatar and its load, and keeps the camera out of walls. It sits on the camera's
/// pivot and moves only that, so the camera's own local pose stays whatever the game has asked for.
class CameraBoom final : public engine::Script {
public:
    /// The local pose that the game has last given the camera. The user may move it on from there.
    void SetView(Vec3 position, float pitchDeg);

    /// How far down the user looks. A cramped camera tilts further by itself, to keep the avatar in the picture.
    float PitchDeg() const { return _pitchDeg; }
    void SetPitchDeg(float pitchDeg) { _pitchDeg = pitchDeg; }

private:
    void Start() override;
    void LateUpdate() override;

    /// Eases the pivot's height and the reach towards what the figure needs, and what the room above `core` allows.
    void FitToFigure(Vec3 core, float cameraHeight);

    /// Where the camera gets to on its way from `root` by `arm`.
    Vec3 Extend(Vec3 root, Vec3 arm);

    Vec3 RiseOverFigure(Vec3 eye, Vec3 root) const;

    /// Moves `eye` away from whatever the edges of the picture would cut into.
    Vec3 ClearNearPlane(Vec3 eye, const engine::Camera& camera) const;

    /// The last resort: what the camera cannot get out of is not drawn.
    void SkipWhatEngulfs(Vec3 eye);

    /// How far a lens gets from `from` towards `to`, from 0 to 1.
    float FreeShare(Vec3 from, Vec3 to) const;

    engine::QueryFilter _obstacles;
    float _pitchDeg = 0;
    float _viewDistance = 1;
    float _viewDrop = 0;  ///< How far below the pivot the middle of the picture passes.
    float _pivotHeight = 0;
    float _reach = 1;  ///< Multiplies the camera's offset from the pivot.

    // How much of the offset to the side, and of the whole boom, is out. Both shorten at once and grow back slowly.
    float _shoulder = 1;
    float _extension = 1;

    std::vector<Handle<engine::Renderer>> _skipped;
};
