#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/save/save_file.h"

namespace platform {

/// Changes that could not go into the save file, kept in a file of their own where the game can still write, until
/// they can. Each such file is written whole or not at all, so that a kill never leaves half of a purchase in it, and
/// it is taken in whole or not at all.
class UnsavedChanges {
public:
    /// For `saveFile`, kept in the first of `folders` that takes them, the first being the save file's own.
    UnsavedChanges(std::filesystem::path saveFile, const std::vector<std::filesystem::path>& folders);

    /// Whether the save file holds `value` under `key` already, or nothing for a deleted key.
    using Holds = std::function<bool(const std::string& key, const std::optional<SaveValue>& value)>;

    /// What earlier runs kept for the save file as it is in `state`, and was last `writtenAt`, the newer over the
    /// older. A damaged file, or one made to the save file as it was before a write since that it `holds` not all of,
    /// is set aside; one of another save file, or that cannot be read, is left as it is. Those are in Left().
    SaveChanges Take(const SaveState& state = {}, std::optional<std::filesystem::file_time_type> writtenAt = {},
                     const Holds& holds = {});

    /// When the save file at `saveFile` was last written, or nothing when there is none.
    static std::optional<std::filesystem::file_time_type> WrittenAt(const std::filesystem::path& saveFile);

    /// The files that Take found but did not take in, where they are now.
    const std::vector<KeptFile>& Left() const { return _left; }

    /// Replaces what is kept by `changes`, made to the save file as it is in `state`, and returns where they are.
    /// Throws SaveFileTrouble when no folder takes them.
    std::filesystem::path Keep(const SaveChanges& changes, const SaveState& state);

    /// Once all that was kept is in the save file: removes what this run took in or kept.
    void Clear();

    /// True when a file of them that this run took in or kept may be on the disk.
    bool HasKept() const { return !_owned.empty(); }

private:
    std::filesystem::path _saveFile;            ///< As plain as it can be made.
    std::vector<std::filesystem::path> _files;  ///< One in each folder, the first the best.
    std::set<std::filesystem::path> _owned;     ///< Of those, the ones this run took in or wrote.
    std::vector<KeptFile> _left;
    std::uint64_t _generation = 0;  ///< Of the newest one written.
};

}  // namespace platform
