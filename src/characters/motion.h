#pragma once

#include "core/types.h"

namespace Motion {

/// Gives a model the states that every character answers to: "idle", "kamae", "run", "walk", "damage", "dead",
/// "attack" and "jump", and for humans "sitdown" and "greet". `type` is the model's name or path. Without a
/// `component`, the model's own animator is used, or a new one.
Handle<engine::Animator> SetPlayerMotion(ObjectHandle model, std::string_view type,
                                         Handle<engine::Animator> component = {});

}  // namespace Motion

namespace Com {

/// Both add an animator when `m` has none.
void AddAnime(ObjectHandle m, ClipRef clip, std::string_view clipName);
void GotoAndPlay(ObjectHandle m, std::string_view label, float fadeSec = 0);

bool isExistAnime(Handle<engine::Animator> anime, std::string_view key);

}  // namespace Com
