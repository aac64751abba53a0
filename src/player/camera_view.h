#pragma once

#include <optional>

#include "core/types.h"

/// Where the camera sits below its pivot. A part that is not given is left as it is.
struct CameraView {
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;

    CameraView() = default;
    CameraView(std::optional<Vec3> position, std::optional<float> pitchDeg = {}, float yawDeg = 0);

    /// The avatar's own.
    static CameraView Default();

    /// This view with the parts that `other` gives.
    CameraView With(const CameraView& other) const;

    /// Glides the game's camera there.
    void Show() const;
};
