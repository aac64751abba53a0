#pragma once

#include <optional>
#include <string_view>

#include "characters/chara_kind.h"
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

/// How the game treats a player who is this animal.
struct AnimalAvatar {
    std::string_view model;  ///< A pattern for NameMatches, in lower case.
    CharaKind::Flag flag;
    int maxHp;
    float kataY;
    CameraView camera;
};

/// Null for a model that is no plain animal.
const AnimalAvatar* FindAnimalAvatar(std::string_view modelName);
