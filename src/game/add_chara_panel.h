#pragma once

namespace GameManager {

/// Opens the panel that puts a student, an animal or a piece of furniture beside the player, for coins.
void ShowAddCharaPanel();

}  // namespace GameManager
