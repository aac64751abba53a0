#pragma once

namespace FirstBoot {

/// Counts the launch and, on the first, writes the save store's defaults. Does nothing a second time in one process.
void Init();

/// Stores a numbered default name in the player's language.
void DrawPlayerName();

/// 1 to 3.
int DefaultQuality(bool isIOS, int memoryMb);

}  // namespace FirstBoot
