#pragma once

#include "characters/chara.h"
#include "player/camera_view.h"

/// How an avatar sits on what it has fused with. A part that is not given is left as it is.
struct RidePose {
    std::optional<float> modelY;  ///< The avatar's model, above the player's feet.
    std::optional<float> thingY;  ///< The fused thing, above the model.
    CameraView camera;
};

/// The pose of an animal avatar, by its size, on the thing called `type`. `npc` is that thing, if it is a character.
/// The camera is always given. Other avatars have no such poses.
std::optional<RidePose> FindRidePose(const Chara& avatar, std::string_view type, const Chara* npc);
