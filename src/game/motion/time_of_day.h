#pragma once

#include <string_view>

// Each sets the light, the sky and, when the time changes, the music.
namespace GameManager {

/// Back to the afternoon, which then counts as the panel's last motion.
void ResetNight();
inline void SetAfterNoon() { ResetNight(); }
void SetEvening();
void SetNight();

bool IsNight();

/// Whether the entry of the motion panel is one of the three.
bool IsTimeOfDayKey(std::string_view key);

}  // namespace GameManager
