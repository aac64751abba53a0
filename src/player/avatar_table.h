#pragma once

#include <string_view>

#include "characters/chara_kind.h"
#include "player/camera_view.h"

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
