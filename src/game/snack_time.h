#pragma once

// The break that stops the game every five minutes, saves it and may show an ad.
namespace GameManager {

/// Begins a whole period.
void StartSnackPeriod();

/// Seconds of game time to the next break. Negative when it is overdue or open.
int GetNextSnackLimit();

/// Once a second: counts down, and opens the break when it is due.
void UpdateSnackTime();
void ShowSnackTimeDialog();

/// Keeps the break from coming within the next minute.
void PostponeSnackTime();

/// The game's own full-screen ads keep at least this far apart.
inline constexpr int kMinAdGapSec = 60;

/// The ad after a snack or a save.
void ShowBreakAd();

/// Saves, and shows an ad when the last was between one and four minutes ago.
void ShowInsteGame();

}  // namespace GameManager
