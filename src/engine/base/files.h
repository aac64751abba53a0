#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The bytes of `file`. Throws std::runtime_error when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Where the running program's data lies: ../share/quorvel, seen from its own folder.
std::filesystem::path InstalledShareDir();

}  // namespace engine
