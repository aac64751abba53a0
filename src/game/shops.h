#pragma once

#include "core/types.h"

namespace GameManager {

void StartConbiniATM(ObjectHandle atm);
void StartTapiokaStore();
void EndTapiokaStore();
void AddTapiokaDrink();
void InitPostBox();
void ShowZyanken();
void InitFood();
void InitZihanki();
void InitZihanki2();

}  // namespace GameManager
