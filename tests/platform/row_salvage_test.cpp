/*
 * Checks that rows can be read straight from the bytes of a save database, without SQLite, when
 * the file is sound, old, damaged or crafted. Most tests write a file through SaveFile or Sql,
 * change some of its bytes, and compare what SalvageRows or SaveFile::Read returns with what
 * SQLite read from the sound file. Old copies of rows are made on purpose, since bringing one back
 * as current would be worse than losing it. The crafted files also bound the time taken and the
 * bytes returned.
 */
#include "platform/save/row_salvage.h"

#include <chrono>
#include <functional>
#include <random>
#include <ranges>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/base/files.h"
#include "hostile_save.h"
#include "platform/save/save_file.h"
#include "platform/save/value_codec.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Row = std::tuple<std::string, std::string, std::int64_t>;
using testing::ElementsAre;

// Files that SaveFile creates by itself have pages of this size, and the page arithmetic below
// counts on it.
constexpr std::size_t kPageSize = 4096;

std::string Key(int index) { return "key" + std::to_string(index); }

/// Of every type, and some long enough to spill out of their pages; "long" into several.
SaveValue ValueFor(int index, int round) {
    // Among the 300 keys of ManyValues this takes 7, 57, 107 and so on up to 257; key57 in round 0
    // is 3057 times "a". The round is part of each value, so an old copy of a row differs from its
    // current one.
    if (index % 50 == 7) return std::string(3000 + index + round, static_cast<char>('a' + round % 26));
    switch (index % 4) {
        case 0: return index * 1000 + round;
        case 1: return static_cast<float>(index) / 3 + static_cast<float>(round);
        case 2: return std::string(index % 40, 'v') + std::to_string(round);
        default: return engine::Vec3(static_cast<float>(index), static_cast<float>(round), -1);
    }
}

SaveChanges ManyValues() {
    SaveChanges changes{{"long", std::string(10000, 'l')}};
    for (int index = 0; index < 300; ++index) changes[Key(index)] = ValueFor(index, 0);
    return changes;
}

// Sorting makes the order of reading irrelevant, but duplicates stay, so a row returned twice
// still fails a comparison.
std::vector<Row> Sorted(std::vector<Row> rows) {
    std::ranges::sort(rows);
    return rows;
}

/// Those in the cells that the pages list.
std::vector<Row> RowsOf(const Salvage& salvage, bool isStale) {
    std::vector<Row> rows;
    for (const SalvagedRow& row : salvage.rows) {
        if (row.isStale == isStale && !row.isLoose) rows.emplace_back(row.key, row.encoded, row.checksum);
    }
    return Sorted(std::move(rows));
}

/// The database itself: what it reads, to compare with, and writes as SQLite does where it is built to leave freed
/// pages as they were.
class Sql {
public:
    // SQLite creates the file if there is none, which CreateWithPages needs.
    explicit Sql(const fs::path& file) { sqlite3_open(file.c_str(), &_database); }
    ~Sql() { sqlite3_close(_database); }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    sqlite3* Handle() const { return _database; }

    void Run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_database);
    }

    std::vector<Row> Rows() {
        std::vector<Row> rows;
        Query("SELECT key, value, checksum FROM entries", [&](sqlite3_stmt* statement) {
            rows.emplace_back(Text(statement, 0), Text(statement, 1), sqlite3_column_int64(statement, 2));
        });
        return Sorted(std::move(rows));
    }

    // Row 1 of the seal holds the sum of all checksums. Without that row the result stays -1.
    std::int64_t Seal() {
        std::int64_t total = -1;
        Query("SELECT total FROM seal WHERE rowid = 1",
              [&](sqlite3_stmt* statement) { total = sqlite3_column_int64(statement, 0); });
        return total;
    }

    void Write(const SaveChanges& changes) {
        // With secure_delete off, SQLite leaves the bytes of deleted rows in place instead of
        // zeroing them, and those are the old copies that the tests look for. The setting belongs
        // to the connection, so it is made again at each call.
        Run("PRAGMA secure_delete = OFF; BEGIN");
        for (const auto& [key, value] : changes) {
            const std::string encoded = value ? EncodeValue(key, *value) : "";
            Query(
                value ? "REPLACE INTO entries VALUES(?, ?, ?)" : "DELETE FROM entries WHERE key = ?",
                [](sqlite3_stmt*) {}, key, encoded, Checksum(key, encoded));
        }
        // The seal has to change in the same transaction as the rows, or it would not match them.
        // Row 1 takes the sum of the checksums, with coalesce because a sum over no rows is NULL,
        // and row 2 takes the number of rows.
        Run("UPDATE seal SET total = (SELECT coalesce(sum(checksum), 0) FROM entries) WHERE rowid = 1;"
            "REPLACE INTO seal(rowid, total) VALUES(2, (SELECT count(*) FROM entries)); COMMIT");
    }

private:
    static std::string Text(sqlite3_stmt* statement, int column) {
        // SQLite gives a null pointer for an empty blob, and a std::string must not be built from
        // one.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }

    // Runs one statement and calls `onRow` for each row of its result. The three values are bound
    // whether or not the statement has places for them: SQLite turns down a binding past the last
    // parameter and leaves the statement usable, so SELECT and DELETE can share this with REPLACE.
    void Query(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow, const std::string& key = "",
               const std::string& value = "", std::int64_t checksum = 0) {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(_database);
        // SQLITE_STATIC means that SQLite keeps the pointers without copying, so `key` and `value`
        // must live until the statement is finalized. Here they do, as references held for the
        // whole call.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_bind_int64(statement, 3, checksum);
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
        EXPECT_EQ(result, SQLITE_DONE) << sqlite3_errmsg(_database);
        sqlite3_finalize(statement);
    }

    sqlite3* _database = nullptr;
};

/// With the game's tables in pages of `pageSize`, before the game first writes it.
void CreateWithPages(const fs::path& file, int pageSize, int reservedBytes = 0) {
    Sql sql(file);
    // The reserved bytes and the page size are fixed once the first table is written, so both have
    // to be set before it.
    sqlite3_file_control(sql.Handle(), "main", SQLITE_FCNTL_RESERVE_BYTES, &reservedBytes);
    sql.Run("PRAGMA page_size = " + std::to_string(pageSize) +
            "; CREATE TABLE entries(key TEXT PRIMARY KEY, value BLOB, checksum INTEGER) WITHOUT ROWID;"
            "CREATE TABLE seal(total INTEGER); INSERT INTO seal VALUES(0)");
}

/// Rows are added, changed and deleted, more often added at first and later deleted, so that pages are freed, and old
/// copies are left in them and in the free room of pages in use.
void WriteManyTimes(const fs::path& file) {
    // The seed is fixed, and the standard fixes the numbers that follow from it, so each run
    // writes the same changes.
    std::mt19937 random(7);
    for (int round = 1; round <= 60; ++round) {
        SaveChanges changes;
        for (int change = 0; change < 40; ++change) {
            const int index = static_cast<int>(random() % 800);
            // Up to round 30 four changes in five write a value, afterwards one in five; the
            // others delete, which does nothing where the key is absent. If an index comes up
            // twice in a round, the later change wins.
            changes[Key(index)] =
                random() % 5 < (round <= 30 ? 4 : 1) ? std::optional(ValueFor(index, round)) : std::nullopt;
        }
        Sql(file).Write(changes);
    }
}

TEST(RowSalvageOfASoundFileTest, FindsWhatTheDatabaseReadsWhateverItsPages) {
    struct Layout {
        int pageSize;  ///< 0 for the game's own file.
        int reservedBytes;
    };
    // The sizes include both ends of what SQLite allows. Pages of 512 bytes with 32 reserved leave
    // 480 in use, the least it accepts, and 65536 does not fit the header's two-byte field, so it
    // is stored as 1.
    for (const auto& [pageSize, reservedBytes] : {Layout{0, 0}, Layout{1024, 0}, Layout{512, 32}, Layout{65536, 0}}) {
        SCOPED_TRACE(pageSize);
        const TempFolder folder;
        const fs::path file = folder.Path() / "save.db";
        if (pageSize) CreateWithPages(file, pageSize, reservedBytes);
        SaveFile(file).Write(ManyValues());

        const std::string bytes = engine::ReadFile(file);
        // Byte 20 of the header holds the reserved bytes of each page. This makes sure that the
        // setting took effect, or the case would test nothing new.
        ASSERT_EQ(static_cast<std::uint8_t>(bytes[20]), reservedBytes);
        const Salvage salvage = SalvageRows(bytes);
        Sql sql(file);
        EXPECT_TRUE(salvage.knowsStalePages);
        EXPECT_EQ(RowsOf(salvage, false), sql.Rows());
        EXPECT_THAT(RowsOf(salvage, true), testing::IsEmpty());
        EXPECT_TRUE(std::ranges::none_of(salvage.rows, &SalvagedRow::isLoose));
        EXPECT_THAT(salvage.sealTotals, ElementsAre(sql.Seal()));
    }
}

TEST(RowSalvageOfAnOldFileTest, MarksCopiesInFreedPagesAndPastTheEndAsStale) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    SaveFile(file).Write(ManyValues());
    const std::string early = engine::ReadFile(file);
    const std::vector<Row> earlyRows = Sql(file).Rows();
    WriteManyTimes(file);
    const std::string late = engine::ReadFile(file);
    const Salvage salvage = SalvageRows(late);
    EXPECT_TRUE(salvage.knowsStalePages);
    EXPECT_EQ(RowsOf(salvage, false), Sql(file).Rows());
    // Guards the test itself: without a fair number of old copies the checks on their marking
    // would prove little.
    EXPECT_GE(RowsOf(salvage, true).size(), 10);
    // Those in cells first, the ones of pages in use before the others; then copies left in the free room of pages.
    EXPECT_TRUE(std::ranges::is_partitioned(salvage.rows, [](const SalvagedRow& row) { return !row.isLoose; }));
    EXPECT_TRUE(std::ranges::is_partitioned(
        salvage.rows | std::views::filter([](const SalvagedRow& row) { return !row.isLoose; }),
        [](const SalvagedRow& row) { return !row.isStale; }));
    EXPECT_THAT(salvage.sealTotals, ElementsAre(Sql(file).Seal()));

    // Pages that a file has past the end its header gives, as when it was cut short and written over.
    const Salvage spliced = SalvageRows(early + late.substr(early.size()));
    EXPECT_TRUE(spliced.knowsStalePages);
    EXPECT_EQ(RowsOf(spliced, false), earlyRows);
    // Pages count from 1, so if the early file had 20 pages, the rows meant here are those on page
    // 21 and later. The early header knows nothing of these pages, yet their rows must still be
    // found, as stale ones.
    EXPECT_TRUE(std::ranges::any_of(
        spliced.rows, [&](const SalvagedRow& row) { return row.isStale && row.page > early.size() / kPageSize; }));
}

// SQLite stores its numbers with the highest byte first, so the bytes 0x10 0x00 read as 4096.
std::uint32_t Get(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int index = 0; index < size; ++index) value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

// The reverse of Get, filled from the last byte backwards: 1051 in four bytes becomes 00 00 04 1b.
// Higher bytes that do not fit `size` are dropped.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int index = size - 1; index >= 0; --index, value >>= 8) bytes[at + index] = static_cast<char>(value);
}

// SQLite counts pages from 1, so page 1 starts at 0 and page 3 at 8192. Page 0 does not exist and
// must not be passed.
std::size_t PageAt(std::uint32_t page) { return (page - 1) * kPageSize; }

// SQLite's variable-length number: seven bits to a byte, the highest group first, with the top bit
// set on all bytes but the last. 300 becomes 0x82 0x2c. This holds for values below 2^56, as the
// format treats a ninth byte differently.
std::string Varint(std::uint64_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

// Following the chain anew for each of the 400 cells would mean reading about 1.6 GB out of a file
// of 4.3 MB, so the time limit at the end fails if the work grows with cells times pages.
TEST(RowSalvageOfAHostileFileTest, CellsThatShareOneLongChainAreReadInLinearTime) {
    // After the header, pages of eight cells each, all of a record of a one-byte key, a value and a one-byte integer
    // that spills into the same thousand pages.
    constexpr std::uint32_t kLeaves = 50, kChain = 1000, kCells = 8;
    std::string bytes((1 + kLeaves + kChain) * kPageSize, '\0');
    bytes.replace(0, 16, "SQLite format 3\0", 16);
    Put(bytes, 16, kPageSize, 2);
    Put(bytes, 28, 1 + kLeaves + kChain, 4);

    // For pages of 4096 bytes, 489 is the least that SQLite keeps of a spilled payload in the cell
    // itself. With exactly 1000 times 4092 bytes more, the rest fills the chain to its last byte.
    constexpr std::uint64_t kLocalSize = 489;
    constexpr std::uint64_t kPayloadSize = kLocalSize + kChain * (kPageSize - 4);
    // The record header is 7 bytes long, itself included: its size, then 15 for a text of one
    // byte, four bytes for a blob of all but 9 bytes of the payload, and 1 for a one-byte integer.
    // The 9 are those 7 header bytes, the key and the integer.
    const std::string header = '\7' + std::string(1, 15) + Varint(12 + 2 * (kPayloadSize - 9)) + '\1';
    for (std::uint32_t leaf = 2; leaf <= 1 + kLeaves; ++leaf) {
        bytes[PageAt(leaf)] = 0x0a;
        Put(bytes, PageAt(leaf) + 3, kCells, 2);
        for (std::uint32_t cell = 0; cell < kCells; ++cell) {
            // The eight cell pointers end at byte 24 of the page, and a cell takes 4 + 489 + 4 =
            // 497 bytes, so steps of 500 from byte 32 keep the cells apart and within the page.
            const std::size_t at = PageAt(leaf) + 32 + cell * 500;
            Put(bytes, PageAt(leaf) + 8 + cell * 2, static_cast<std::uint32_t>(at - PageAt(leaf)), 2);
            const std::string start = Varint(kPayloadSize) + header;
            bytes.replace(at, start.size(), start);
            // The number of the first overflow page follows the payload size, four bytes here, and
            // the local part. Every cell names the same page, 52.
            Put(bytes, at + 4 + kLocalSize, 2 + kLeaves, 4);
        }
    }
    // Each overflow page starts with the number of the next. The last one, page 1051, keeps its
    // zero, which ends the chain.
    for (std::uint32_t page = 2 + kLeaves; page < 1 + kLeaves + kChain; ++page) Put(bytes, PageAt(page), page + 1, 4);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(SalvageRows(bytes).rows, testing::IsEmpty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

/// Whichever page of `file` is zeroed, nothing comes back but what it holds now, and the count told is true.
void ExpectNoOldCopyWhereverAPageIsZeroed(const TempFolder& folder, const fs::path& file, std::size_t pageSize) {
    std::map<std::string, std::string> current;
    for (const auto& [key, encoded, checksum] : Sql(file).Rows()) current.emplace(key, encoded);
    const std::string sound = engine::ReadFile(file);

    // The first page too, without which neither the list of free pages nor that of tables is left.
    const fs::path damagedFile = folder.Path() / "damaged.db";
    for (std::size_t zeroed = 0; zeroed < sound.size(); zeroed += pageSize) {
        SCOPED_TRACE(zeroed / pageSize + 1);
        std::string damaged = sound;
        std::fill_n(damaged.begin() + zeroed, pageSize, '\0');
        // The damage is made in a fresh copy each time, so it never adds up over the rounds.
        engine::WriteFile(damagedFile, damaged);
        const SaveContents contents = SaveFile(damagedFile).Read();
        for (const auto& [key, value] : contents.values) {
            const auto saved = current.find(key);
            EXPECT_TRUE(saved != current.end() && saved->second == EncodeValue(key, value)) << key;
        }
        if (!contents.isIncomplete) {
            // With 300 rows saved and 290 read back, for example, damagedCount has to be 10. Where
            // the contents are marked incomplete no count is promised, so none is checked.
            EXPECT_EQ(std::ssize(contents.values) + contents.damagedCount, std::ssize(current));
        }
    }
}

/// Written many times, and perhaps with most rows deleted at last, which frees whole pages and leaves old rows in
/// those that the free list's own pages were.
void WriteOldFile(const fs::path& file, std::size_t pageSize, bool isMostDeleted) {
    if (pageSize != kPageSize) CreateWithPages(file, static_cast<int>(pageSize));
    SaveFile(file).Write(ManyValues());
    WriteManyTimes(file);
    if (isMostDeleted) {
        SaveChanges deletes;
        // WriteManyTimes uses keys below 800, so at most 40 of them and "long" remain. The deletes
        // go through Sql, which leaves the old bytes in the freed pages.
        for (int index = 0; index < 760; ++index) deletes[Key(index)] = std::nullopt;
        Sql(file).Write(deletes);
    }
}

TEST(RowSalvageOfAnOldFileTest, ADamagedPageBringsBackNoOldCopyAndTheCountIsTrue) {
    // Whatever the size of its pages, which the first page no longer tells once it is zeroed.
    for (const std::size_t pageSize : {kPageSize, std::size_t{16384}, std::size_t{65536}}) {
        for (const bool isMostDeleted : {false, true}) {
            SCOPED_TRACE(std::to_string(pageSize) +
                         (isMostDeleted ? ", most deleted at last" : ", written many times"));
            const TempFolder folder;
            const fs::path file = folder.Path() / "save.db";
            WriteOldFile(file, pageSize, isMostDeleted);
            ExpectNoOldCopyWhereverAPageIsZeroed(folder, file, pageSize);
        }
    }
}

TEST(RowSalvageOfAHostileFileTest, CraftedPagesGiveEachRowOnceAndHoldNoMoreThanTheFile) {
    using enum hostile_save::Pattern;
    for (const std::size_t pageSize : {std::size_t{4096}, std::size_t{65536}}) {
        for (const hostile_save::Pattern pattern :
             {NestedCells, HeaderEveryFew, OverlappingCells, TinyRows, SharedChain}) {
            SCOPED_TRACE("pattern " + std::to_string(static_cast<int>(pattern)) + ", pages of " +
                         std::to_string(pageSize));
            const hostile_save::File file = hostile_save::Make(pattern, pageSize, 6);
            std::set<std::string> keys;
            // Cells that overlap or share a chain could make a small file yield far more bytes
            // than it has, so the total is held against the file's size.
            std::size_t held = 0;
            for (const SalvagedRow& row : SalvageRows(file.bytes).rows) {
                EXPECT_TRUE(keys.insert(row.key).second) << row.key;
                held += row.key.size() + row.encoded.size();
            }
            EXPECT_EQ(keys, file.rows);
            EXPECT_LE(held, file.bytes.size());
        }
    }
    // Past more rows than any save holds, the file is read no further.
    const hostile_save::File many = hostile_save::Make(TinyRows, 65536, 40);
    // If the crafted file did not go past the limit, the next check could not show that reading
    // stops there.
    ASSERT_GT(many.rows.size(), kMostRows);
    EXPECT_EQ(SalvageRows(many.bytes).rows.size(), kMostRows);
}

TEST(RowSalvageOfAFileTest, NoRowIsFoundWithinTheBytesOfAnother) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    // A string whose obscured bytes hold the whole record of a key never saved, as any value's may by chance.
    const std::string hidden = hostile_save::Record("hidden", EncodeValue("hidden", 7));
    // Encoding a string of zeros lays bare the bytes that "holder" is obscured with, after one
    // leading byte, hence `at + 1`. Applying them to the hidden record beforehand makes the
    // encoding cancel them: 0x41 with 0x5c gives 0x1d, which is stored as 0x41 again. The check on
    // `sound` below confirms that this worked.
    const std::string noise = EncodeValue("holder", std::string(hidden.size(), '\0'));
    std::string holder(hidden.size(), '\0');
    for (std::size_t at = 0; at < hidden.size(); ++at) holder[at] = static_cast<char>(hidden[at] ^ noise[at + 1]);
    SaveChanges changes = ManyValues();
    changes["holder"] = holder;
    SaveFile(file).Write(changes);
    const std::string sound = engine::ReadFile(file);
    ASSERT_NE(sound.find(hidden), std::string::npos);

    EXPECT_TRUE(
        std::ranges::none_of(SalvageRows(sound).rows, [](const SalvagedRow& row) { return row.key == "hidden"; }));
    // And through the game, with a page that holds no part of it damaged.
    const std::size_t holderPage = sound.find(hidden) / kPageSize;
    const fs::path damagedFile = folder.Path() / "damaged.db";
    // `page` counts from 0 here and starts at 1, so the page with the file header is left alone.
    for (std::size_t page = 1; page < sound.size() / kPageSize; ++page) {
        if (page == holderPage) continue;
        SCOPED_TRACE(page + 1);
        std::string damaged = sound;
        // A leaf page starts with 0x0a, and this bit makes it 0x4a, which is no page type at all.
        damaged[page * kPageSize] = static_cast<char>(damaged[page * kPageSize] ^ 0x40);
        engine::WriteFile(damagedFile, damaged);
        const SaveContents contents = SaveFile(damagedFile).Read();
        EXPECT_TRUE(contents.values.contains("holder"));
        EXPECT_FALSE(contents.values.contains("hidden"));
    }
}

class RowSalvageTest : public testing::Test {
protected:
    RowSalvageTest() {
        SaveFile(_file).Write(ManyValues());
        _sound = engine::ReadFile(_file);
        for (const auto& [key, encoded, checksum] : Sql(_file).Rows()) _saved.emplace(key, encoded);
        // The pages of each row are collected before the row is moved into _soundRows, as they are
        // worked out from its bytes.
        for (SalvagedRow& row : SalvageRows(_sound).rows) {
            // A long value spills into pages where its bytes are found.
            std::set<std::uint32_t> pages{row.page};
            for (std::size_t at = 0; at + 16 <= row.encoded.size(); at += 256) {
                // A sample that runs across the border of two pages is not found in one piece.
                // With a 64-bit size the result then narrows to page 0, which no real page has, so
                // it does no harm to the checks.
                pages.insert(_sound.find(row.encoded.substr(at, 16)) / kPageSize + 1);
            }
            _soundRows.emplace_back(std::move(row), std::move(pages));
        }
    }

    /// Every row salvaged from `damaged` is one that was saved, and found once, and every one whose pages are not
    /// spoiled is found.
    void ExpectSalvaged(const std::string& damaged, const std::function<bool(std::uint32_t)>& isSpoiled) {
        // Rows on spoiled pages may be missing, but if they turn up they too must be right and
        // come only once.
        std::set<std::string> found;
        for (const SalvagedRow& row : SalvageRows(damaged).rows) {
            const auto saved = _saved.find(row.key);
            EXPECT_TRUE(saved != _saved.end() && saved->second == row.encoded) << row.key;
            EXPECT_TRUE(found.insert(row.key).second) << row.key;
        }
        for (const auto& [row, pages] : _soundRows) {
            if (std::ranges::none_of(pages, isSpoiled)) {
                EXPECT_TRUE(found.contains(row.key)) << row.key;
            }
        }
    }

    std::uint32_t PageCount() const { return static_cast<std::uint32_t>(_sound.size() / kPageSize); }

    /// Of the row that holds `key`.
    const std::pair<SalvagedRow, std::set<std::uint32_t>>& RowOf(std::string_view key) const {
        // The key must be among the saved ones, since the result of the search is used without a
        // check for the end.
        return *std::ranges::find(_soundRows, key, [](const auto& row) { return row.first.key; });
    }

    TempFolder _folder;
    fs::path _file = _folder.Path() / "save.db";
    std::string _sound;
    std::map<std::string, std::string> _saved;
    std::vector<std::pair<SalvagedRow, std::set<std::uint32_t>>> _soundRows;
};

TEST_F(RowSalvageTest, ZeroedPagesCutEndsAndFlippedBitsCostOnlyTheRowsTheyTouch) {
    // Shows first that the undamaged file gives each row once, so that later losses can be put
    // down to the damage.
    ASSERT_EQ(_soundRows.size(), _saved.size());
    ASSERT_GT(PageCount(), 10);
    for (std::uint32_t zeroed = 1; zeroed <= PageCount(); ++zeroed) {
        SCOPED_TRACE(zeroed);
        std::string damaged = _sound;
        std::fill_n(damaged.begin() + PageAt(zeroed), kPageSize, '\0');
        // This holds for page 1 too: with the whole header gone, the rows on all other pages must
        // still be found.
        ExpectSalvaged(damaged, [&](std::uint32_t page) { return page == zeroed; });
    }

    for (std::size_t size = 0; size < _sound.size(); size += 97) {
        SCOPED_TRACE(size);
        // A page counts as spoiled unless it is there to its end. With 5000 bytes left, page 1
        // ends at 4096 and is whole, while page 2 would end at 8192 and is not. The first round is
        // an empty file.
        ExpectSalvaged(_sound.substr(0, size), [&](std::uint32_t page) { return page * kPageSize > size; });
    }

    // The header tells how every page is read.
    std::mt19937 random(11);
    for (int flip = 0; flip < 3000; ++flip) {
        // Bit 100,000, for example, is the lowest bit of byte 12,500, which lies on page 4.
        const std::size_t bit = random() % (_sound.size() * 8);
        SCOPED_TRACE(bit);
        std::string damaged = _sound;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
        const std::uint32_t flipped = bit / 8 / kPageSize + 1;
        ExpectSalvaged(damaged, [&](std::uint32_t page) { return page == flipped || flipped == 1; });
    }
}

TEST_F(RowSalvageTest, HostilePagesCostOnlyTheirRows) {
    // The overflow pages of "long", in the order of its bytes.
    const std::string& longValue = RowOf("long").first.encoded;
    std::vector<std::uint32_t> chain;
    // An overflow page carries 4092 bytes of the row after its link, so samples at 1000, 5092 and
    // 9184 fall into one page each, well away from the borders.
    for (std::size_t at = 1000; at < longValue.size(); at += kPageSize - 4) {
        chain.push_back(static_cast<std::uint32_t>(_sound.find(longValue.substr(at, 16)) / kPageSize + 1));
    }
    ASSERT_EQ(chain.size(), 3);
    ASSERT_EQ(Get(_sound, PageAt(chain[0]), 4), chain[1]);

    const std::uint32_t leaf = RowOf(Key(100)).first.page;
    const std::size_t leafAt = PageAt(leaf);
    ASSERT_EQ(_sound[leafAt], 0x0a);
    const std::size_t firstCell = leafAt + Get(_sound, leafAt + 8, 2);
    const std::uint32_t cellCount = Get(_sound, leafAt + 3, 2);

    // A page past the end that the header gives as the first trunk of the free list.
    const std::uint32_t extra = PageCount() + 1;
    // Adds a zeroed page and makes it a trunk page: the next trunk's number, then how many leaf
    // pages it lists. The header fields at 28, 32 and 36 take the page count, the first trunk and
    // the number of free pages. The page has to be added before it is written to.
    const auto freeList = [&](std::string& bytes, std::uint32_t next, std::uint32_t leafCount) {
        bytes.resize(bytes.size() + kPageSize);
        Put(bytes, PageAt(extra), next, 4);
        Put(bytes, PageAt(extra) + 4, leafCount, 4);
        for (auto [at, value] : {std::pair{28, extra}, {32, extra}, {36, 2}}) Put(bytes, at, value, 4);
    };
    const auto none = [](std::uint32_t) { return false; };
    const auto all = [](std::uint32_t) { return true; };

    struct Hostile {
        std::string what;
        std::function<void(std::string&)> damage;
        std::function<bool(std::uint32_t)> isSpoiled;
        // Left empty where the case makes no statement about it.
        std::optional<bool> knowsStalePages;
    };
    std::vector<Hostile> hostiles = {
        {"a chain that loops back", [&](std::string& bytes) { Put(bytes, PageAt(chain[1]), chain[0], 4); },
         [&](std::uint32_t page) { return page == chain[1]; }},
        {"a chain into itself", [&](std::string& bytes) { Put(bytes, PageAt(chain[0]), chain[0], 4); },
         [&](std::uint32_t page) { return page == chain[0]; }},
        {"a chain past the end", [&](std::string& bytes) { Put(bytes, PageAt(chain[0]), 0xffffffff, 4); },
         [&](std::uint32_t page) { return page == chain[0]; }},
        {"cell pointers out of the page",
         [&](std::string& bytes) {
             // Offsets past the page, on its border, in its header and within its last two bytes,
             // where no whole cell fits.
             constexpr std::uint32_t kOffsets[] = {0xffff, 0, 4095, 3, 4096, 4094};
             for (std::uint32_t cell = 0; cell < cellCount; ++cell) {
                 Put(bytes, leafAt + 8 + cell * 2, kOffsets[cell % std::size(kOffsets)], 2);
             }
         },
         [&](std::uint32_t page) { return page == leaf; }},
        {"every cell pointer at the same cell",
         [&](std::string& bytes) {
             // All pointers now lead to the first cell, whose row must still come out no more than
             // once, as ExpectSalvaged checks.
             for (std::uint32_t cell = 1; cell < cellCount; ++cell) {
                 bytes.replace(leafAt + 8 + cell * 2, 2, bytes, leafAt + 8, 2);
             }
         },
         [&](std::uint32_t page) { return page == leaf; }},
        {"a cell count past the page", [&](std::string& bytes) { Put(bytes, leafAt + 3, 0xffff, 2); }, none},
        {"a free list that loops", [&](std::string& bytes) { freeList(bytes, extra, 0); }, none, false},
        {"a free list longer than its page", [&](std::string& bytes) { freeList(bytes, 0, 0xffffffff); }, none, false},
    };
    // None of these is a page size that SQLite allows, so the size has to be found from the pages,
    // and no row may be lost.
    for (const std::uint32_t field : {0, 256, 0xffff}) {
        // `field` is captured by value because the function runs only after this loop has ended.
        hostiles.push_back({"a page size field of " + std::to_string(field),
                            [field](std::string& bytes) { Put(bytes, 16, field, 2); }, none, false});
    }
    // These are valid sizes, 1 standing for 65536, so the header may be believed. No row is
    // required then, but one that does come back must still be right.
    for (const std::uint32_t field : {1, 512, 0x8000}) {
        hostiles.push_back({"a page size field, sound but wrong, of " + std::to_string(field),
                            [field](std::string& bytes) { Put(bytes, 16, field, 2); }, all});
    }
    // Nine bytes of ones, the largest number there is, as a payload size, a header size and a serial type.
    for (std::size_t at = 0; at < 4; ++at) {
        hostiles.push_back({"a huge number at byte " + std::to_string(at) + " of a cell",
                            [&, at](std::string& bytes) { bytes.replace(firstCell + at, 9, 9, '\xff'); },
                            [&](std::uint32_t page) { return page == leaf; }});
    }
    for (const Hostile& hostile : hostiles) {
        SCOPED_TRACE(hostile.what);
        std::string damaged = _sound;
        hostile.damage(damaged);
        ExpectSalvaged(damaged, hostile.isSpoiled);
        if (hostile.knowsStalePages) {
            EXPECT_EQ(SalvageRows(damaged).knowsStalePages, *hostile.knowsStalePages);
        }
    }
}

TEST(RowSalvageOfAnOldFileTest, APageSizeThatTheHeaderGetsWrongIsFoundFromThePages) {
    struct Layout {
        std::size_t pageSize;
        bool isOneLongValue;                ///< Else written many times. Then it is mostly pages that carry on a row.
        std::vector<std::uint32_t> fields;  ///< Put in its header's place for the page size; 1 stands for 65536.
    };
    const Layout layouts[] = {
        {kPageSize, false, {512, 1024, 8192, 1, 0}},
        {65536, false, {4096, 0}},
        {kPageSize, true, {512, 8192, 1}},
        {65536, true, {4096, 0}},
    };
    for (const auto& [pageSize, isOneLongValue, fields] : layouts) {
        const TempFolder folder;
        const fs::path file = folder.Path() / "save.db";
        if (isOneLongValue) {
            if (pageSize != kPageSize) CreateWithPages(file, static_cast<int>(pageSize));
            // A value of 1 MiB takes over 250 overflow pages of 4096 bytes, or some 16 of 65536,
            // so very few pages with cells are left to tell the size from.
            SaveFile(file).Write({{"long", std::string(1 << 20, 'l')}, {"short", 1}});
        } else {
            WriteOldFile(file, pageSize, false);
        }
        const std::string sound = engine::ReadFile(file);
        const std::vector<Row> current = Sql(file).Rows();
        for (const std::uint32_t field : fields) {
            SCOPED_TRACE(std::to_string(pageSize) + (isOneLongValue ? " of one long value" : "") + " given as " +
                         std::to_string(field));
            std::string damaged = sound;
            Put(damaged, 16, field, 2);
            const Salvage salvage = SalvageRows(damaged);
            // Current rows must not be taken for stale ones just because the header is wrong.
            EXPECT_EQ(RowsOf(salvage, false), current);
            // The old copies are found, and known for what they are, in cells or not.
            EXPECT_GE(RowsOf(salvage, true).size(), isOneLongValue ? 0 : 10);
            EXPECT_TRUE(
                std::ranges::all_of(salvage.rows, [](const SalvagedRow& row) { return row.isStale || !row.isLoose; }));
            // A header that gets the pages wrong tells nothing else to be trusted either.
            EXPECT_FALSE(salvage.knowsStalePages);
        }
    }
}

}  // namespace
}  // namespace platform
