#pragma once

/// The quest panel in the game scene.
namespace GameQuest {

void OnOff();
void StartQuest();
void EndQuest();

}  // namespace GameQuest
