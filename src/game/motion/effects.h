#pragma once

#include "core/types.h"

// Turns the state of the motion panel into looks and poses.
namespace GameManager {

/// Dresses one character in the present effects.
void SetMotionEffect(Chara& o);

/// Hands the present motion and effects to every other character.
void SetMotionEveryone();

/// The humans that the player carries take up `label`, or stop posing when it is empty.
void AnimeFusionNPC(std::string_view label);

/// Both arms for "bigarms", and only the right one for "bigarm".
void PumpArms(Chara& o, std::string_view key);

/// Freezes and silences everybody, in the pose `label` when that is given.
void StopAllNPC(std::string_view label = {});

void AddBaseballBat();

/// Gives the character the state `label` if it lacks it. False when there is no such clip, or not yet.
bool LearnMotion(Chara& o, std::string_view label);

}  // namespace GameManager
