#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/save/save_file.h"

// What the game says, in English or in Japanese, when it stops because of its save.
namespace platform {

/// When the save file cannot be opened now.
std::string UnavailableSentence(bool isJapanese, const std::string& file, const SaveFileTrouble& error);

/// When something that is no file, such as a folder, stands at `path`; nothing for a file, for nothing at all, or for
/// what cannot be looked at.
std::optional<std::string> NotAFileSentence(bool isJapanese, const std::filesystem::path& path);

/// When a damaged save file cannot be moved aside, for `reason`.
std::string NotSetAsideSentence(bool isJapanese, const std::string& file, const std::string& reason);

/// For changes that could be written neither to the save file nor anywhere else.
std::string LostSentence(bool isJapanese, const std::string& file, const std::string& folder,
                         const SaveOutcome& outcome);

}  // namespace platform
