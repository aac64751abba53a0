#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/save_store.h"

struct sqlite3;

namespace platform {

/// New values by key; nothing for a key that was deleted.
using SaveChanges = std::map<std::string, std::optional<SaveValue>>;

/// The SQLite database behind the store. Each row carries a checksum and the file the sum of them all, so that a value
/// that has changed on the disk, or a row that has gone, is noticed.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Empty when there is no file yet. Throws std::runtime_error when any of it cannot be trusted.
    engine::StringMap<SaveValue> Read();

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
