#pragma once

#include <filesystem>

namespace platform {

/// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a sentence for the player, when it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace platform
