#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The bytes of `file`. Throws std::runtime_error when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The first `mostBytes` bytes of `file`, or all of a shorter one. Throws std::runtime_error when it cannot be read.
std::string ReadFileStart(const std::filesystem::path& file, std::size_t mostBytes);

/// Replaces `file` whole or not at all, and on the disk before it returns, making its folder if need be. Throws
/// std::system_error, with the system's error, when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Where the running program's data lies: ../share/quorvel, seen from its own folder.
std::filesystem::path InstalledShareDir();

}  // namespace engine
