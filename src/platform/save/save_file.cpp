#include "platform/save/save_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <initializer_list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/save/row_salvage.h"
#include "platform/save/row_tally.h"
#include "platform/save/set_aside.h"
#include "platform/save/tree_depth.h"
#include "platform/save/value_codec.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE entries(key TEXT PRIMARY KEY, value BLOB, checksum INTEGER) WITHOUT ROWID;"
    "CREATE TABLE seal(total INTEGER)";
constexpr const char* kJournalSuffix = "-journal";
constexpr const char* kCopySuffix = ".as-it-was";

/// The file itself, and what lies beside it while another program writes it or after a write was cut short.
constexpr const char* kSuffixes[] = {"", kJournalSuffix, "-wal", "-shm"};

/// Of a damaged file, how much is read for its rows: many times what any save holds, and read in well under a second.
/// The rest is left in the file that is set aside.
constexpr std::size_t kMostSalvagedBytes = std::size_t{64} << 20;

// What bounds SQLite's memory. A damaged cell may claim gigabytes, and to follow it SQLite makes a table of its
// overflow pages, eight bytes for each page claimed, before it finds the file shorter: 4 MB for a claim of 2 GB in
// pages of 4 KB, 64 MB in pages of 512 bytes, of a file of a few kilobytes. SQLITE_LIMIT_LENGTH does not stop that, as
// the table is made for the whole claim when only a column of it is read. So the heap that SQLite may hold is the sum
// of what each open connection may need:
// - kSqliteBase, for the pages it keeps at hand (2 MB of them, and 3 MB with their headers when they are small) and
//   the rest of a connection;
// - the bytes of the file and of what lies beside it, and a sixteenth more: of them SQLite holds one value at a time
//   when reading, and when writing the one that it replaces, with its table of the overflow pages that the value lies
//   in, a sixtieth of it at most;
// - twice the bytes of the changes that it writes, which it copies as they are bound and again as a record.
// A sound file meets none of that, as nothing it holds is longer than itself. Past it, SQLite fails as if out of
// memory: damage when a file is read, and a refused write when it is written. Each part is counted up to
// kMostSaveBytes, which no value may pass (SQLITE_LIMIT_LENGTH), so that a file far larger is no less bounded.
constexpr sqlite3_int64 kSqliteBase = 4 << 20;

/// What reading a file may cost SQLite, in steps of its machine: a fixed allowance for the list of tables and the
/// statements, then so many a byte, and no more than so many a row of the most that a save holds. Checking a file and
/// reading its rows takes about thirteen steps a row, and a row takes ten bytes at the least: no file of the game's
/// own meets the bound, and none takes more than a fraction of a second to reach it.
constexpr std::uint64_t kLeastSteps = 1 << 20;
constexpr std::uint64_t kStepsPerByte = 4;
constexpr std::uint64_t kStepsPerRow = 64;
/// How often the steps are counted.
constexpr int kStepsPerCall = 1000;

/// How long a read waits for a file that another program holds.
constexpr int kLockWaitMillis = 3000;

/// And a write, which is short, so that whoever waits for the disk does not wait long.
constexpr std::chrono::milliseconds kWriteLockWait{200};

struct LockWait {
    std::chrono::steady_clock::time_point until;
    const std::function<bool()>& givesUp;
};

/// Tries the lock again every few milliseconds until the wait is over.
int WaitForLock(void* wait, int /*count*/) {
    const auto& [until, givesUp] = *static_cast<const LockWait*>(wait);
    if (std::chrono::steady_clock::now() >= until || (givesUp && givesUp())) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 1;
}

/// What keeps the file from being opened or written now, as against damage to it: None for damage.
SaveTrouble TroubleOf(int result, int systemError) {
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveTrouble::Locked;
        case SQLITE_FULL: return SaveTrouble::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return SaveTrouble::NotAllowed;
        case SQLITE_CANTOPEN: {
            const SaveTrouble trouble = TroubleOfError(systemError);
            return trouble == SaveTrouble::Other ? SaveTrouble::NotAllowed : trouble;
        }
        case SQLITE_IOERR: {
            const SaveTrouble trouble = TroubleOfError(systemError);
            return trouble == SaveTrouble::Other ? SaveTrouble::None : trouble;
        }
        default: return SaveTrouble::None;
    }
}

[[noreturn]] void Fail(int result, int systemError, const char* message) {
    if (const SaveTrouble trouble = TroubleOf(result, systemError); trouble != SaveTrouble::None) {
        throw SaveFileTrouble(trouble, message);
    }
    throw std::runtime_error(message);
}

[[noreturn]] void Fail(sqlite3* database) {
    Fail(sqlite3_extended_errcode(database), sqlite3_system_errno(database), sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(_database);
    }
    // What finalizing tells is what the last step told, which was checked as it came.
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A value that SQLite cannot take fails here, and so never goes into the file as nothing.
    void BindText(int index, const std::string& text) {
        Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    void BindBlob(int index, const std::string& bytes) {
        Check(sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }
    void BindNumber(int index, std::int64_t number) { Check(sqlite3_bind_int64(_statement, index, number)); }

    /// False, and ready to run again, once there are no more rows.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail(_database);
        Check(sqlite3_reset(_statement));
        return false;
    }

    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        // Nothing is an empty value or NULL, unless SQLite had no room for it.
        if (!bytes && sqlite3_errcode(_database) == SQLITE_NOMEM) Fail(_database);
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }
    std::optional<std::int64_t> NumberOrNone(int column) const {
        if (sqlite3_column_type(_statement, column) == SQLITE_NULL) return std::nullopt;
        return Number(column);
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) Fail(result, sqlite3_system_errno(_database), sqlite3_errmsg(_database));
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

bool Answers(sqlite3* database, const char* sql, std::string_view expected) {
    Statement query(database, sql);
    return query.Step() && query.Bytes(0) == expected;
}

/// Our own two tables as they were made. A later game may add others, which are left as they are.
bool HasOwnTables(sqlite3* database) {
    return Answers(
        database,
        "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema WHERE name IN ('entries', 'seal') "
        "ORDER BY name = 'seal')",
        kSchema);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// Of a file that the database could not give its seal, the state that its pages give, when each part of the seal
/// is found with one value.
SaveState StateOfSeal(const Salvage& salvage) {
    const auto one = [](const std::vector<std::int64_t>& values) -> std::optional<std::int64_t> {
        if (values.empty() || std::ranges::any_of(values, [&](std::int64_t value) { return value != values[0]; })) {
            return std::nullopt;
        }
        return values[0];
    };
    const std::optional<std::int64_t> total = one(salvage.sealTotals);
    const bool isCountOne = salvage.rowCounts.empty() || one(salvage.rowCounts);
    if (!total || !isCountOne) return {.hasFile = true};
    return {true, total, one(salvage.rowCounts)};
}

/// Spends steps of SQLite's machine, and stops the statement once they are spent.
int SpendSteps(void* stepsLeft) {
    auto& left = *static_cast<std::uint64_t*>(stepsLeft);
    if (left < kStepsPerCall) return 1;
    left -= kStepsPerCall;
    return 0;
}

/// The bytes of the file at `path` and of what lies beside it.
std::uintmax_t BytesAt(const fs::path& path) {
    std::uintmax_t bytes = 0;
    for (const char* suffix : kSuffixes) {
        std::error_code missing;
        if (const std::uintmax_t size = fs::file_size(WithSuffix(path, suffix), missing); !missing) bytes += size;
    }
    return bytes;
}

/// Of each open connection, the heap that SQLite may hold for it; their sum is its limit, and none while none is open.
std::mutex heapMutex;
std::map<sqlite3*, sqlite3_int64> heapAllowed;
sqlite3_int64 heapAllowedInAll = 0;

void Allow(sqlite3* database, sqlite3_int64 bytes) {
    const std::lock_guard lock(heapMutex);
    heapAllowed.emplace(database, bytes);
    sqlite3_hard_heap_limit64(heapAllowedInAll += bytes);
}

int Close(sqlite3* database) {
    const int result = sqlite3_close(database);
    const std::lock_guard lock(heapMutex);
    if (const auto found = heapAllowed.find(database); found != heapAllowed.end()) {
        sqlite3_hard_heap_limit64(heapAllowedInAll -= found->second);
        heapAllowed.erase(found);
    }
    return result;
}

/// Refuses to commit a write that would leave more of the file, or of what lies beside it while it is committed, than
/// a start reads: the file as it will be, and the journal as it is, which holds every page before it changes. With a
/// log beside the file instead, every page may yet go into it.
void RequireRoom(sqlite3* database, const fs::path& path) {
    Statement pages(database, "SELECT page_count, page_size FROM pragma_page_count(), pragma_page_size()");
    if (!pages.Step()) throw std::runtime_error("the file's size cannot be told");
    const auto count = static_cast<std::uintmax_t>(pages.Number(0));
    const auto size = static_cast<std::uintmax_t>(pages.Number(1));
    const bool isLogged = Answers(database, "PRAGMA journal_mode", "wal");
    std::error_code missing;
    std::uintmax_t beside = fs::file_size(WithSuffix(path, isLogged ? "-wal" : kJournalSuffix), missing);
    if (missing) beside = 0;
    // Each page in a log has a header of 24 bytes, and the log one of 32.
    if (isLogged) beside += count * (size + 24) + 32;
    if (count * size > kMostSaveBytes || beside > kMostBesideBytes) {
        throw SaveFileTrouble(
            SaveTrouble::Other,
            fmt::format("the saved game would take {} bytes and {} beside it, and it may take {} and {}", count * size,
                        beside, kMostSaveBytes, kMostBesideBytes));
    }
}

SaveState StateOf(sqlite3* database) {
    Statement seal(database,
                   "SELECT (SELECT total FROM seal WHERE rowid = 1), (SELECT total FROM seal WHERE rowid = 2)");
    seal.Step();
    return {true, seal.NumberOrNone(0), seal.NumberOrNone(1)};
}

/// Renames what lies beside `file` under `suffixes` when any of it is too big to copy, all under one new name that
/// SQLite never takes for the file's, and never over another file.
void SetAsideTooBig(const fs::path& file, std::initializer_list<const char*> suffixes) {
    const auto isTooBig = [&](const char* suffix) {
        std::error_code missing;
        const std::uintmax_t bytes = fs::file_size(WithSuffix(file, suffix), missing);
        return !missing && bytes > kMostBesideBytes;
    };
    if (std::ranges::none_of(suffixes, isTooBig)) return;

    std::vector<fs::path> files;
    std::vector<const char*> whys;
    for (const char* suffix : suffixes) {
        files.push_back(WithSuffix(file, suffix));
        whys.push_back(isTooBig(suffix) ? "is too big to be the game's own"
                                        : "goes with one too big to be the game's own");
    }
    const std::vector<bool> isThere = [&] {
        std::vector<bool> there;
        for (const fs::path& path : files) there.push_back(fs::exists(path));
        return there;
    }();
    const auto aside = [&](std::size_t index, int number) {
        return WithSuffix(files[index], fmt::format(".too-big-{}", number));
    };
    try {
        const int number = SetAsideTogether(files, aside);
        for (std::size_t index = 0; index < files.size(); ++index) {
            if (isThere[index]) {
                engine::LogWarning("{} {}, and was set aside unread as {}", files[index].string(), whys[index],
                                   aside(index, number).string());
            }
        }
    } catch (const fs::filesystem_error& error) {
        // Then what is left of it is read with the file, and bounded by SQLite's limits.
        engine::LogWarning("{} {}, and cannot be set aside ({})", error.path1().string(), whys.front(),
                           error.code().message());
    }
}

}  // namespace

SaveTrouble TroubleOfError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return SaveTrouble::NotAllowed;
        default: return SaveTrouble::Other;
    }
}

SaveContents SaveFile::Read() {
    _state = {};
    if (!fs::exists(_path)) return {};
    // A copy left by a kill while the file was read goes first.
    _asItWas = WithSuffix(_path, kCopySuffix);
    DropCopy();

    // A journal or log larger than any write of the game leaves is not the game's own: it goes out of the way unread,
    // and the file is opened as it is.
    SetAsideTooBig(_path, {kJournalSuffix});
    SetAsideTooBig(_path, {"-wal", "-shm"});

    // Opening the file replays a journal or log beside it into it, and removes them. So a copy of them all is kept
    // first, until the file is known to be whole, and a damaged one is set aside as it was.
    const fs::path beside[] = {WithSuffix(_path, kJournalSuffix), WithSuffix(_path, "-wal")};
    if (std::ranges::any_of(beside, [](const fs::path& path) { return fs::exists(path); })) KeepAsItWas();
    try {
        SaveContents contents = ReadInPlace();
        if (contents.IsWhole()) DropCopy();
        return contents;
    } catch (...) {
        DropCopy();
        throw;
    }
}

void SaveFile::KeepAsItWas() {
    // A file larger than the game writes is not copied, as a sparse one may claim terabytes: it is read as it is, as
    // one without a journal would be, and set aside as it is after opening if it is damaged. What is beside it is
    // bounded.
    std::error_code missing;
    if (const std::uintmax_t size = fs::file_size(_path, missing); missing || size > kMostSaveBytes) {
        engine::LogWarning("The saved game is too big to be copied before it is opened, and is opened as it is");
        return;
    }

    _asItWas = WithSuffix(_path, kCopySuffix);
    try {
        for (const char* suffix : kSuffixes) {
            fs::remove(WithSuffix(_asItWas, suffix));
            if (fs::exists(WithSuffix(_path, suffix)))
                fs::copy_file(WithSuffix(_path, suffix), WithSuffix(_asItWas, suffix));
        }
    } catch (const fs::filesystem_error& error) {
        // Then a damaged file is set aside as it is after opening.
        engine::LogWarning("The saved game cannot be copied before it is opened ({})", error.code().message());
        DropCopy();
    }
}

void SaveFile::DropCopy() {
    if (_asItWas.empty()) return;
    std::error_code error;
    for (const char* suffix : kSuffixes) fs::remove(WithSuffix(_asItWas, suffix), error);
    _asItWas.clear();
}

SaveContents SaveFile::ReadInPlace() {
    const Database database = Open(_path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(database.get(), kLockWaitMillis);
    // Whatever the file holds, reading it costs no more than its bytes allow: past that it is damaged.
    std::error_code unknown;
    const std::uintmax_t fileSize = fs::file_size(_path, unknown);
    const std::uint64_t size = std::min<std::uint64_t>(unknown ? 0 : fileSize, kMostSalvagedBytes);
    std::uint64_t stepsLeft = kLeastSteps + std::min(kStepsPerByte * size, kStepsPerRow * kMostRows);
    sqlite3_progress_handler(database.get(), kStepsPerCall, SpendSteps, &stepsLeft);
    RowTally tally;
    bool isSound = true;
    _state = {.hasFile = true};
    bool isStateKnown = false;
    const auto asDamage = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const SaveFileTrouble&) {
            throw;
        } catch (const std::runtime_error&) {
            // What it gave before it failed is kept, and the rest is looked for below.
            isSound = false;
        }
    };
    asDamage([&] {
        // What a log beside the file holds goes into the file where it can at once. Then one read holds the file
        // while its trees are walked and checked: its first statement undoes what a journal beside the file holds.
        if (std::error_code missing; fs::file_size(WithSuffix(_path, "-wal"), missing) > 0 && !missing) {
            sqlite3_busy_timeout(database.get(), 0);
            // Whether it could is of no matter: what stays in the log is read from it, and walked there too.
            sqlite3_exec(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(database.get(), kLockWaitMillis);
        }
        Execute(database.get(), "BEGIN");
        std::vector<std::uint32_t> roots;
        for (Statement tables(database.get(), "SELECT rootpage FROM sqlite_schema"); tables.Step();) {
            if (const std::int64_t root = tables.Number(0); root > 0 && root <= UINT32_MAX) roots.push_back(root);
        }
        Statement pages(database.get(), "SELECT page_size, page_count FROM pragma_page_size(), pragma_page_count()");
        pages.Step();
        // Only trees that SQLite's cursors could read are checked. The check stops at the first fault: past that,
        // what it would find costs time and tells nothing more. A file that opens read-only though the game may write
        // it is one that SQLite could not open otherwise.
        isSound =
            IsShallow(_path, pages.Number(0), static_cast<std::uint32_t>(pages.Number(1)), roots) &&
            Answers(database.get(), "PRAGMA integrity_check(1)", "ok") && HasOwnTables(database.get()) &&
            (!sqlite3_db_readonly(database.get(), "main") || faccessat(AT_FDCWD, _path.c_str(), W_OK, AT_EACCESS) != 0);
        // No row lies in another's bytes, and no save holds more rows than kMostRows.
        std::uint64_t bytes = 0;
        std::size_t rows = 0;
        for (Statement entries(database.get(), "SELECT key, value, checksum FROM entries"); entries.Step();) {
            const std::string key = entries.Bytes(0);
            const std::string value = entries.Bytes(1);
            if (++rows > kMostRows || (bytes += key.size() + value.size()) > size) {
                throw std::runtime_error("The rows hold more than the file");
            }
            tally.Add(key, value, entries.Number(2));
        }
    });
    // The seal is read on its own, so that a save damaged elsewhere keeps its state.
    asDamage([&] {
        std::size_t rows = 0;
        for (Statement seal(database.get(), "SELECT rowid, total FROM seal"); seal.Step();) {
            if (++rows > kMostSeals) throw std::runtime_error("The seal has more rows than it can");
            tally.AddSeal(seal.Number(0), seal.Number(1));
        }
        _state = StateOf(database.get());
        isStateKnown = true;
    });
    if (!isSound) {
        try {
            // The file's bytes go before the rows are judged.
            const Salvage salvage = SalvageRows(engine::ReadFileStart(_path, kMostSalvagedBytes));
            tally.TakeIn(salvage);
            if (!isStateKnown) _state = StateOfSeal(salvage);
            // With the seal gone as well, the rows tell which writing of the file they are, while all of them are left.
            if (!_state.total) _state = tally.StateOfRows();
        } catch (const std::runtime_error&) {
            // Then only what the database gave is kept.
        }
    }
    return tally.Contents(isSound);
}

void SaveFile::Write(const SaveChanges& changes, const std::function<bool()>& givesUp) {
    try {
        WriteOrThrow(changes, givesUp);
    } catch (const SaveFileTrouble&) {
        throw;
    } catch (const fs::filesystem_error& error) {
        throw SaveFileTrouble(TroubleOfError(error.code().value()), error.code().message());
    } catch (const std::runtime_error& error) {
        throw SaveFileTrouble(SaveTrouble::Other, error.what());
    }
}

void SaveFile::WriteOrThrow(const SaveChanges& changes, const std::function<bool()>& givesUp) {
    std::vector<std::string> encoded;
    std::uintmax_t changeBytes = 0;
    for (const auto& [key, value] : changes) {
        encoded.push_back(value ? EncodeValue(key, *value) : std::string());
        changeBytes += key.size() + encoded.back().size();
    }
    // Before the room is known exactly, which the database's own size tells, not the file's, which may be longer: the
    // file will hold every new value.
    if (changeBytes > kMostSaveBytes) {
        throw SaveFileTrouble(SaveTrouble::Other, fmt::format("the changes of {} bytes would make the saved game take "
                                                              "more than the {} that it may",
                                                              changeBytes, kMostSaveBytes));
    }
    if (!fs::exists(_path)) Create();

    // Closing the database rolls back whatever a failure has left open.
    const Database database = Open(_path, SQLITE_OPEN_READWRITE, changeBytes);
    LockWait wait{std::chrono::steady_clock::now() + kWriteLockWait, givesUp};
    if (sqlite3_busy_handler(database.get(), WaitForLock, &wait) != SQLITE_OK) Fail(database.get());
    Statement put(database.get(), "REPLACE INTO entries VALUES(?, ?, ?)");
    Statement erase(database.get(), "DELETE FROM entries WHERE key = ?");
    Execute(database.get(), "BEGIN IMMEDIATE");
    auto bytes = encoded.begin();
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? put : erase;
        statement.BindText(1, key);
        if (value) {
            statement.BindBlob(2, *bytes);
            statement.BindNumber(3, Checksum(key, *bytes));
        }
        statement.Step();
        // What is written is copied into SQLite, and needs no room here any more.
        std::string().swap(*bytes++);
    }
    Execute(database.get(),
            "UPDATE seal SET total = (SELECT coalesce(sum(checksum), 0) FROM entries) WHERE rowid = 1;"
            "REPLACE INTO seal(rowid, total) VALUES(2, (SELECT count(*) FROM entries))");
    RequireRoom(database.get(), _path);
    const SaveState state = StateOf(database.get());
    Execute(database.get(), "COMMIT");
    _state = state;
}

fs::path SaveFile::SetAside() {
    _state = {};
    // What is beside the file goes with it, under the names that let it be opened as it was.
    const fs::path& kept = _asItWas.empty() ? _path : _asItWas;
    std::vector<fs::path> files;
    for (const char* suffix : kSuffixes) files.push_back(WithSuffix(kept, suffix));
    const auto aside = [&](int number) { return WithSuffix(_path, fmt::format(".unreadable-{}", number)); };
    const int number = SetAsideTogether(
        files, [&](std::size_t index, int number) { return WithSuffix(aside(number), kSuffixes[index]); });
    if (!_asItWas.empty()) {
        for (const char* suffix : kSuffixes) fs::remove(WithSuffix(_path, suffix));
        _asItWas.clear();
    }
    return aside(number);
}

SaveFile::Database SaveFile::Open(const fs::path& path, int flags, std::uintmax_t changeBytes) {
    const auto upToTheMost = [](std::uintmax_t bytes) {
        return static_cast<sqlite3_int64>(std::min(bytes, kMostSaveBytes));
    };
    const sqlite3_int64 fileBytes = upToTheMost(BytesAt(path));
    const sqlite3_int64 allowed = kSqliteBase + fileBytes + fileBytes / 16 + 2 * upToTheMost(changeBytes);
    // What SQLite may hold for this connection, as kSqliteBase tells.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    Database database(opened, Close);
    if (opened) Allow(opened, allowed);
    if (result != SQLITE_OK) Fail(result, opened ? sqlite3_system_errno(opened) : 0, sqlite3_errstr(result));
    sqlite3_limit(opened, SQLITE_LIMIT_LENGTH, static_cast<int>(kMostSaveBytes));
    // Whatever is deleted or replaced is written over, so that no old copy of a value is left to be salvaged.
    Execute(opened, "PRAGMA secure_delete = ON");
    return database;
}

// The file gets its name only once it has its tables, so one without them is always damaged, never just new.
void SaveFile::Create() const {
    const fs::path draft = WithSuffix(_path, ".new");
    for (const fs::path& stale : {draft, WithSuffix(_path, kJournalSuffix)}) fs::remove(stale);

    const std::string sql =
        fmt::format("PRAGMA journal_mode = OFF; BEGIN; {}; INSERT INTO seal VALUES(0); COMMIT", kSchema);
    Execute(Open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).get(), sql.c_str());
    fs::rename(draft, _path);
    if (_onMade) _onMade(_path);
}

}  // namespace platform
