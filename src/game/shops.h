#pragma once

#include "core/types.h"

// The places that sell something, or play for gems. The player's touch opens each.
namespace GameManager {

/// The drinks machine, the rental tank and the cafeteria's dish of the day. Once a game.
void InitZihanki();
void InitZihanki2();
void InitFood();

/// Takes a deposit or, eight hours later, pays it back with interest. Its dialogs close when the player walks away.
void StartConbiniATM(ObjectHandle atm);
void EndConbiniATM();

void StartTapiokaStore();
void EndTapiokaStore();

/// Puts the cup into the player's hand, without any shots.
void AddTapiokaDrink();

/// Offers a game of rock-paper-scissors.
void ShowZyanken();

}  // namespace GameManager
