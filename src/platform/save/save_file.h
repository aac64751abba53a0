#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/save_store.h"

struct sqlite3;

namespace platform {

/// The most that the save file may hold. Whatever the game writes stays within it, and so does what it keeps aside, so
/// that the next start reads either back whole; a write that would go past it is refused.
constexpr std::uintmax_t kMostSaveBytes = std::uintmax_t{64} << 20;

/// And its journal or log while a write is made: every page of the file as it was, with a header of some bytes each.
constexpr std::uintmax_t kMostBesideBytes = kMostSaveBytes + kMostSaveBytes / 16;

/// New values by key; nothing for a key that was deleted.
using SaveChanges = std::map<std::string, std::optional<SaveValue>>;

/// The file may well be sound, but cannot be opened or written now: another program holds it, the disk is full, or the
/// game may not read or write it.
class SaveFileTrouble : public std::runtime_error {
public:
    SaveFileTrouble(SaveTrouble trouble, const std::string& what) : std::runtime_error(what), trouble(trouble) {}
    const SaveTrouble trouble;
};

/// What keeps a write from the disk, by the system's error number.
SaveTrouble TroubleOfError(int error);

/// What could be trusted of a file. A value that fails its checksum is left out, and the rest is kept.
struct SaveContents {
    engine::StringMap<SaveValue> values;
    bool isSound = true;        ///< False when the file's structure is damaged, though values could be read of it.
    bool isSealed = true;       ///< False when the seal alone was damaged: every row is there and holds.
    int damagedCount = 0;       ///< Values left out.
    bool isIncomplete = false;  ///< Besides those, rows may have gone; how many is not known.

    bool IsWhole() const { return isSound && isSealed && damagedCount == 0 && !isIncomplete; }
};

/// Which writing of the file the game last saw: its seal as it was then, or no file. A file without a part of the seal
/// has that part missing.
struct SaveState {
    bool hasFile = false;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> count;
    /// Of a damaged file whose seal is lost too: the total and the count are those of the rows that are left, and
    /// meet the seal as it was only while no row has gone.
    bool isOfRows = false;

    bool operator==(const SaveState& other) const {
        return hasFile == other.hasFile && total == other.total && count == other.count;
    }
};

/// The SQLite database behind the store. Each row carries a checksum and the file the sum of them all, so that a value
/// that has changed on the disk, or a row that has gone, is noticed.
class SaveFile {
public:
    /// `onMade` is told of each file that this makes, once it has its name.
    explicit SaveFile(std::filesystem::path path, std::function<void(const std::filesystem::path&)> onMade = {})
        : _path(std::move(path)), _onMade(std::move(onMade)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Empty when there is no file yet. Waits some seconds for a file that another program holds. Throws
    /// SaveFileTrouble when it cannot be opened. Of a damaged file, gives every value that can still be read.
    SaveContents Read();

    /// All of `changes` or, throwing SaveFileTrouble, none. Waits a fifth of a second for a file that another program
    /// holds, asking `givesUp` each time it finds the file held, and waits no longer once that says so.
    void Write(const SaveChanges& changes, const std::function<bool()>& givesUp = {});

    /// Renames the file as it was before it was read, with what lay beside it, never over another, and returns its new
    /// path.
    std::filesystem::path SetAside();

    /// As this game last read or wrote the file.
    const SaveState& State() const { return _state; }

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// SQLite may hold what reading the file and what lies beside it takes, and writing `changeBytes` more.
    static Database Open(const std::filesystem::path& path, int flags, std::uintmax_t changeBytes = 0);
    SaveContents ReadInPlace();
    void KeepAsItWas();
    void DropCopy();
    void WriteOrThrow(const SaveChanges& changes, const std::function<bool()>& givesUp);
    void Create() const;

    std::filesystem::path _path;
    std::filesystem::path _asItWas;  ///< A copy of the file as it was before it was read, while it may be damaged.
    SaveState _state;
    std::function<void(const std::filesystem::path&)> _onMade;
};

}  // namespace platform
