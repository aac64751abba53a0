#pragma once

namespace NPCManager {

/// Gives every character a line and its name in the present language.
void ResetAllSerifu();

}  // namespace NPCManager
