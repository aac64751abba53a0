#include "platform/save/save_file.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/save/value_codec.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE entries(key TEXT PRIMARY KEY, value BLOB, checksum INTEGER) WITHOUT ROWID;"
    "CREATE TABLE seal(total INTEGER)";
constexpr const char* kJournalSuffix = "-journal";

/// How long a read waits for a file that another program holds.
constexpr int kLockWaitMillis = 3000;

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

/// Tells a file that may be sound, but is held or barred, from one that is damaged.
[[noreturn]] void Fail(int result, const char* message) {
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: throw SaveFileUnavailable(message);
        default: throw std::runtime_error(message);
    }
}

[[noreturn]] void Fail(sqlite3* database) { Fail(sqlite3_extended_errcode(database), sqlite3_errmsg(database)); }

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail(_database);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, const std::string& text) {
        sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    void BindNumber(int index, std::int64_t number) { sqlite3_bind_int64(_statement, index, number); }

    /// False, and ready to run again, once there are no more rows.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail(_database);
        sqlite3_reset(_statement);
        return false;
    }

    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

bool Answers(sqlite3* database, const char* sql, std::string_view expected) {
    Statement query(database, sql);
    return query.Step() && query.Bytes(0) == expected;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

}  // namespace

SaveContents SaveFile::Read() {
    if (!fs::exists(_path)) return {};

    const Database database = Open(_path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(database.get(), kLockWaitMillis);
    SaveContents contents{.isSound = Answers(database.get(), "PRAGMA integrity_check", "ok")};
    Require(Answers(database.get(), "SELECT group_concat(sql, ';') FROM sqlite_schema", kSchema),
            "it has other tables");
    Require(!sqlite3_db_readonly(database.get(), "main") || access(_path.c_str(), W_OK) != 0, "its header is damaged");

    // The seal holds the sum of the checksums as written. A damaged row may have lost its value or its checksum, and
    // the seal matches one sum or the other when no row has gone besides. A file whose structure is damaged may give
    // rows twice, or old ones, and its rows are trusted only when the seal vouches for all of them.
    std::int64_t total = 0;
    std::int64_t totalIfSumsDamaged = 0;
    for (Statement rows(database.get(), "SELECT key, value, checksum FROM entries"); rows.Step();) {
        const std::string key = rows.Bytes(0);
        const std::string encoded = rows.Bytes(1);
        const std::int64_t checksum = Checksum(key, encoded);
        total += rows.Number(2);
        totalIfSumsDamaged += checksum;
        if (rows.Number(2) == checksum) {
            contents.values.emplace(key, DecodeValue(key, encoded));
        } else {
            ++contents.damagedCount;
        }
    }
    contents.isIncomplete = !Answers(database.get(), "SELECT total FROM seal", std::to_string(total)) &&
                            !Answers(database.get(), "SELECT total FROM seal", std::to_string(totalIfSumsDamaged));
    Require(contents.isSound || !contents.isIncomplete, "its structure is damaged");
    return contents;
}

void SaveFile::Write(const SaveChanges& changes) {
    if (!fs::exists(_path)) Create();

    // Closing the database rolls back whatever a failure has left open.
    const Database database = Open(_path, SQLITE_OPEN_READWRITE);
    Statement put(database.get(), "REPLACE INTO entries VALUES(?, ?, ?)");
    Statement erase(database.get(), "DELETE FROM entries WHERE key = ?");
    Execute(database.get(), "BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? put : erase;
        statement.BindText(1, key);
        if (value) {
            const std::string encoded = EncodeValue(key, *value);
            statement.BindBlob(2, encoded);
            statement.BindNumber(3, Checksum(key, encoded));
        }
        statement.Step();
    }
    Execute(database.get(), "UPDATE seal SET total = (SELECT coalesce(sum(checksum), 0) FROM entries); COMMIT");
}

fs::path SaveFile::SetAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(_path, fmt::format(".unreadable-{}", number));
    }
    fs::rename(_path, aside);
    if (const fs::path journal = WithSuffix(_path, kJournalSuffix); fs::exists(journal)) {
        fs::rename(journal, WithSuffix(aside, kJournalSuffix));
    }
    return aside;
}

SaveFile::Database SaveFile::Open(const fs::path& path, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    Database database(opened, sqlite3_close);
    if (result != SQLITE_OK) Fail(result, sqlite3_errstr(result));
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
}

}  // namespace platform
