#pragma once

namespace Quest {

/// Opens the list in which rewards are claimed and open quests are skipped or explained. In the game scene its panel
/// must be showing already.
void Show();

/// Writes the completion line beside the list.
void UpdatePerTxt(int claimedCount);

}  // namespace Quest
