#pragma once

#include <string>
#include <string_view>

namespace Com {

/// The newest version that the server has announced, or "".
inline std::string _latestVer;

/// Sends the player's figures to the server, without waiting. The answer may bring a notice or a version.
void SaveSaver(std::string_view eventStr);

/// Whether that is above the installed one. Versions compare as decimal numbers, so 1.10 is older than 1.9.
bool IsNewerVersionOut();

/// Writes the home scene's version label, if it is there.
void UpdateVerTxt();

}  // namespace Com
