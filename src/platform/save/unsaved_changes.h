#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/save/save_file.h"

namespace platform {

/// Changes that could not go into the save file, kept in a file of their own where the game can still write, until
/// they can. Each such file is written whole or not at all, so that a kill never leaves half of a purchase in it.
class UnsavedChanges {
public:
    /// For `saveFile`, kept in the first of `folders` that takes them.
    UnsavedChanges(std::filesystem::path saveFile, const std::vector<std::filesystem::path>& folders);

    /// What earlier runs kept, the newer over the older. Of a damaged file, what holds of it.
    SaveChanges Take();

    /// Replaces what is kept by `changes`, and returns where they are. Throws SaveFileTrouble when no folder takes
    /// them.
    std::filesystem::path Keep(const SaveChanges& changes);

    /// Once all that was kept is in the save file.
    void Clear();

    /// True when a file of them may be on the disk.
    bool HasKept() const { return _hasKept; }

private:
    std::filesystem::path _saveFile;
    std::vector<std::filesystem::path> _files;  ///< One in each folder, the first the best.
    std::uint64_t _generation = 0;              ///< Of the newest one written.
    bool _hasKept = false;
};

}  // namespace platform
