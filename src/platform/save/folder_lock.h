#pragma once

#include <filesystem>
#include <vector>

namespace platform {

/// Keeps other copies of the game out of a folder, and off the save file in it however they reach that file: through
/// a symlink to it or to its folder, by a relative path, or by a hard link. The system lets go however the process
/// ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a sentence for the player, when it or the save file
    /// `file` in it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder, const std::filesystem::path& file = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Holds as well a save file made at `file` since, as long as this lasts. One thread at a time.
    void HoldFile(const std::filesystem::path& file);

private:
    /// False when another copy holds what `descriptor` is open on. Else keeps it open for as long as this lasts.
    bool Hold(int descriptor);

    std::vector<int> _descriptors;
};

}  // namespace platform
