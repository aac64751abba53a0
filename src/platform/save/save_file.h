#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/save_store.h"

struct sqlite3;

namespace platform {

/// New values by key; nothing for a key that was deleted.
using SaveChanges = std::map<std::string, std::optional<SaveValue>>;

/// The file may well be sound, but cannot be opened now: another program holds it, or the game may not read it.
class SaveFileUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What could be trusted of a file. A value that fails its checksum is left out, and the rest is kept.
struct SaveContents {
    engine::StringMap<SaveValue> values;
    bool isSound = true;        ///< False when the file's structure is damaged, though its values could be read.
    int damagedCount = 0;       ///< Values left out.
    bool isIncomplete = false;  ///< Besides those, rows have gone; how many is not known.

    bool IsWhole() const { return isSound && damagedCount == 0 && !isIncomplete; }
};

/// The SQLite database behind the store. Each row carries a checksum and the file the sum of them all, so that a value
/// that has changed on the disk, or a row that has gone, is noticed.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Empty when there is no file yet. Waits some seconds for a file that another program holds. Throws
    /// SaveFileUnavailable when it cannot be opened, and std::runtime_error when its structure is damaged.
    SaveContents Read();

    /// All of `changes` or, throwing std::runtime_error, none.
    void Write(const SaveChanges& changes);

    /// Renames the file, never over another, and returns its new path.
    std::filesystem::path SetAside();

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static Database Open(const std::filesystem::path& path, int flags);
    void Create() const;

    std::filesystem::path _path;
};

}  // namespace platform
