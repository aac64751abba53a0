/*
 * Puts the save store through kills, damaged and oversized files, locks, refused permissions and
 * full disks, and checks what comes back. Most tests save the same small set of values, spoil the
 * file or its surroundings, open a new store on the folder, and compare values, counts, warnings
 * and the files left behind. Loops reuse one folder, so each round takes the logged warnings and
 * clears the files before the next. Several tests change state of the whole process (user id, file
 * size limit, SQLite's automatic extensions, working folder, environment), which has to be put
 * back before the next test. Towards the end the global allocator is replaced, so that the last
 * tests can bound what reading a file costs in memory as well as in SQLite's steps.
 */
#include "platform/save_store.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "damaged_save.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "held_save.h"
#include "hostile_save.h"
#include "hostile_tree.h"
#include "platform/save/save_file.h"
#include "platform/save/unsaved_changes.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Order and number matter: tests pick rows 0, 2 and 3 by index, and one expects the words "6
// values were kept and 1 had to be reset" of these seven. The values sit at edges: 1 << 40 does
// not fit in 32 bits, and the name is 4 + 9 + 1 + 3 = 17 bytes with a zero byte inside, which a C
// string would cut at 13.
const std::pair<std::string, SaveValue> kOneOfEach[] = {
    {"coin", -1234567},
    {"lastLogoutSec", std::int64_t{1} << 40},
    {"VolumeBGM", 0.65f},
    {"charaName", std::string("Mia あおい\0end", 17)},
    {"empty", std::string()},
    {"isSetATM", true},
    {"savePos", engine::Vec3(1.5f, -2, 300)},
};

// Each test gets a folder of its own. The helpers work on the one save in it, so a test that loops
// must clear the folder itself.
class SaveStoreTest : public testing::Test {
protected:
    // Nothing is committed by hand: the store's end writes the values, and callers read the file
    // straight afterwards. Also used after the folder itself was removed, so opening a store has
    // to make the folder again.
    void SaveOneOfEach() {
        SaveStore store(_folder.Path());
        for (const auto& [key, value] : kOneOfEach) store.Set(key, value);
    }

    static bool HasOneOfEach(const SaveStore& store) {
        // HasKey comes first because the result of Find is dereferenced, so a missing value gives
        // false here and not a crash.
        return std::ranges::all_of(kOneOfEach, [&](const auto& row) {
            return store.HasKey(row.first) && *store.Find(row.first) == row.second;
        });
    }

    /// Whatever comes back of a damaged file must be what was saved, and when anything is missing the file is set aside
    /// as it was. Returns how many values came back.
    int ReadDamaged(const std::string& damaged) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the store opens it.
        std::ofstream(_file, std::ios::binary) << damaged;
        const SaveStore store(_folder.Path());
        // A missing value is merely not counted, while one that is there must equal what was
        // saved. The caller judges whether the number kept is enough.
        const auto kept = std::ranges::count_if(kOneOfEach, [&](const auto& row) {
            if (!store.HasKey(row.first)) return false;
            EXPECT_EQ(*store.Find(row.first), row.second) << row.first;
            return true;
        });
        // With nothing set aside the store claims that the file was whole, so all seven values
        // have to be there. An empty file, for one, cannot pass as a sound save without values.
        if (store.SetAsideFile().empty()) {
            EXPECT_EQ(kept, std::size(kOneOfEach));
            return static_cast<int>(kept);
        }
        EXPECT_EQ(store.KeptCount(), kept);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole binary files.
        EXPECT_TRUE(engine::ReadFile(store.SetAsideFile()) == damaged);
        // Exactly one warning is expected, which holds over thousands of calls only because each
        // call takes its own.
        EXPECT_THAT(engine::TakeWarnings(), ElementsAre(HasSubstr("set aside")));
        // The set-aside copy would otherwise stay for the next call, and a sweep over the file's
        // bytes would leave one for each.
        fs::remove(store.SetAsideFile());
        return static_cast<int>(kept);
    }

    /// In the save file, or in a file of its own until it can go there.
    static bool IsKept(const SaveOutcome& outcome) { return outcome.IsSaved() || !outcome.keptIn.empty(); }

    /// Buys an item every frame for ever, and writes the number of each frame known to be kept to `pipe`.
    [[noreturn]] void ShopUntilKilled(int pipe) {
        SaveStore store(_folder.Path());
        // Goes on from the number that the last round left, so over many rounds on one folder
        // "items" keeps rising and can be held against the last frame reported.
        for (int frame = store.GetInt("items") + 1;; ++frame) {
            // The rule that the readers check is coin == -items. This half is set first and the
            // other half at the end of the frame, so a save written between the two would show,
            // say, -8 beside 7.
            store.SetInt("coin", -frame);
            // A flush in the middle of the frame, which must not let the half-finished frame reach
            // the disk by itself.
            store.Flush();
            // Sixteen keys used in turn, each of some 3000 bytes, make a frame's write spread over
            // several pages while the save stays small: frame 17 replaces the receipt of frame 1.
            store.SetString("receipt" + std::to_string(frame % 16), std::string(3000, 'x') + std::to_string(frame));
            store.SetInt("items", frame);
            store.Flush();
            store.EndFrame();
            // Only each third frame waits for the disk, so the kill can also fall while frames are
            // still on their way there. The number goes into the pipe after the wait, never
            // before, so a number that the parent reads stands for a frame already kept.
            if (frame % 3 == 0 && IsKept(store.WaitForDisk()) && write(pipe, &frame, sizeof frame) < 0) std::abort();
        }
    }

    /// Shops in a process of its own, set up by `prepare`, and kills it `after` its first frame known to be kept.
    /// Returns the last such frame.
    int ShopAndKill(std::chrono::microseconds after, const std::function<void()>& prepare) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        // The child gets a copy of the test's process and never leaves the branch below, as
        // ShopUntilKilled does not return.
        const pid_t child = fork();
        if (child == 0) {
            // Runs in the child alone, so what it changes, such as the user id, does not touch the
            // test itself.
            prepare();
            ShopUntilKilled(ends[1]);
        }
        // The parent must give up its own writing end, or the reads below would never see the end
        // of the pipe once the child is dead.
        close(ends[1]);

        int kept = 0;
        // Waits for the first kept frame, so that the delay counts from there and not from the
        // start of the process. A child that ended early gives 0 here and fails the check.
        EXPECT_GT(read(ends[0], &kept, sizeof kept), 0);
        std::this_thread::sleep_for(after);
        // SIGKILL cannot be caught, so no destructor or handler of the child gets to tidy up the
        // save.
        kill(child, SIGKILL);
        // The child has to be gone before anyone opens the save, and with it the locks it held.
        // What it had written to the pipe stays readable, so the loop below still finds the last
        // number reported.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &kept, sizeof kept) > 0) continue;
        close(ends[0]);
        return kept;
    }

    // Declared before the path below, whose initializer asks it for the folder.
    TempFolder _folder;
    fs::path _file = _folder.Path() / "save.db";
};

// Covers the plain life of a save: written by one store, read by a second, emptied, and read by a
// third.
TEST_F(SaveStoreTest, KeepsEveryTypeObscuredAndReadsAWrongTypeAsTheDefault) {
    SaveOneOfEach();
    // The name is plain ASCII at its start, so it would be found in the file if texts were stored
    // as they are.
    EXPECT_THAT(engine::ReadFile(_file), testing::Not(HasSubstr("Mia")));
    {
        SaveStore store(_folder.Path());
        EXPECT_TRUE(HasOneOfEach(store));
        // "coin" holds an int, so asking for a float gives the default 1 and not a converted
        // -1234567.
        EXPECT_EQ(store.GetFloat("coin", 1), 1);
        // Keys are told apart by case: "Coin" is not "coin", so the default 7 comes back.
        EXPECT_EQ(store.GetInt("Coin", 7), 7);
        // Deleting everything and then setting one value in the same run must leave just that
        // value, whatever order the two are written in.
        store.DeleteAll();
        store.SetInt("gem", 3);
    }
    const SaveStore store(_folder.Path());
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("gem"), 3);
}

TEST_F(SaveStoreTest, AKillLeavesEveryCommittedFrameAndNoHalfOfOne) {
    // The rounds share one folder, so each starts from the save that the kill before it left. The
    // delay grows from 0 to 24 * 370 = 8880 microseconds, to catch the writer at different points.
    for (int round = 0; round < 25; ++round) {
        const int committed = ShopAndKill(std::chrono::microseconds(round * 370), [] {});

        const SaveStore store(_folder.Path());
        ASSERT_EQ(store.SetAsideFile(), "");
        // More than the reported frame may be there, as the child went on between its last report
        // and the kill. Less would mean that a frame said to be on the disk was lost.
        EXPECT_GE(store.GetInt("items"), committed);
        // Fails if a frame reached the disk by halves, since ShopUntilKilled sets the two values
        // at opposite ends of a frame.
        EXPECT_EQ(store.GetInt("coin"), -store.GetInt("items"));
    }
}

TEST_F(SaveStoreTest, NeverGivesBackAChangedValueOfADamagedFile) {
    SaveOneOfEach();
    const std::string sound = engine::ReadFile(_file);

    // Starts at 0, an empty file, and goes on in quarters of a 4096-byte page, so that cuts fall
    // within pages as well as between them.
    for (std::size_t size = 0; size < sound.size(); size += 1024) {
        SCOPED_TRACE(size);
        ReadDamaged(sound.substr(0, size));
    }

    constexpr std::size_t kPageSize = 4096;
    for (std::size_t page = 0; page < sound.size(); page += kPageSize) {
        SCOPED_TRACE(page);
        std::string damaged = sound;
        // Stays inside the string only as long as the file is a whole number of pages, which a
        // SQLite database is.
        std::fill_n(damaged.begin() + page, kPageSize, '\0');
        ReadDamaged(damaged);
    }

    int partlyKept = 0;
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        // Passes over zero bytes, which keeps the sweep to those that hold something.
        if (sound[offset] == 0) continue;
        SCOPED_TRACE(offset);
        std::string damaged = sound;
        // The shift binds tighter than the XOR, so one bit changes, and which one goes round with
        // the offset: at offset 13 it is bit 13 % 8 = 5, a change of 32.
        damaged[offset] = static_cast<char>(damaged[offset] ^ 1 << offset % 8);
        const int kept = ReadDamaged(damaged);
        partlyKept += kept > 0 && kept < std::ssize(kOneOfEach);
    }
    // Guards against a reader that gives up on any damage: at least seven of the flips must have
    // cost some values and left others.
    EXPECT_GE(partlyKept, std::ssize(kOneOfEach));
}

TEST_F(SaveStoreTest, AHugeFileStartsWithWhatItHoldsOrIsSetAside) {
    SaveOneOfEach();
    const std::string sound = engine::ReadFile(_file);
    // The file is `start` followed by zeros up to its full length.
    struct Huge {
        std::string what;
        std::string start;  ///< Of a file of 64 GB, all zeros past it.
        bool isSetAside;
    };
    // In the first two cases every value can be found, and they differ in whether the file passes
    // as sound. Without its first page the save still gives back all its values but has to be set
    // aside.
    const Huge cases[] = {
        {"a save that goes on", sound, false},
        {"a save whose header is gone", std::string(4096, '\0') + sound.substr(4096), true},
        {"zeros", "", true},
    };
    for (const auto& [what, start, isSetAside] : cases) {
        SCOPED_TRACE(what);
        std::ofstream(_file, std::ios::binary | std::ios::trunc) << start;
        // Lengthens the file without writing to it, so where the file system keeps holes the 64 GB
        // take hardly any disk. A store that read the whole file into memory could not pass.
        fs::resize_file(_file, std::uintmax_t{64} << 30);
        SaveStore store(_folder.Path());
        EXPECT_EQ(HasOneOfEach(store), !start.empty());
        EXPECT_EQ(store.SetAsideFile().empty(), !isSetAside);
        if (isSetAside) {
            EXPECT_THAT(engine::TakeWarnings(), ElementsAre(HasSubstr("set aside")));
            fs::remove(store.SetAsideFile());
        }
        // And it is written as any other, as what it holds is a save's worth.
        store.SetInt("coin", 1);
        EXPECT_TRUE(store.Commit().IsSaved());
    }
}

/// As a build of SQLite does that keeps what is deleted in the file.
int KeepFreedBytes(sqlite3* database, char**, const sqlite3_api_routines*) {
    // Has the shape of an extension's entry point, so SQLite calls it for each connection as it is
    // opened, before the opener can run a statement of its own.
    return sqlite3_exec(database, "PRAGMA secure_delete = OFF", nullptr, nullptr, nullptr);
}

TEST_F(SaveStoreTest, LeavesNoCopyOfWhatIsDeletedOrReplaced) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(KeepFreedBytes));
    SaveOneOfEach();
    {
        SaveStore store(_folder.Path());
        for (const auto& [key, value] : kOneOfEach) {
            // One value is replaced and the rest are deleted, as both ways leave old bytes behind
            // in a page.
            if (key == "coin") {
                store.SetInt(key, 55);
            } else {
                store.DeleteKey(key);
            }
        }
    }
    // The list of extensions belongs to the whole process, so it is cleared before other tests
    // open databases.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(KeepFreedBytes));
    const std::string bytes = engine::ReadFile(_file);
    for (const auto& [key, value] : kOneOfEach) {
        // In the file a key is followed directly by its encoded value. Encoding the same key and
        // value again gives the same bytes, which makes this search possible. For "coin" it looks
        // for the old number, not for 55.
        EXPECT_EQ(bytes.find(key + EncodeValue(key, value)), std::string::npos) << key;
    }
}

TEST_F(SaveStoreTest, KeepsEveryValueThatADamagedFileStillHolds) {
    // As large as a player's save, with values of every type.
    std::vector<std::pair<std::string, SaveValue>> saved(std::begin(kOneOfEach), std::end(kOneOfEach));
    // Brings the save to 7 + 360 = 367 values, enough for many pages. Two of three are numbers:
    // quest_5Count is 35, while quest_6Count is the text "6".
    for (int i = 0; i < 360; ++i) {
        saved.emplace_back(fmt::format("quest_{}Count", i), i % 3 ? SaveValue(i * 7) : SaveValue(std::to_string(i)));
    }
    {
        SaveStore store(_folder.Path());
        for (const auto& [key, value] : saved) store.Set(key, value);
    }
    const std::string sound = engine::ReadFile(_file);

    // A row holds where its record, with a few bytes about it, lies unchanged where it was.
    const auto holds = [&](const std::string& damaged, const std::string& key, const SaveValue& value) {
        const std::string row = key + EncodeValue(key, value);
        // Looked up in the sound file, as the question is whether the damaged one has the same
        // bytes at the same place.
        const std::size_t at = sound.find(row);
        // Six bytes before the key and eight after the value are compared too, hence row.size() +
        // 14. If the row was not found these two numbers mean nothing, but the test of `at` comes
        // first in the result and stops there.
        const std::size_t from = at - 6;
        const std::size_t size = row.size() + 14;
        return at != std::string::npos && from + size <= damaged.size() &&
               damaged.compare(from, size, sound, from, size) == 0;
    };
    int cases = 0;
    int keptRows = 0;
    int toldCases = 0;
    int setAsideCases = 0;
    // Two demands on each damaged file: a row whose bytes are untouched must be given back, and a
    // row given back must be right. A row that was touched may be there or not.
    const auto check = [&](const std::string& damaged) {
        std::ofstream(_file, std::ios::binary | std::ios::trunc) << damaged;
        {
            const SaveStore store(_folder.Path());
            for (const auto& [key, value] : saved) {
                if (holds(damaged, key, value)) {
                    EXPECT_TRUE(store.HasKey(key)) << key;
                }
                if (store.HasKey(key)) {
                    EXPECT_EQ(*store.Find(key), value) << key;
                }
            }
            keptRows += static_cast<int>(
                std::ranges::count_if(saved, [&](const auto& row) { return store.HasKey(row.first); }));
            if (!store.SetAsideFile().empty()) {
                EXPECT_TRUE(engine::ReadFile(store.SetAsideFile()) == damaged);
                fs::remove(store.SetAsideFile());
                // The player is told how many had to be reset, where the file still tells how many it had.
                if (store.KeptCount() > 0 && !store.WasIncomplete()) {
                    // Kept and reset together must come to 367. This is asked only where the file
                    // still knew its count and gave at least something back.
                    EXPECT_EQ(store.KeptCount() + store.DamagedCount(), std::ssize(saved));
                }
                // Counts the cases in which the player got a full account, for the share demanded
                // at the end.
                toldCases += store.KeptCount() > 0 && !store.WasIncomplete();
                ++setAsideCases;
            }
        }
        // Not examined here, only taken, so that they do not reach the next case or the next test.
        engine::TakeWarnings();
        ++cases;
    };

    constexpr std::size_t kPageSize = 4096;
    for (std::size_t page = 0; page < sound.size(); page += kPageSize) {
        SCOPED_TRACE(fmt::format("page {} zeroed", page / kPageSize + 1));
        std::string damaged = sound;
        std::fill_n(damaged.begin() + page, kPageSize, '\0');
        check(damaged);
    }
    // Steps of 1500 do not divide the page size, so most cuts fall inside a page and at changing
    // places in it.
    for (std::size_t size = 0; size < sound.size(); size += 1500) {
        SCOPED_TRACE(fmt::format("cut at {}", size));
        check(sound.substr(0, size));
    }
    // With a fixed seed this generator gives the same numbers everywhere, so a failing flip comes
    // back in the next run as long as the file has the same length.
    std::mt19937 random(28);
    for (int flip = 0; flip < 150; ++flip) {
        // Bits are numbered through the whole file: bit 8195 is bit 3 of byte 1024.
        const std::size_t bit = random() % (sound.size() * 8);
        SCOPED_TRACE(fmt::format("bit {} flipped", bit));
        std::string damaged = sound;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
        check(damaged);
    }
    // Most of each file is kept, and mostly the count of what was not.
    EXPECT_GT(keptRows, cases * std::ssize(saved) * 3 / 4);
    // More than three quarters, so of 100 files set aside at least 76 must have given a full
    // account.
    EXPECT_GT(toldCases, setAsideCases * 3 / 4);
}

TEST_F(SaveStoreTest, ADamagedRowCostsThatValueAloneAndTheRestIsSavedAnew) {
    // `row` is a reference into kOneOfEach, which lives as long as the program, so the list in the
    // loop below copies no values.
    struct Damage {
        const std::pair<std::string, SaveValue>& row;
        std::size_t bit;
        bool isStructureDamaged;
    };
    // A bit of the value of "VolumeBGM", and one that moves "charaName" out of order.
    for (const auto& [row, bit, isStructureDamaged] :
         {Damage{kOneOfEach[2], 84, false}, Damage{kOneOfEach[3], 2, true}}) {
        const auto& [key, value] = row;
        SCOPED_TRACE(key);
        SaveOneOfEach();
        // Counted from the start of the key, "VolumeBGM" takes bits 0 to 71, so bit 84 lies in the
        // value after it. Bit 2 of "charaName" lies in the key's first letter, on which its place
        // among the rows depends.
        FlipBitOfRow(_file, key, value, bit);
        const std::string damaged = engine::ReadFile(_file);
        {
            const SaveStore store(_folder.Path());
            EXPECT_EQ(engine::ReadFile(store.SetAsideFile()), damaged);
            EXPECT_EQ(store.KeptCount(), std::ssize(kOneOfEach) - 1);
            EXPECT_EQ(store.DamagedCount(), 1);
            EXPECT_FALSE(store.WasIncomplete());
            const std::vector<std::string> warnings = engine::TakeWarnings();
            // The one warning has to give both numbers, and they follow from the seven rows: six
            // kept, one reset.
            EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("set aside"),
                                                    HasSubstr("6 values were kept and 1 had to be reset"))));
            // Damage to a value is not called damage to the structure. Only the row that ended up
            // out of order is.
            EXPECT_EQ(warnings.at(0).find("structure") != std::string::npos, isStructureDamaged);
        }
        // A second start finds a sound save that was written anew from the six kept values, so the
        // damage is dealt with once and not at each start.
        const SaveStore store(_folder.Path());
        EXPECT_EQ(store.SetAsideFile(), "");
        EXPECT_FALSE(store.HasKey(key));
        for (const auto& [kept, keptValue] : kOneOfEach) {
            if (kept != key) {
                EXPECT_EQ(*store.Find(kept), keptValue) << kept;
            }
        }
        // Removes the folder too, with the set-aside file in it. SaveOneOfEach makes it again in
        // the next round.
        fs::remove_all(_folder.Path());
    }
}

/// Runs `sql` on a save file as another program might, with `encoded` and its checksum bound to ?1 and ?2.
void RunOnFile(const fs::path& file, const char* sql, const std::string& encoded = {}) {
    // Opened straight through SQLite, past the store, so nothing puts the checksums or the seal
    // right unless `sql` does.
    sqlite3* database = nullptr;
    // An ASSERT leaves only this function, so after a failure here the calling test still goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    const char* rest = sql;
    // Compiles one statement at a time: each prepare moves `rest` past the statement it took,
    // until the text is used up.
    while (*rest) {
        ASSERT_EQ(sqlite3_prepare_v2(database, rest, -1, &statement, &rest), SQLITE_OK) << sqlite3_errmsg(database);
        // SQLite gives no statement for what is only white space or a comment.
        if (!statement) break;
        // For statements without parameters the two binds fail, which is ignored on purpose, so
        // one loop serves every script. An empty `encoded` is bound as a blob of no bytes and not
        // as NULL, since data() of a string is not null.
        sqlite3_bind_blob(statement, 1, encoded.data(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
        // Made for the key "future", so it fits only a row inserted under that key.
        sqlite3_bind_int64(statement, 2, Checksum("future", encoded));
        // The statement has to finish at once. One that returns rows would fail this check, so
        // queries cannot be run through here.
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
}

TEST_F(SaveStoreTest, AValueThisGameCannotReadOrADamagedSealCostsNoOtherValue) {
    // What a later game might write: its first byte, once unscrambled, is the type.
    std::string unknownType = EncodeValue("future", 7);
    // Swaps type 0 for type 9 by XOR without undoing the scrambling. The checksum is made over the
    // changed bytes afterwards, so it holds, and only the type is strange.
    unknownType[0] = static_cast<char>(unknownType[0] ^ 0 ^ 9);
    const std::string tooLong = EncodeValue("future", 7) + "x";
    // The sum is brought up to date along with the new row, so that the seal is no reason to set
    // the file aside and the row is judged alone.
    constexpr const char* kAddRow =
        "INSERT INTO entries VALUES('future', ?1, ?2);"
        "UPDATE seal SET total = (SELECT sum(checksum) FROM entries)";
    struct Change {
        const char* what;
        const char* sql;
        std::string encoded;
        int damagedCount;
        bool isSetAside;
    };
    // Row 1 of the seal is the sum of the checksums and row 2 the number of values. A wrong sum or
    // a lost seal sets the file aside though no value is damaged, while a wrong count alone, or a
    // strange table, does not.
    const Change changes[] = {
        {"a value of a type that this game does not know", kAddRow, unknownType, 1, true},
        {"a value of the wrong length", kAddRow, tooLong, 1, true},
        {"an empty value", kAddRow, "", 1, true},
        {"a changed seal", "UPDATE seal SET total = total + 1 WHERE rowid = 1", "", 0, true},
        {"a changed count", "UPDATE seal SET total = total + 1 WHERE rowid = 2", "", 0, false},
        {"no seal", "DELETE FROM seal", "", 0, true},
        {"a table that this game does not know", "CREATE TABLE later(x); INSERT INTO later VALUES(1)", "", 0, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SaveOneOfEach();
        RunOnFile(_file, change.sql, change.encoded);
        const std::string changed = engine::ReadFile(_file);
        {
            const SaveStore store(_folder.Path());
            EXPECT_TRUE(HasOneOfEach(store));
            // The value that cannot be read counts as missing to the game, but it is still in the
            // set-aside file, byte for byte.
            EXPECT_FALSE(store.HasKey("future"));
            EXPECT_EQ(store.DamagedCount(), change.damagedCount);
            EXPECT_FALSE(store.WasIncomplete());
            EXPECT_EQ(!store.SetAsideFile().empty(), change.isSetAside);
            if (change.isSetAside) {
                EXPECT_EQ(store.KeptCount(), std::ssize(kOneOfEach));
                EXPECT_EQ(engine::ReadFile(store.SetAsideFile()), changed);
            }
            engine::TakeWarnings();
        }
        // Opened once more: whatever the first start made of the file must itself read back whole.
        EXPECT_TRUE(HasOneOfEach(SaveStore(_folder.Path())));
        fs::remove_all(_folder.Path());
    }
}

/// The superuser may read and write anything, so a test run by it acts for a while as an ordinary user, who owns
/// `folder` and what is in it.
class AsOrdinaryUser {
public:
    // The real user id stays root, as only the effective one is changed. That lets the destructor
    // change back.
    explicit AsOrdinaryUser(const fs::path& folder, const fs::path& spareFolder = {}) : _isRoot(geteuid() == 0) {
        // Without root there is nothing to give up: the file permissions already bind the process.
        if (!_isRoot) return;
        // Ownership is given away first, because once the id is changed the process may no longer
        // do so.
        Own(folder, spareFolder);
        EXPECT_EQ(seteuid(kNobody), 0);
    }

    /// Gives the folders and all in them to the ordinary user.
    static void Own(const fs::path& folder, const fs::path& spareFolder = {}) {
        for (const fs::path& owned : {folder, spareFolder}) {
            if (owned.empty()) continue;
            EXPECT_EQ(chown(owned.c_str(), kNobody, kNobody), 0);
            // Goes one level deep: a folder found here changes hands, but not what lies inside it.
            for (const fs::path& path : fs::directory_iterator(owned)) chown(path.c_str(), kNobody, kNobody);
        }
    }
    ~AsOrdinaryUser() {
        // A process that could not become root again would run the later tests as the wrong user,
        // so it stops at once.
        if (_isRoot && seteuid(0) != 0) std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    // Noted at the start, since geteuid gives another answer as soon as the id has been changed.
    bool _isRoot;
};

TEST_F(SaveStoreTest, AFileThatCannotBeOpenedNowIsLeftAsItIsAndThePlayerToldWhy) {
    using enum fs::perms;
    // Each row sets a lock, permissions and damage together, and says which sentence has to stop
    // the game, if any.
    struct Trouble {
        const char* what;
        int lockedMillis;      ///< By another program.
        fs::perms fileAccess;  ///< Of the game, as an ordinary user.
        fs::perms folderAccess;
        bool isDamaged;
        const char* refusal;  ///< Or null, when it opens whole.
    };
    // The two locks bracket the time that the store waits: one of 1000 ms is sat out, one of 4500
    // ms is not.
    const Trouble troubles[] = {
        {"locked for a moment", 1000, owner_read | owner_write, owner_all, false, nullptr},
        {"locked for longer than the game waits", 4500, owner_read | owner_write, owner_all, false,
         "cannot be opened just now, as another program is using it (database is locked)"},
        {"not to be read", 0, owner_write, owner_all, false,
         "cannot be opened, as the game may not read and write it (unable to open"},
        {"damaged in a read-only folder", 0, owner_read | owner_write, owner_read | owner_exec, true,
         "is damaged, and cannot be moved aside to keep it (Permission denied)"},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.what);
        SaveOneOfEach();
        if (trouble.isDamaged) FlipBitOfRow(_file, "coin", kOneOfEach[0].second, 3);
        const std::string saved = engine::ReadFile(_file);
        {
            // Taken before the user and the permissions change, so the lock is in place by the
            // time the store tries to open the file.
            const LockHolder holder(_file, trouble.lockedMillis);
            const AsOrdinaryUser user(_folder.Path());
            fs::permissions(_file, trouble.fileAccess);
            fs::permissions(_folder.Path(), trouble.folderAccess);
            if (trouble.refusal) {
                // The message has to name the file, give the reason, and hold the word "start" in
                // its advice.
                EXPECT_THAT([&] { SaveStore store(_folder.Path()); },
                            testing::ThrowsMessage<std::runtime_error>(
                                AllOf(HasSubstr(_file.string()), HasSubstr(trouble.refusal), HasSubstr("start"))));
            } else {
                const SaveStore store(_folder.Path());
                EXPECT_TRUE(HasOneOfEach(store));
            }
            std::error_code movedAside;
            fs::permissions(_folder.Path(), owner_all);
            // Uses the form that reports an error instead of throwing, since a file that was moved
            // aside after all is not there to be changed. The checks below then say so.
            fs::permissions(_file, owner_read | owner_write, movedAside);
        }
        EXPECT_TRUE(fs::exists(_file) && engine::ReadFile(_file) == saved);
        // Just the save is left in the folder, with no half-made copy or draft beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(_folder.Path()), {}), 1);
        // The damaged save is left out, because in a folder that can be written again a start
        // would now set it aside.
        if (!trouble.isDamaged) {
            EXPECT_TRUE(HasOneOfEach(SaveStore(_folder.Path())));
        }
        for (const fs::path& left : fs::directory_iterator(_folder.Path())) fs::remove(left);
    }
}

/// Leaves a write of another program to `file` unfinished, as a kill would: with a journal of what it overwrote beside
/// the file, or with a log of what it wrote.
void LeaveUnfinishedWrite(const fs::path& file, bool isLogged) {
    // The parent only waits. The child goes on to write and ends without ever returning to the
    // test.
    if (const pid_t child = fork(); child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With a cache of two pages the 200 rows of 3000 bytes, some 600 KB, cannot stay in memory, so
    // changed pages reach the disk before the end. After BEGIN without a COMMIT the journal stays
    // needed. In WAL mode the rows lie in the log.
    const std::string sql = fmt::format(
        "PRAGMA cache_size = 2; {}; CREATE TABLE other(bytes); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO other SELECT randomblob(3000) FROM n",
        isLogged ? "PRAGMA journal_mode = WAL" : "BEGIN");
    // _exit leaves without closing the database. A proper close would roll back the transaction,
    // or move the log into the file and delete it.
    _exit(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr));
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAsItWasWithWhatLayBesideIt) {
    for (const bool isLogged : {false, true}) {
        SCOPED_TRACE(isLogged ? "log" : "journal");
        SaveOneOfEach();
        // Damaged before the unfinished write, so the file and what lies beside it form the state
        // that has to be kept together.
        FlipBitOfRow(_file, "coin", kOneOfEach[0].second, 3);
        LeaveUnfinishedWrite(_file, isLogged);
        // Keyed by what follows the save's name: "save.db" itself gives an empty suffix and
        // "save.db-wal" gives "-wal".
        std::map<std::string, std::string> asItWas;
        for (const fs::path& there : fs::directory_iterator(_folder.Path())) {
            asItWas.emplace(there.filename().string().substr(_file.filename().string().size()),
                            engine::ReadFile(there));
        }
        ASSERT_TRUE(asItWas.contains(isLogged ? "-wal" : "-journal"));

        // Opening the damaged file in place would let SQLite play back the journal or the log and
        // so change the evidence. The byte comparison below rules that out.
        const SaveStore store(_folder.Path());
        EXPECT_EQ(store.KeptCount(), std::size(kOneOfEach) - 1);
        // Every file that was there is still there under its new name, plus one save made anew:
        // with a save and a journal that comes to 2 + 1 = 3.
        EXPECT_EQ(std::distance(fs::directory_iterator(_folder.Path()), {}), asItWas.size() + 1);
        for (const auto& [suffix, bytes] : asItWas) {
            EXPECT_TRUE(engine::ReadFile(store.SetAsideFile() + suffix) == bytes) << suffix;
        }
        engine::TakeWarnings();
        for (const fs::path& left : fs::directory_iterator(_folder.Path())) fs::remove(left);
    }
}

// One too big to copy first is opened as it is, as it would be with nothing beside it, and is no less read whole.
TEST_F(SaveStoreTest, AFileTooBigToCopyBesideAJournalIsReadAsItIs) {
    constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
    for (const bool isGood : {true, false}) {
        SCOPED_TRACE(isGood ? "a good save made that long" : "zeros");
        if (isGood) {
            SaveOneOfEach();
        } else {
            std::ofstream(_file).close();
        }
        fs::resize_file(_file, kSize);
        // Seven bytes are enough, as it is the presence of a journal that calls for a copy of the
        // save before it is opened.
        std::ofstream(_file.string() + "-journal") << "journal";
        {
            const SaveStore store(_folder.Path());
            // The 64 GB file with a real save at its start has to give everything back, and the
            // one of zeros has to be set aside.
            EXPECT_EQ(HasOneOfEach(store), isGood);
            EXPECT_EQ(store.SetAsideFile().empty(), isGood);
            if (!isGood) {
                // Only the length is compared, because reading 64 GB back would take far too long.
                EXPECT_EQ(fs::file_size(store.SetAsideFile()), kSize);
            }
        }
        EXPECT_THAT(engine::TakeWarnings(), Contains(HasSubstr("too big to be copied before it is opened")));
        for (const fs::path& left : fs::directory_iterator(_folder.Path())) fs::remove(left);
    }
}

// A journal or log too big to copy is not the game's own: it is renamed out of the way as it is, and the save beside it
// is read whole.
TEST_F(SaveStoreTest, AJournalTooBigToBeTheGamesOwnIsPutAsideAndTheSaveRead) {
    // Tells what lies beside the save, which names are already taken, and where each file must end
    // up.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::uintmax_t>> beside;  ///< Suffix, and size of the junk.
        std::vector<std::string> earlier;                            ///< Names already taken.
        std::vector<std::pair<std::string, std::string>> renamed;    ///< From suffix to name.
    };
    // One byte over the limit, the smallest size that counts as too big.
    constexpr std::uintmax_t kBig = kMostBesideBytes + 1;
    // The log's -shm file is small but moves along with the log. In the last case one number
    // serves all the suffixes: 1 is taken for the journal and for -shm, so the log gets 2 as well,
    // though "save.db-wal.too-big-1" is free.
    const Case cases[] = {
        {"journal", {{"-journal", kBig}}, {}, {{"-journal", "save.db-journal.too-big-1"}}},
        {"log",
         {{"-wal", kBig}, {"-shm", 32768}},
         {},
         {{"-wal", "save.db-wal.too-big-1"}, {"-shm", "save.db-shm.too-big-1"}}},
        {"both, beside earlier ones",
         {{"-journal", kBig}, {"-wal", kBig}},
         {"save.db-journal.too-big-1", "save.db-shm.too-big-1"},
         {{"-journal", "save.db-journal.too-big-2"}, {"-wal", "save.db-wal.too-big-2"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveOneOfEach();
        const std::string save = engine::ReadFile(_file);
        std::map<std::string, std::string> junk;
        for (const auto& [suffix, size] : test.beside) {
            const fs::path path = _file.string() + suffix;
            std::ofstream(path, std::ios::binary) << "junk " << suffix;
            fs::resize_file(path, size);
            // Opened for reading as well, so the file is not emptied. With marks at both ends, a
            // file cut short or copied in part would not compare equal.
            std::ofstream(path, std::ios::binary | std::ios::in).seekp(size - 4) << "end.";
            junk[suffix] = engine::ReadFile(path);
        }
        for (const std::string& name : test.earlier) std::ofstream(_folder.Path() / name) << "earlier";

        {
            const SaveStore store(_folder.Path());
            EXPECT_TRUE(HasOneOfEach(store));
            EXPECT_EQ(store.SetAsideFile(), "");
        }
        // The save must be the same bytes as before: junk beside it is no reason to write it.
        EXPECT_EQ(engine::ReadFile(_file), save);
        for (const auto& [suffix, name] : test.renamed) {
            EXPECT_FALSE(fs::exists(_file.string() + suffix)) << suffix;
            EXPECT_TRUE(engine::ReadFile(_folder.Path() / name) == junk[suffix]) << name;
        }
        for (const std::string& name : test.earlier) EXPECT_EQ(engine::ReadFile(_folder.Path() / name), "earlier");
        // The save, the renamed files and the earlier ones, and nothing besides. A file replaced
        // or left over would change the number.
        EXPECT_EQ(std::distance(fs::directory_iterator(_folder.Path()), {}),
                  1 + test.renamed.size() + test.earlier.size());
        EXPECT_THAT(engine::TakeWarnings(),
                    AllOf(testing::SizeIs(test.renamed.size()),
                          testing::Each(HasSubstr("too big to be the game's own, and was set aside unread as"))));
        for (const fs::path& left : fs::directory_iterator(_folder.Path())) fs::remove(left);
    }
}

TEST_F(SaveStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    std::vector<std::string> asides;
    for (const char* rubbish : {"first", "second"}) {
        std::ofstream(_file) << rubbish;
        // The store lasts for this one statement. It sets the rubbish aside and makes a new save,
        // which the next round overwrites.
        asides.push_back(SaveStore(_folder.Path()).SetAsideFile());
    }
    EXPECT_EQ(engine::ReadFile(asides[0]), "first");
    EXPECT_EQ(engine::ReadFile(asides[1]), "second");
    engine::TakeWarnings();
}

TEST_F(SaveStoreTest, AFullDiskIsReportedOnceAndTheWriteRetried) {
    SaveOneOfEach();
    {
        SaveStore store(_folder.Path());
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0. The hard one stays, or the process could not raise the
        // soft one again without special rights.
        const rlimit full{0, roomy.rlim_max};
        // Writing past the limit sends this signal, which would end the process by default.
        // Ignored, it lets the write fail with an error, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);

        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("gem", 1);
        store.SetInt("retry", 1);
        const bool wasSaved = store.Commit().IsSaved();
        // Changes a value that is still waiting to be written. The newer 2 has to win over the 1
        // that failed, and "retry" must not be forgotten.
        store.SetInt("gem", 2);
        store.Commit();
        // Lifted before any check runs, as the limit would also stop the test from writing its own
        // results to a file.
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_FALSE(wasSaved);
        EXPECT_EQ(store.Trouble(), SaveTrouble::DiskFull);
        // Two attempts failed, but there is one pair of warnings: one for keeping the changes
        // aside and one for the save.
        EXPECT_THAT(engine::TakeWarnings(),
                    ElementsAre(HasSubstr("cannot be kept aside"), HasSubstr("cannot be saved (disk I/O error)")));
        while (store.IsFailing()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The values were never set again after the failure, so it is the store's own retry that
    // brought them here.
    const SaveStore store(_folder.Path());
    EXPECT_TRUE(HasOneOfEach(store));
    EXPECT_EQ(store.GetInt("gem"), 2);
    EXPECT_EQ(store.GetInt("retry"), 1);
}

TEST_F(SaveStoreTest, WhatStandsInPlaceOfTheSaveIsNamedAndLeftAsItIs) {
    const auto bindSocket = [](const fs::path& path) {
        // The rest of the address is zeroed and the copy leaves the last byte alone, so the path
        // ends in a zero even if it had to be cut.
        sockaddr_un address{.sun_family = AF_UNIX};
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding is what makes the socket appear in the folder, and it stays there after the
        // socket is closed.
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(socket);
    };
    // `said` follows "is not a file but" in the message, and `make` puts the thing at the save's
    // path.
    struct Thing {
        const char* said;
        std::function<void(const fs::path&)> make;
    };
    // The last three are links: one to a device, one to nothing and one to itself. Followed
    // blindly, the link to gone.db could make SQLite create that file.
    const Thing things[] = {
        {"a folder, and has been left as it is. Move or rename that folder",
         [](auto& at) { fs::create_directory(at); }},
        {"a pipe, and has been left as it is. Move or rename that pipe", [](auto& at) { mkfifo(at.c_str(), 0600); }},
        {"a socket, and has been left as it is. Move or rename that socket", bindSocket},
        {"a device", [](auto& at) { fs::create_symlink("/dev/null", at); }},
        {"a link to a file that is not there", [](auto& at) { fs::create_symlink("gone.db", at); }},
        {"a link that leads round to itself", [](auto& at) { fs::create_symlink("save.db", at); }},
    };
    for (const Thing& thing : things) {
        SCOPED_TRACE(thing.said);
        thing.make(_file);
        // Asks about the entry itself and does not follow a link, so it works for the link that
        // leads to itself as well.
        const fs::file_type made = fs::symlink_status(_file).type();
        EXPECT_THAT(
            [&] { SaveStore store(_folder.Path()); },
            testing::ThrowsMessage<std::runtime_error>(AllOf(
                HasSubstr(_file.string() + " is not a file but " + thing.said), testing::Not(HasSubstr("program")))));
        EXPECT_EQ(fs::symlink_status(_file).type(), made);
        // Counts whatever the attempt may have left behind, such as gone.db or a new save.
        EXPECT_EQ(std::distance(fs::directory_iterator(_folder.Path()), {}), 1);
        fs::remove(_file);
    }
}

TEST_F(SaveStoreTest, WhatTheSaveFileRefusesIsKeptAsideAtOnceAndGoesInOnceItCan) {
    using enum fs::perms;
    // A lock has a length and a kind. The rows without one have 0 and null, and are refused by
    // permissions instead.
    struct Fault {
        const char* what;
        int lockedMillis;  ///< By another program, from before the purchase.
        const char* how;
        fs::perms fileAccess;
        fs::perms folderAccess;
        SaveTrouble trouble;
        bool isInSpare;
    };
    // Where the folder can be written, the changes go beside the save, even if the save itself may
    // not be touched. Only a folder that may not be written sends them to the spare one.
    const Fault faults[] = {
        {"held for a moment", 1000, "IMMEDIATE", owner_read | owner_write, owner_all, SaveTrouble::Locked, false},
        {"held to be written", 10000, "IMMEDIATE", owner_read | owner_write, owner_all, SaveTrouble::Locked, false},
        {"held to be read", 10000, kReading, owner_read | owner_write, owner_all, SaveTrouble::Locked, false},
        {"held whole", 10000, "EXCLUSIVE", owner_read | owner_write, owner_all, SaveTrouble::Locked, false},
        {"a file that the game may not write", 0, nullptr, owner_read, owner_all, SaveTrouble::NotAllowed, false},
        {"a folder that the game may not write", 0, nullptr, owner_read | owner_write, owner_read | owner_exec,
         SaveTrouble::NotAllowed, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        SaveOneOfEach();
        const TempFolder spare;
        const fs::path keptIn = (fault.isInSpare ? spare.Path() : _folder.Path()) / "save.db.unsaved";
        {
            // Opened while all is still well, so that the trouble begins in the middle of a run
            // and not at its start.
            SaveStore store(_folder.Path(), spare.Path());
            const AsOrdinaryUser user(_folder.Path(), spare.Path());
            fs::permissions(_file, fault.fileAccess);
            fs::permissions(_folder.Path(), fault.folderAccess);
            LockHolder holder(_file, fault.lockedMillis, fault.how);
            store.SetInt("coin", 4221);
            store.SetBool("purchasedCharaPenguin", true);
            const SaveOutcome outcome = store.Commit();
            // Neither waits for the save to be let go.
            EXPECT_EQ(holder.IsHolding(), fault.lockedMillis > 0);
            EXPECT_EQ(outcome.trouble, fault.trouble);
            EXPECT_EQ(store.Trouble(), fault.trouble);
            EXPECT_EQ(outcome.keptIn, keptIn.string());
            // Only the short lock runs out within the test. The others have to be dealt with at
            // the next start.
            if (fault.lockedMillis == 1000) {
                // Once it is let go, the change goes in, and the kept file goes, while the game goes on.
                for (int tries = 0; store.IsFailing() && tries < 1000; ++tries) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                EXPECT_FALSE(store.IsFailing());
                EXPECT_FALSE(fs::exists(keptIn));
            }
            // Closing does not throw even though the save never took the changes, because the kept
            // file holds them.
            EXPECT_NO_THROW(store.Close());
            // The locks of ten seconds are still held here, so neither Commit nor Close can have
            // waited for them.
            EXPECT_EQ(holder.IsHolding(), fault.lockedMillis > 1000);
            // From here on the trouble is taken away, so that the next store can open the save and
            // write the changes into it.
            holder.Release();
            fs::permissions(_folder.Path(), owner_all);
            fs::permissions(_file, owner_read | owner_write);
        }
        EXPECT_THAT(engine::TakeWarnings(), testing::Contains(HasSubstr("kept in " + keptIn.string())));
        {
            const SaveStore store(_folder.Path(), spare.Path());
            EXPECT_EQ(store.GetInt("coin"), 4221);
            EXPECT_TRUE(store.GetBool("purchasedCharaPenguin"));
            // A value that the purchase did not touch, to show that the kept changes are laid over
            // the save and do not replace it.
            EXPECT_EQ(store.GetFloat("VolumeBGM"), 0.65f);
        }
        EXPECT_FALSE(fs::exists(_folder.Path() / "save.db.unsaved") || fs::exists(spare.Path() / "save.db.unsaved"));
        // Opened without the spare folder, so the purchase can come only from the save file itself
        // by now.
        const SaveStore store(_folder.Path());
        EXPECT_EQ(store.GetInt("coin"), 4221);
        fs::remove_all(_folder.Path());
    }
}

TEST_F(SaveStoreTest, AKillSoonAfterAnotherProgramTakesTheSaveLosesNoChangeOfHalfASecondBefore) {
    SaveStore(_folder.Path()).SetInt("coin", 0);
    using std::chrono::steady_clock;
    // The promise under test: half a second after a frame is handed over, it is on the disk
    // somewhere, even if the save is held.
    constexpr auto kOnTheDisk = std::chrono::milliseconds(500);
    // The time after which the child is killed runs from the first frame heard of. After 200 ms no
    // frame can be half a second old, so nothing is due yet and only the pairing of the values is
    // tested.
    const std::pair<const char*, int> kills[] = {{"IMMEDIATE", 200},  {"EXCLUSIVE", 500},  {kReading, 1000},
                                                 {"IMMEDIATE", 1500}, {"EXCLUSIVE", 2000}, {kReading, 3000}};
    for (const auto& [how, afterMillis] : kills) {
        SCOPED_TRACE(fmt::format("held by {}, killed after {} ms", how, afterMillis));
        // `frames` carries numbers from the child to the test, and `go` carries one byte back.
        int frames[2];
        int go[2];
        if (pipe(frames) != 0 || pipe(go) != 0) throw std::runtime_error("No pipe");
        const pid_t child = fork();
        if (child == 0) {
            // A frame of play every 20 ms, each handed to the writer as it ends, while the save is held.
            SaveStore store(_folder.Path());
            char byte = 0;
            // Says that the save is open, then waits. The lock can thus be taken after the store
            // has started and before the first frame.
            if (write(frames[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) std::abort();
            for (int frame = store.GetInt("items") + 1;; ++frame) {
                store.SetInt("coin", -frame);
                store.SetInt("items", frame);
                store.Flush();
                store.EndFrame();
                // Told after the frame was handed over, so the parent hears of it no earlier than
                // the half second began.
                if (write(frames[1], &frame, sizeof frame) < 0) std::abort();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        close(frames[1]);
        close(go[0]);
        char byte = 0;
        ASSERT_EQ(read(frames[0], &byte, 1), 1);
        // Held for ten seconds, longer than the latest kill at three, so the save itself is out of
        // reach for the child's whole life.
        LockHolder holder(_file, 10000, how);
        ASSERT_EQ(write(go[1], &byte, 1), 1);

        // Each frame as it is heard of, which is after it was handed over.
        int frame = 0;
        ASSERT_EQ(read(frames[0], &frame, sizeof frame), sizeof frame);
        const auto killAt = steady_clock::now() + std::chrono::milliseconds(afterMillis);
        int due = 0;
        while (steady_clock::now() < killAt) {
            pollfd ready{frames[0], POLLIN, 0};
            // Waits at most 2 ms at a time, so the loop notices the moment of the kill even if no
            // frame comes.
            if (poll(&ready, 1, 2) <= 0) continue;
            // Taken after the frame was ready, so the moment is late rather than early and no
            // frame is called due too soon.
            const auto heardAt = steady_clock::now();
            ASSERT_EQ(read(frames[0], &frame, sizeof frame), sizeof frame);
            // With a kill after 1500 ms, a frame heard of 990 ms in is due, and one at 1010 ms is
            // not.
            if (heardAt + kOnTheDisk <= killAt) due = frame;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(frames[0]);
        close(go[1]);
        // The child is dead by now. Letting go of the save is all that the next store needs to
        // take the kept changes in.
        holder.Release();

        const SaveStore store(_folder.Path());
        ASSERT_EQ(store.SetAsideFile(), "");
        // Later frames may have arrived too, but no earlier one than the last that was due may be
        // the newest.
        EXPECT_GE(store.GetInt("items"), due);
        EXPECT_EQ(store.GetInt("coin"), -store.GetInt("items"));
    }
    engine::TakeWarnings();
}

TEST_F(SaveStoreTest, WhatCanBeWrittenNowhereIsLostOnlyWithASentenceForThePlayer) {
    SaveOneOfEach();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    {
        SaveStore store(_folder.Path());
        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("coin", 4221);
        // Neither the save nor a file beside it can be written, so this is a case in which Close
        // must throw: the changes exist only in memory.
        EXPECT_THAT([&] { store.Close(); }, testing::ThrowsMessage<std::runtime_error>(
                                                AllOf(HasSubstr(_file.string()), HasSubstr("the disk is full"),
                                                      HasSubstr("They are lost"), HasSubstr("Make room on the disk"))));
    }
    // Only lifted once the store is gone, as a store tries again while it ends and could then
    // still save the purchase that the message called lost.
    setrlimit(RLIMIT_FSIZE, &roomy);
    engine::TakeWarnings();
    // What was saved earlier is untouched by the failed write.
    EXPECT_TRUE(HasOneOfEach(SaveStore(_folder.Path())));
}

TEST_F(SaveStoreTest, AKillWhileTheSaveFileIsRefusedLosesNothingKeptAndNoHalfOfAFrame) {
    SaveOneOfEach();
    for (int round = 0; round < 20; ++round) {
        // Repeated each round, because the store that the test opens below may leave files that
        // belong to root, which the child could not use.
        AsOrdinaryUser::Own(_folder.Path());
        // The save may be read but not written, so whatever the child keeps has to go into a file
        // of its own.
        fs::permissions(_file, fs::perms::owner_read);
        const int kept = ShopAndKill(std::chrono::microseconds(round * 900), [] {
            // Root would be let through whatever the permissions say, so the child gives it up.
            // The parent stays what it is.
            if (geteuid() == 0 && seteuid(65534) != 0) std::abort();
        });

        fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
        // The file was refused, never taken for damaged.
        ASSERT_FALSE(fs::exists(_file.string() + ".unreadable-1"));
        const SaveStore store(_folder.Path());
        ASSERT_EQ(store.SetAsideFile(), "");
        // The numbers reported count frames kept aside as well, so the kept file has to be taken
        // in for this to hold.
        EXPECT_GE(store.GetInt("items"), kept);
        EXPECT_EQ(store.GetInt("coin"), -store.GetInt("items"));
    }
    engine::TakeWarnings();
}

/// The system's language, for as long as this lives.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* locale) {
        // Copied into a string, since the pointer from getenv may no longer hold once setenv is
        // called.
        if (const char* was = std::getenv("LC_ALL")) _was = was;
        // LC_ALL outranks LANG and the other locale variables, so one variable is enough to set
        // the language.
        setenv("LC_ALL", locale, 1);
    }
    // Not having been set differs from being set to nothing, so the variable is removed if it was
    // not there.
    ~SystemLanguage() { _was ? setenv("LC_ALL", _was->c_str(), 1) : unsetenv("LC_ALL"); }
    SystemLanguage(const SystemLanguage&) = delete;
    SystemLanguage& operator=(const SystemLanguage&) = delete;

private:
    // Empty when the variable was not set at all.
    std::optional<std::string> _was;
};

// What stops the game is said in the language chosen in the game, as far as the save could be read, and else in the
// system's.
TEST_F(SaveStoreTest, WhatStopsTheGameIsSaidInThePlayersLanguage) {
    using enum fs::perms;
    struct Stop {
        const char* what;
        const char* chosen;  ///< In the save.
        const char* system;
        std::function<void(const fs::path& folder)> stop;
        const char* said;
    };
    const auto openLike = [](fs::perms file, fs::perms folder) {
        // Captures by value, as the returned function is called long after openLike has returned.
        return [=](const fs::path& at) {
            const AsOrdinaryUser user(at);
            fs::permissions(at / "save.db", file);
            fs::permissions(at, folder);
            // Called on both ways out. The folder comes first, and both are needed by the next
            // stop, which starts from the same folder.
            const auto restore = [&] {
                fs::permissions(at, owner_all);
                fs::permissions(at / "save.db", owner_read | owner_write);
            };
            try {
                SaveStore store(at);
            } catch (...) {
                // Puts the permissions back and passes the exception on, since it is the message
                // in it that the test looks at.
                restore();
                throw;
            }
            restore();
        };
    };
    // Damage alone does not stop the game. It takes a folder in which the file cannot be moved
    // aside as well.
    const auto damagedAndStuck = [&](const fs::path& at) {
        FlipBitOfRow(at / "save.db", "coin", kOneOfEach[0].second, 3);
        openLike(owner_read | owner_write, owner_read | owner_exec)(at);
    };
    const auto closeOnAFullDisk = [](const fs::path& at) {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        SaveStore store(at);
        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("coin", 4221);
        try {
            store.Close();
        } catch (...) {
            // Lifted before the exception goes on, so the limit is gone by the time the message is
            // checked.
            setrlimit(RLIMIT_FSIZE, &roomy);
            throw;
        }
    };
    const auto openTwice = [](const fs::path& at) {
        // The first store has to stay alive while the second is opened, or there would be nothing
        // to refuse.
        const SaveStore first(at);
        SaveStore second(at);
    };
    const auto withAFolderInPlace = [](const fs::path& at) {
        fs::rename(at / "save.db", at / "moved.db");
        fs::create_directory(at / "save.db");
        SaveStore store(at);
    };
    // The chosen and the system's language differ in each pair, so the message shows which one was
    // used. A save that cannot be read, or a folder in its place, leaves only the system's. A
    // damaged save still tells its own, as does one held by another copy of the game.
    const Stop stops[] = {
        {"unreadable", "en", "ja_JP.UTF-8", openLike(owner_write, owner_all),
         "読み書きが許可されていないため、セーブデータ "},
        {"unreadable", "jp", "en_GB.UTF-8", openLike(owner_write, owner_all), "as the game may not read and write it"},
        {"a folder", "en", "ja_JP.UTF-8", withAFolderInPlace,
         "はファイルではなくフォルダです。そのままにしてあります。"},
        {"damaged and stuck", "jp", "en_GB.UTF-8", damagedAndStuck, "は壊れていますが、残しておくために移動することが"},
        {"damaged and stuck", "en", "ja_JP.UTF-8", damagedAndStuck, "is damaged, and cannot be moved aside"},
        {"lost", "jp", "C", closeOnAFullDisk,
         "ディスクに空きがありません（disk I/O error）。また、ほかの場所に残す空きも"},
        {"lost", "en", "ja_JP.UTF-8", closeOnAFullDisk, "the disk is full (disk I/O error), and there was no room"},
        {"a second copy", "jp", "C", openTwice, "別に起動しているゲームが、すでに "},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(testing::Message() << stop.what << " with " << stop.chosen << " chosen on " << stop.system);
        SaveOneOfEach();
        // Written by a store of its own that ends at once, so the choice is in the file before it
        // is spoiled.
        SaveStore(_folder.Path()).SetString("lang", stop.chosen);
        const SystemLanguage system(stop.system);
        EXPECT_THAT([&] { stop.stop(_folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(stop.said)));
        engine::TakeWarnings();
        // Removes whole trees, since one of the stops leaves a folder where the save should be.
        for (const fs::path& left : fs::directory_iterator(_folder.Path())) fs::remove_all(left);
    }
}

TEST_F(SaveStoreTest, RefusesASecondCopyOfTheGameHoweverItReachesTheSave) {
    const fs::path data = _folder.Path() / "data";
    const fs::path other = _folder.Path() / "other";
    // The parameter's type picks the form of create_symlink or create_hard_link that throws, as
    // both names are overloaded. The inner function copies the pointer, which would be gone by the
    // time it is called.
    const auto link = [&](void (*make)(const fs::path&, const fs::path&)) {
        return [=] {
            fs::create_directory(other);
            make(data / "save.db", other / "save.db");
        };
    };
    struct Way {
        const char* what;
        fs::path folder;  ///< Of the second copy.
        std::function<void()> reach;
        bool isDamaged = false;  ///< So that the first sets the save aside and makes it anew.
    };
    // Comparing paths would catch only the first of these, and resolving links still misses a hard
    // link, which has a path of its own. The last case adds that the file in use is not the one
    // that the store first opened.
    const Way ways[] = {
        {"the same folder", data, [] {}},
        {"a relative path", fs::relative(data), [] {}},
        {"the folder through a symlink", other, [&] { fs::create_directory_symlink(data, other); }},
        {"save.db through a symlink in another folder", other, link(fs::create_symlink)},
        {"save.db through a hard link in another folder", other, link(fs::create_hard_link)},
        {"save.db through a hard link to the file made anew after a damaged one was set aside", other,
         link(fs::create_hard_link), true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        {
            SaveStore store(data);
            for (const auto& [key, value] : kOneOfEach) store.Set(key, value);
        }
        // Makes the first store set the save aside and write another, so a lock tied to the old
        // file would no longer guard the save in use.
        if (way.isDamaged) FlipBitOfRow(data / "save.db", "VolumeBGM", 0.65f, 84);
        {
            const SaveStore first(data);
            EXPECT_EQ(first.SetAsideFile().empty(), !way.isDamaged);
            // Only now, with the first store running, so that a hard link leads to the file that
            // it uses and not to the one set aside.
            way.reach();
            EXPECT_THAT(
                [&] { SaveStore second(way.folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another copy of the game is already using")));
        }
        // Once the first has gone, the same save is there for it.
        EXPECT_EQ(SaveStore(way.folder).GetInt("coin"), -1234567);
        // Taken after both starts, as the damaged case leaves a warning.
        engine::TakeWarnings();
        for (const fs::path& made : fs::directory_iterator(_folder.Path())) fs::remove_all(made);
    }
}

// Decides where the purchase lands: a refused file leaves room beside the save, and a refused
// folder sends it to the spare one.
enum class Refused { File, Folder };

/// Buys the penguin for 100 coins in a run that may not write the save file, or its folder, so that the purchase is
/// kept aside. Returns where.
fs::path BuyPenguinRefused(const fs::path& folder, const fs::path& spare, Refused refused) {
    using enum fs::perms;
    const bool isFile = refused == Refused::File;
    // Declared outside the block, because it is needed after the store has gone.
    SaveOutcome outcome;
    {
        // The store goes first, and tries once more as it goes.
        const AsOrdinaryUser user(folder, spare);
        // The save is opened before the permission is taken away, so the kept changes are tied to
        // a save that was properly read.
        SaveStore store(folder, spare);
        // A folder that may be read and entered but not written lets the save be opened, but no
        // journal or kept file can be made in it.
        fs::permissions(isFile ? folder / "save.db" : folder, isFile ? owner_read : owner_read | owner_exec);
        store.SetInt("coin", store.GetInt("coin") - 100);
        store.SetBool("purchasedCharaPenguin", true);
        outcome = store.Commit();
        // Returns without throwing, as the purchase has been kept aside.
        store.Close();
    }
    fs::permissions(isFile ? folder / "save.db" : folder, isFile ? owner_read | owner_write : owner_all);
    engine::TakeWarnings();
    return outcome.keptIn;
}

// The number that kOneOfEach gives "coin", on which the prices are counted.
constexpr int kCoinsBefore = -1234567;

TEST_F(SaveStoreTest, ADamagedKeptFileGivesBackNoneOfItAndIsSetAsideAsItWas) {
    SaveOneOfEach();
    const fs::path keptIn = BuyPenguinRefused(_folder.Path(), {}, Refused::File);
    ASSERT_EQ(keptIn, _folder.Path() / "save.db.unsaved");
    const std::string kept = engine::ReadFile(keptIn);

    for (std::size_t eighth = 0; eighth <= 8; ++eighth) {
        // Nine places from the first byte to the last: in a file of 100 bytes they are 0, 12, 25
        // and so on up to 87, and then 99, as 100 would lie past the end.
        const std::size_t at = std::min(kept.size() * eighth / 8, kept.size() - 1);
        std::string flipped = kept;
        flipped[at] = static_cast<char>(flipped[at] ^ 1 << eighth % 8);
        // Cutting at the first place leaves an empty file, which also has to count as damaged.
        for (const std::string& damaged : {kept.substr(0, at), flipped}) {
            // A cut file is exactly `at` bytes long and a flipped one keeps its full length, so
            // the size tells which of them this is.
            SCOPED_TRACE(fmt::format("{} at {} of {}", damaged.size() == at ? "cut" : "flipped", at, kept.size()));
            std::ofstream(keptIn, std::ios::binary) << damaged;
            {
                const SaveStore store(_folder.Path());
                // None of a damaged file is used, even if part of it would still read well: the
                // coins stay as they were although the file may hold a lower number.
                EXPECT_TRUE(HasOneOfEach(store));
                EXPECT_FALSE(store.HasKey("purchasedCharaPenguin"));
                ASSERT_THAT(store.KeptFilesLeft(), ElementsAre(Field(&KeptFile::trouble, KeptTrouble::Damaged)));
                EXPECT_TRUE(engine::ReadFile(store.KeptFilesLeft()[0].path) == damaged);
                fs::remove(store.KeptFilesLeft()[0].path);
            }
            EXPECT_FALSE(fs::exists(keptIn));
            EXPECT_THAT(engine::TakeWarnings(), ElementsAre(HasSubstr("were damaged")));
        }
    }
    // The same file undamaged is accepted by the same save, which shows that the refusals above
    // came from the damage alone.
    std::ofstream(keptIn, std::ios::binary) << kept;
    const SaveStore store(_folder.Path());
    EXPECT_EQ(store.GetInt("coin"), kCoinsBefore - 100);
    EXPECT_TRUE(store.GetBool("purchasedCharaPenguin"));
    EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
}

TEST_F(SaveStoreTest, KeptChangesBelongToTheirSaveHoweverItsFolderIsSpelledAndWhereverItMoved) {
    const fs::path root = _folder.Path();
    const fs::path data = root / "data";
    const fs::path cache = root / "cache";
    const fs::path outside = fs::current_path();
    // The relative spellings below are resolved from here. It is put back at the end, as the
    // folder is about to be deleted.
    fs::current_path(root);
    // Which folders hold a save before the purchase: the one named by the spelling, none, or that
    // one and "data" with equal values.
    enum class Saved { Folder, None, FolderAndData };
    // The purchase is made under `folder` and `spare`, and then the game is started on "data" to
    // see whether it takes it for its own.
    struct Spelling {
        const char* what;
        fs::path folder;  ///< As the run that kept them named it.
        fs::path spare;
        Refused refused;
        std::optional<KeptTrouble> trouble;  ///< Or nothing, when they are taken in.
        Saved saved = Saved::Folder;         ///< Before they were kept.
    };
    // Without a trouble both names lead to one save. Foreign means that the kept file was made
    // beside another save, and equal values in both must not hide that.
    const Spelling spellings[] = {
        {"a relative folder", "data", "cache", Refused::File, {}},
        {"a folder through a symlink", root / "link", cache, Refused::File, {}},
        {"a folder with /../ in it", data / ".." / "data", cache, Refused::File, {}},
        {"a folder that was moved with its files", root / "old", cache, Refused::File, {}},
        {"the spare folder, with the folder relative and the spare through a symlink",
         "data",
         root / "cachelink",
         Refused::Folder,
         {}},
        {"the spare folder within the folder, moved with it",
         root / "old",
         root / "old" / "cache",
         Refused::Folder,
         {}},
        {"the spare folder, of another save", root / "other", cache, Refused::Folder, KeptTrouble::Foreign},
        {"the spare folder, of another save with the same values", root / "other", cache, Refused::Folder,
         KeptTrouble::Foreign, Saved::FolderAndData},
        {"the spare folder within the folder, beside another save with the same values", data / "cache", cache,
         Refused::File, KeptTrouble::Foreign, Saved::FolderAndData},
        {"the spare folder within the folder, of another folder, neither with a save", root / "other", data / "cache",
         Refused::Folder, KeptTrouble::Foreign, Saved::None},
        {"a file that the game may not read", data, cache, Refused::File, KeptTrouble::Unreadable},
    };
    for (const Spelling& spelling : spellings) {
        SCOPED_TRACE(spelling.what);
        fs::create_directory_symlink("data", root / "link");
        fs::create_directory_symlink("cache", root / "cachelink");
        // The real folders come first, so that a spelling through a link finds its target already
        // there.
        for (const fs::path& made : {data, cache, spelling.folder, spelling.spare}) fs::create_directories(made);
        for (const fs::path& folder : {spelling.folder, data}) {
            if (spelling.saved == Saved::None) break;
            SaveStore store(folder);
            for (const auto& [key, value] : kOneOfEach) store.Set(key, value);
            // Stops after the first folder unless both are to have a save. That keeps "data" empty
            // when the save is in "old", which the renaming below depends on.
            if (spelling.saved == Saved::Folder) break;
        }
        AsOrdinaryUser::Own(root);
        const fs::path keptIn = BuyPenguinRefused(spelling.folder, spelling.spare, spelling.refused);
        ASSERT_FALSE(keptIn.empty());
        const bool isMoved = spelling.folder == root / "old";
        // A folder can be renamed onto another only if that one is empty.
        if (isMoved) fs::rename(root / "old", data);
        // Gives the place after the move: old/cache/save.db.unsaved becomes
        // data/cache/save.db.unsaved. Links are resolved too, so it can be compared with the path
        // that the store reports.
        const fs::path kept = fs::weakly_canonical(isMoved ? data / keptIn.lexically_relative(root / "old") : keptIn);
        // As the game looks for them with its own folder and the spare folder within it, or with a spare of its own.
        const fs::path spare = kept.parent_path() == data / "cache" ? data / "cache" : cache;
        const std::string keptBytes = engine::ReadFile(kept);
        // Works only for an ordinary user, as root could read the file all the same. The store
        // below is therefore opened as one.
        if (spelling.trouble == KeptTrouble::Unreadable) fs::permissions(kept, fs::perms::none);
        {
            const AsOrdinaryUser user(data, spare);
            SaveStore store(data, spare);
            EXPECT_EQ(store.GetBool("purchasedCharaPenguin"), !spelling.trouble);
            if (spelling.trouble) {
                // The path is the one where the file lay: what belongs to another save, or cannot
                // be read, is reported but not renamed.
                EXPECT_THAT(store.KeptFilesLeft(), ElementsAre(KeptFile{*spelling.trouble, kept.string()}));
                store.SetInt("gem", 5);
                // A kept file that was left alone does not stand in the way of saving.
                EXPECT_TRUE(store.Commit().IsSaved());
            } else {
                EXPECT_EQ(store.GetInt("coin"), kCoinsBefore - 100);
                EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
            }
            store.Close();
        }
        // Taken in, the file goes. Otherwise it must still be there for the save that it belongs
        // to.
        EXPECT_EQ(fs::exists(kept), spelling.trouble.has_value());
        if (spelling.trouble) {
            fs::permissions(kept, fs::perms::owner_read);
            EXPECT_TRUE(engine::ReadFile(kept) == keptBytes);
        }
        engine::TakeWarnings();
        for (const fs::path& made : fs::directory_iterator(root)) fs::remove_all(made);
    }
    fs::current_path(outside);
}

TEST_F(SaveStoreTest, KeptChangesAreTakenInOnlyOverTheSaveFileTheyWereMadeTo) {
    // Something happens between keeping the purchase and the next start, and `isTaken` tells
    // whether the purchase may still be laid over the save.
    struct Since {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& spare)> happen;
        bool isTaken;
    };
    // In a run that does not see them.
    const auto buy = [](const char* item, int price) {
        // Opens the save without the spare folder, where the purchase waits, so this run cannot
        // know of it.
        return [=](const fs::path& folder, const fs::path&) {
            SaveStore store(folder);
            store.SetInt("coin", store.GetInt("coin") - price);
            store.SetBool(item, true);
        };
    };
    // A save that has since gone another way refuses the purchase, or its older coins would undo
    // the later one. One that already holds the same values takes it without harm: the coins end
    // at -1234667 and the price is not taken twice.
    const Since sinces[] = {
        {"a run that did not see them bought Taichi", buy("purchasedCharaTaichi", 150), false},
        {"a run that took them in could not write the save file either",
         [](const fs::path& folder, const fs::path& spare) {
             {
                 const AsOrdinaryUser user(folder, spare);
                 fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                 // Takes the purchase in from the spare folder, yet cannot write to the save's
                 // folder, so it has to keep the purchase for a later start.
                 EXPECT_FALSE(SaveStore(folder, spare).Commit().IsSaved());
             }
             fs::permissions(folder, fs::perms::owner_all);
         },
         true},
        {"the save file took them, but the game was killed before their file went", buy("purchasedCharaPenguin", 100),
         true},
        {"the save file was damaged, but not its seal",
         [](const fs::path& folder, const fs::path&) { FlipBitOfRow(folder / "save.db", "VolumeBGM", 0.65f, 84); },
         true},
    };
    for (const Since& since : sinces) {
        SCOPED_TRACE(since.what);
        SaveOneOfEach();
        const TempFolder spare;
        const fs::path keptIn = BuyPenguinRefused(_folder.Path(), spare.Path(), Refused::Folder);
        ASSERT_EQ(keptIn, spare.Path() / "save.db.unsaved");
        since.happen(_folder.Path(), spare.Path());
        // Read after that run, since it may have written the kept file anew.
        const std::string kept = engine::ReadFile(keptIn);
        {
            const SaveStore store(_folder.Path(), spare.Path());
            EXPECT_EQ(store.GetBool("purchasedCharaPenguin"), since.isTaken);
            EXPECT_EQ(store.GetBool("purchasedCharaTaichi"), !since.isTaken);
            // The kept file holds the new number of coins and not a difference, so the result is
            // one purchase or the other, never -1234567 - 250.
            EXPECT_EQ(store.GetInt("coin"), kCoinsBefore - (since.isTaken ? 100 : 150));
            if (since.isTaken) {
                EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
            } else {
                // The refused file has been moved to another name, which is why the old path is
                // gone while its bytes can still be read.
                ASSERT_THAT(store.KeptFilesLeft(), ElementsAre(Field(&KeptFile::trouble, KeptTrouble::Outdated)));
                EXPECT_TRUE(engine::ReadFile(store.KeptFilesLeft()[0].path) == kept);
            }
        }
        EXPECT_FALSE(fs::exists(keptIn));
        engine::TakeWarnings();
        fs::remove_all(_folder.Path());
    }
}

TEST_F(SaveStoreTest, AHugeKeptFileIsSetAsideUnreadAndADraftLeftByAKillIsRemoved) {
    SaveOneOfEach();
    const fs::path keptIn = _folder.Path() / "save.db.unsaved";
    // Far more than could be read into memory, so its size alone has to rule it out.
    constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;
    std::ofstream{keptIn};
    fs::resize_file(keptIn, kHuge);
    // Stands for a kept file that was still being written when the game was killed.
    std::ofstream(fs::path(keptIn) += ".part") << "half of them";
    {
        const SaveStore store(_folder.Path());
        EXPECT_TRUE(HasOneOfEach(store));
        ASSERT_THAT(store.KeptFilesLeft(), ElementsAre(Field(&KeptFile::trouble, KeptTrouble::Damaged)));
        // Moved aside whole. Only the length is checked, as the contents are 64 GB of zeros.
        EXPECT_EQ(fs::file_size(store.KeptFilesLeft()[0].path), kHuge);
    }
    EXPECT_FALSE(fs::exists(keptIn) || fs::exists(fs::path(keptIn) += ".part"));
    engine::TakeWarnings();
}

/// New values kept aside as the first games wrote them.
std::string FirstKindOfKeptFile(const fs::path& saveFile, const std::map<std::string, SaveValue>& changes) {
    std::string bytes = "Quorvel unsaved changes 1\n";
    // Writes the lowest byte first, whatever the machine does: 300 in four bytes becomes 44, 1, 0,
    // 0.
    const auto put = [&](std::uint64_t number, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xff);
    };
    // The length goes first, in four bytes, so a text may hold any bytes, zeros included.
    const auto putText = [&](std::string_view text) {
        put(text.size(), 4);
        bytes += text;
    };
    put(1, 8);
    putText(saveFile.string());
    put(changes.size(), 4);
    for (const auto& [key, value] : changes) {
        const std::string encoded = EncodeValue(key, value);
        putText(key);
        // The byte between key and value belongs to the checksum as well, so it is put in front of
        // the encoded value there.
        put(1, 1);
        putText(encoded);
        put(Checksum(key, '\1' + encoded), 4);
    }
    // The hash covers all that was put before it and is worked out before its own four bytes are
    // added.
    put(engine::StableHash(bytes), 4);
    return bytes;
}

TEST_F(SaveStoreTest, KeptChangesOfTheFirstKindAreTakenInWholeAndNeverOverASaveWrittenSince) {
    const auto buyTaichi = [&] {
        SaveStore store(_folder.Path());
        store.SetInt("coin", store.GetInt("coin") - 150);
        store.SetBool("purchasedCharaTaichi", true);
    };
    // Files of this kind carry no state of the save that they were made to, so the times of the
    // two files and the values have to decide.
    struct Since {
        const char* what;
        bool isWhole;
        std::function<void()> happen;  ///< In a run that does not see them.
        int coin;
        bool hasPenguin;
        std::optional<KeptTrouble> trouble;
    };
    // `coin` is what the next start must show: 4221 if the file is taken, and otherwise what the
    // save itself holds.
    const Since sinces[] = {
        {"cut, written after the save", false, [] {}, kCoinsBefore, false, KeptTrouble::Damaged},
        {"written after the save", true, [] {}, 4221, true, {}},
        {"and a run that did not see them bought Taichi", true, buyTaichi, kCoinsBefore - 150, false,
         KeptTrouble::Outdated},
        {"and the save took them, but the game was killed before their file went",
         true,
         [&] {
             SaveStore store(_folder.Path());
             store.SetInt("coin", 4221);
             store.SetBool("purchasedCharaPenguin", true);
         },
         4221,
         true,
         {}},
    };
    // 4221 is the new number of coins, not a price, so taking the file in twice gives the same
    // result.
    const std::string kept = FirstKindOfKeptFile(_file, {{"coin", 4221}, {"purchasedCharaPenguin", true}});
    for (const Since& since : sinces) {
        SCOPED_TRACE(since.what);
        SaveOneOfEach();
        const TempFolder spare;
        const fs::path keptIn = spare.Path() / "save.db.unsaved";
        // Cutting six bytes removes the hash of four and two more of the last value's checksum.
        const std::string written = since.isWhole ? kept : kept.substr(0, kept.size() - 6);
        std::ofstream(keptIn, std::ios::binary) << written;
        // Far enough apart for any clock that a file system keeps.
        const auto now = fs::file_time_type::clock::now();
        // The save is made two minutes old and the kept file one, so the kept file counts as
        // written later.
        fs::last_write_time(_file, now - std::chrono::minutes(2));
        fs::last_write_time(keptIn, now - std::chrono::minutes(1));
        // Comes after the times are set. A run that writes the save gives it the present time,
        // which makes it newer than the kept file.
        since.happen();
        {
            const SaveStore store(_folder.Path(), spare.Path());
            EXPECT_EQ(store.GetInt("coin"), since.coin);
            EXPECT_EQ(store.GetBool("purchasedCharaPenguin"), since.hasPenguin);
            // Only the run of the outdated case bought Taichi, so the trouble tells whether the
            // character is there.
            EXPECT_EQ(store.GetBool("purchasedCharaTaichi"), since.trouble == KeptTrouble::Outdated);
            if (since.trouble) {
                ASSERT_THAT(store.KeptFilesLeft(), ElementsAre(Field(&KeptFile::trouble, *since.trouble)));
                EXPECT_TRUE(engine::ReadFile(store.KeptFilesLeft()[0].path) == written);
            } else {
                EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
            }
        }
        EXPECT_FALSE(fs::exists(keptIn));
        engine::TakeWarnings();
        fs::remove_all(_folder.Path());
    }
}

TEST_F(SaveStoreTest, PagesOfASizeThatTheHeaderGetsWrongOrNoLongerGivesAreReadAsTheyAre) {
    // A good save whose header gives another size for its pages, or none; 1 stands for 65536.
    SaveOneOfEach();
    const std::string good = engine::ReadFile(_file);
    for (const std::uint32_t field : {512, 1024, 8192, 1, 0}) {
        SCOPED_TRACE(field);
        std::string damaged = good;
        // Bytes 16 and 17 of a SQLite file give the page size, high byte first: 8192 is 32 and 0.
        damaged[16] = static_cast<char>(field >> 8);
        damaged[17] = static_cast<char>(field);
        // The header is wrong and the pages are not, so all seven values have to come back.
        // ReadDamaged accepts the file set aside or taken as sound.
        EXPECT_EQ(ReadDamaged(damaged), std::ssize(kOneOfEach));
    }

    // A save of 64 KB pages where SQLite kept what it freed, with many values deleted and some written anew since.
    fs::remove(_file);
    std::map<std::string, std::string> saved;
    const auto key = [](int index) { return fmt::format("k{}", index); };
    {
        SaveStore store(_folder.Path());
        for (int index = 0; index < 600; ++index) {
            // Lengths from 150 to 249 and a letter that changes with the index, so values mixed up
            // between rows would rarely be equal.
            saved[key(index)] = std::string(150 + index % 100, static_cast<char>('a' + index % 26));
            store.SetString(key(index), saved[key(index)]);
        }
    }
    sqlite3* database = nullptr;
    sqlite3_open(_file.c_str(), &database);
    // The new page size takes effect with VACUUM. After that secure_delete is off, so the deleted
    // rows stay in the pages as bytes. The seal is then made to fit what is left, so the save is
    // sound.
    EXPECT_EQ(sqlite3_exec(database,
                           "PRAGMA page_size = 65536; VACUUM; PRAGMA secure_delete = OFF;"
                           "DELETE FROM entries WHERE key > 'k3';"
                           "UPDATE seal SET total = (SELECT coalesce(sum(checksum), 0) FROM entries) WHERE rowid = 1;"
                           "REPLACE INTO seal(rowid, total) VALUES(2, (SELECT count(*) FROM entries))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    // Text is compared as in the DELETE, byte by byte: "k3" stays, and so does "k299", while "k30"
    // and "k4" go.
    std::erase_if(saved, [](const auto& row) { return row.first > "k3"; });
    {
        SaveStore store(_folder.Path());
        // Sets every third key again, some of them deleted before, so the file may hold an old and
        // a new row for one key.
        for (int index = 0; index < 600; index += 3) {
            saved[key(index)] = "anew" + std::to_string(index);
            store.SetString(key(index), saved[key(index)]);
        }
    }

    constexpr std::size_t kPageSize = 65536;
    const std::string sound = engine::ReadFile(_file);
    // Makes sure that zeroing a page stays within the file.
    ASSERT_EQ(sound.size() % kPageSize, 0);
    for (std::size_t page = 0; page < sound.size(); page += kPageSize) {
        SCOPED_TRACE(fmt::format("page {} zeroed", page / kPageSize + 1));
        std::string damaged = sound;
        std::fill_n(damaged.begin() + page, kPageSize, '\0');
        std::ofstream(_file, std::ios::binary | std::ios::trunc) << damaged;
        const SaveStore store(_folder.Path());
        for (int index = 0; index < 600; ++index) {
            if (store.HasKey(key(index))) {
                // Catches two wrong finds: a deleted row brought back, whose key is no longer in
                // `saved`, and the old value of a key that was set anew. The key is looked up
                // first, so the [] adds nothing.
                EXPECT_TRUE(saved.contains(key(index)) && store.GetString(key(index)) == saved[key(index)]) << index;
            }
        }
        // The player is told of as many values as the file held.
        if (!store.SetAsideFile().empty() && !store.WasIncomplete()) {
            EXPECT_EQ(store.KeptCount() + store.DamagedCount(), std::ssize(saved));
        }
        if (!store.SetAsideFile().empty()) fs::remove(store.SetAsideFile());
        engine::TakeWarnings();
    }
}

TEST_F(SaveStoreTest, KeptChangesGoInOverASaveDamagedAfterThemWhileItsSealOrAllItsRowsCanBeRead) {
    SaveOneOfEach();
    {
        SaveStore store(_folder.Path());
        // Three hundred more rows spread the save over at least eight pages, so that losing one
        // leaves plenty.
        for (int quest = 0; quest < 300; ++quest)
            store.SetString(fmt::format("quest.{:03}", quest), std::string(40, 'q'));
    }
    const std::string saved = engine::ReadFile(_file);
    constexpr std::size_t kPage = 4096;
    const std::size_t pageCount = saved.size() / kPage;
    ASSERT_GE(pageCount, 8);
    // Stays 0 if the table is not found, which no page is numbered, as SQLite counts from 1.
    std::size_t sealPage = 0;
    {
        sqlite3* database = nullptr;
        sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        // The schema names the page at which each table's tree starts, and damage to that page is
        // damage to the seal.
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_schema WHERE name = 'seal'", -1, &query, nullptr);
        if (sqlite3_step(query) == SQLITE_ROW) sealPage = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(database);
    }
    ASSERT_GT(sealPage, 0);

    // A purchase that could not go into the save, kept aside as made to it.
    SaveFile file(_file);
    // The state has to come from a read of the save as it was before the damage, as the kept
    // changes are tied to it.
    file.Read();
    const SaveChanges bought{{"coin", kCoinsBefore - 100}, {"purchasedCharaPenguin", true}};
    const fs::path keptIn = UnsavedChanges(_file, {_folder.Path()}).Keep(bought, file.State());
    const std::string kept = engine::ReadFile(keptIn);

    // `isLostWithRows` marks the one combination in which the save can no longer show that the
    // changes belong to it.
    struct Damage {
        std::string what;
        std::string bytes;
        bool isLostWithRows;  ///< The seal, and rows besides.
    };
    std::vector<Damage> damages;
    // Page 1 starts at byte 0, so page p covers the 4096 bytes from (p - 1) * 4096.
    for (std::size_t page = 1; page <= pageCount; ++page) {
        std::string bytes = saved;
        bytes.replace((page - 1) * kPage, kPage, kPage, '\0');
        damages.push_back({fmt::format("page {} zeroed", page), bytes, false});
    }
    // The cuts are placed around the seal's page. Were it page 3, a cut at 12288 would just keep
    // it and one at 8192 would lose it.
    for (const std::size_t size : {sealPage * kPage, sealPage * kPage + 100, saved.size() / 2, saved.size() - kPage,
                                   saved.size() - 1, std::size_t{kPage * 2}}) {
        damages.push_back({fmt::format("cut to {} bytes", size), saved.substr(0, size), size < sealPage * kPage});
    }
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Starts each case from an empty folder, since the store before it took the kept file in
        // and wrote a new save.
        fs::remove_all(_folder.Path());
        fs::create_directories(_folder.Path());
        std::ofstream(_file, std::ios::binary) << damage.bytes;
        std::ofstream(keptIn, std::ios::binary) << kept;
        const SaveStore store(_folder.Path());
        // Whatever else was lost, the purchase is whole. A save whose seal is gone is told by the sum of its rows, and
        // only one that has lost rows as well cannot tell that it was made to it.
        EXPECT_EQ(store.GetBool("purchasedCharaPenguin"), !damage.isLostWithRows);
        if (damage.isLostWithRows) {
            // Neither damaged nor foreign: the file is good, but nothing is left to match it with.
            EXPECT_THAT(store.KeptFilesLeft(), ElementsAre(Field(&KeptFile::trouble, KeptTrouble::Unmatched)));
        } else {
            EXPECT_EQ(store.GetInt("coin"), kCoinsBefore - 100);
            EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
        }
        // The save was damaged in every case, so it must be set aside even when the purchase goes
        // in.
        EXPECT_FALSE(store.SetAsideFile().empty());
        engine::TakeWarnings();
    }
}

}  // namespace
}  // namespace platform

// The heap that the tests hold, counted as it is taken and given back, so that what reading a file costs can be told
// without a clock.
namespace heap {
// Bytes in use now, by the size that the allocator really gave. Atomic, as the store writes on a
// thread of its own.
std::atomic<std::int64_t> held = 0;
// The highest that `held` has been since a test last set this.
std::atomic<std::int64_t> most = 0;
}  // namespace heap

// Replaces the allocator of the whole program. The array form leads here by default. Memory that C
// code takes with malloc, as SQLite does, is not counted, so the tests ask SQLite for its own
// figures.
void* operator new(std::size_t size) {
    // A request for no bytes must still give a pointer that is not null, which malloc(0) does not
    // promise.
    void* taken = std::malloc(size == 0 ? 1 : size);
    if (!taken) throw std::bad_alloc();
    // Counts the usable size, not the one asked for, because that is what delete can find out
    // again. The two then cancel out.
    const std::int64_t now = heap::held += static_cast<std::int64_t>(malloc_usable_size(taken));
    // On failure the exchange loads the newer peak into `most`. If 500 is to replace 300 but
    // another thread has set 600 meanwhile, the next comparison ends the loop and 600 stays.
    for (std::int64_t most = heap::most; now > most && !heap::most.compare_exchange_weak(most, now);) {
    }
    return taken;
}

void operator delete(void* taken) noexcept {
    // The size has to be asked for before the memory is freed.
    if (taken) heap::held -= static_cast<std::int64_t>(malloc_usable_size(taken));
    std::free(taken);
}

// The size passed in is what was asked for, not what was counted, so it is left unused.
void operator delete(void* taken, std::size_t) noexcept { operator delete(taken); }

namespace platform {
namespace {

/// The steps of SQLite's machine that every statement has taken, and the most that a test lets them take in all, past
/// which the statement is stopped.
struct Steps {
    std::uint64_t taken = 0;
    std::uint64_t most = 0;
} steps;

// Called by SQLite for each row that a statement returns and once when it finishes. The third
// argument is the statement in both cases.
int CountSteps(unsigned type, void*, void* statement, void*) {
    auto* const running = static_cast<sqlite3_stmt*>(statement);
    if (type == SQLITE_TRACE_PROFILE) {
        // The final 1 sets the statement's own counter back to 0, so a statement that runs again
        // is not counted twice.
        steps.taken += sqlite3_stmt_status(running, SQLITE_STMTSTATUS_VM_STEP, 1);
    } else if (steps.taken + sqlite3_stmt_status(running, SQLITE_STMTSTATUS_VM_STEP, 0) > steps.most) {
        // Puts the total past the limit, so the test fails even though the statement is cut short.
        // With a limit of 1000, 900 taken and 150 running, it becomes 1001 and the statement is
        // interrupted.
        steps.taken = steps.most + 1;
        sqlite3_interrupt(sqlite3_db_handle(running));
    }
    return 0;
}

// Runs for every connection opened while it is registered, which reaches those that SaveFile makes
// out of the test's sight.
int TraceSteps(sqlite3* database, char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(database, SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE, CountSteps, nullptr);
}

TEST_F(SaveStoreTest, AFileOfAnyTreeCostsNoMoreThanItsBytesAllow) {
    using enum hostile_tree::Shape;
    // Each shape is a file built to make a reader do far more work than its size suggests,
    // together with the memory that reading it may cost.
    struct Case {
        hostile_tree::Shape shape;
        std::size_t size;
        std::int64_t heapBeyondFile;  ///< Besides the file's bytes, as the page reader holds each row it finds.
        std::size_t pageSize = hostile_tree::kPageSize;
    };
    // Of a good save, the page reader and the tally hold a few hundred kilobytes besides the file's bytes, and SQLite
    // its cache of pages, of two megabytes at most.
    constexpr std::int64_t kBeyondFile = 4 << 20;
    // In the last row 32 MB in pages of 512 bytes make 65536 pages, and a reader that went one
    // call deeper for each would run out of stack.
    const Case cases[] = {
        {SharedChildren, 1 << 20, kBeyondFile},
        {OneCellManyTimes, 320 << 10, kBeyondFile},
        {SealManyTimes, 320 << 10, kBeyondFile},
        {NextPageChain, 16 << 20, kBeyondFile},
        {SealFlood, 4 << 20, kBeyondFile},
        {ManyValues, 1 << 20, 3 * kBeyondFile},
        // A chain 64K pages deep, a level of the stack each were SQLite's check to walk it. Each page holds a row
        // whose checksum holds, and the page reader holds each of them.
        {NextPageChain, 32 << 20, 6 * kBeyondFile, 512},
    };
    for (const auto& [shape, size, heapBeyondFile, pageSize] : cases) {
        SCOPED_TRACE(fmt::format("{} in pages of {}", hostile_tree::NameOf(shape), pageSize));
        const hostile_tree::File hostile = hostile_tree::Make(shape, size, pageSize);
        std::ofstream(_file, std::ios::binary) << hostile.bytes;
        // Less than a dozen steps a byte, where each row costs a dozen and takes ten bytes at the least.
        steps = {0, 12 * hostile.bytes.size() + (2 << 20)};
        // Measured with the file's bytes already in `hostile`, so they are not held against the
        // reader.
        const std::int64_t heapBefore = heap::held;
        // The peak starts again from the present level, so what earlier tests held does not count.
        heap::most = heapBefore;
        const sqlite3_int64 sqliteBefore = sqlite3_memory_used();
        // The argument makes SQLite begin its peak afresh at what it holds now.
        sqlite3_memory_highwater(1);
        std::set<std::string> keys;
        // Registered only around the read, so no statement run in making the file adds to the
        // steps.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(TraceSteps));
        {
            const SaveContents contents = SaveFile(_file).Read();
            for (const auto& [key, value] : contents.values) keys.insert(key);
            // The trees are strange but their rows are sound, so none may be counted as damaged.
            EXPECT_EQ(contents.damagedCount, 0);
        }
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(TraceSteps));
        const std::int64_t heapMost = heap::most - heapBefore;
        const std::int64_t sqliteMost = sqlite3_memory_highwater(0) - sqliteBefore;
        // However often the tree leads to a row, each key comes out, and none besides.
        EXPECT_EQ(keys, hostile.keys);
        EXPECT_LE(steps.taken, steps.most);
        EXPECT_LE(sqliteMost, std::ssize(hostile.bytes) + (2 << 20));
        EXPECT_LE(heapMost, std::ssize(hostile.bytes) + heapBeyondFile);
    }
}

/// Of `bytes` letters, not all the same.
std::string Letters(std::size_t bytes) {
    // The letters repeat after 23, which does not divide a page: 4096 is 178 * 23 + 2, so each
    // page starts two letters on, and pages lost or swapped change the text.
    std::string text(bytes, '\0');
    for (std::size_t at = 0; at < bytes; ++at) text[at] = static_cast<char>('a' + at % 23);
    return text;
}

TEST_F(SaveStoreTest, ASoundSaveOfLargeValuesIsReadBackWholeAndSoAreTheyWhenKeptAside) {
    // Less than the most that the save may take by the rest of a save and the pages that the value lies in.
    constexpr std::size_t kNearTheMost = std::size_t{62} << 20;
    for (const std::size_t bytes :
         {std::size_t{1'000'000}, std::size_t{2'000'000}, std::size_t{4'000'000}, kNearTheMost}) {
        for (const int pageSize : {4096, 65536}) {
            SCOPED_TRACE(fmt::format("{} bytes in pages of {}", bytes, pageSize));
            const std::string large = Letters(bytes);
            // Changing the page size takes a VACUUM, which writes the whole file anew, so it is
            // done before the large value goes in.
            const auto start = [&] {
                SaveOneOfEach();
                RunOnFile(_file, fmt::format("PRAGMA page_size = {}; VACUUM", pageSize).c_str());
            };
            // Opens a store of its own, so that what is compared has been through the file.
            const auto expectWhole = [&] {
                const SaveStore store(_folder.Path());
                EXPECT_TRUE(store.SetAsideFile().empty());
                EXPECT_THAT(store.KeptFilesLeft(), IsEmpty());
                EXPECT_TRUE(HasOneOfEach(store));
                EXPECT_TRUE(store.GetString("large") == large);
            };

            start();
            {
                SaveStore store(_folder.Path());
                store.SetString("large", large);
                EXPECT_TRUE(store.Commit().IsSaved());
            }
            expectWhole();
            // And replaced by another as long, whose write holds the pages of the first in its journal.
            {
                SaveStore store(_folder.Path());
                std::string other = large;
                // As long as the first and made of the same letters, but different, so a mixture
                // of the two writes would show.
                std::ranges::reverse(other);
                store.SetString("large", other);
                EXPECT_TRUE(store.Commit().IsSaved());
                store.SetString("large", large);
                EXPECT_TRUE(store.Commit().IsSaved());
            }
            expectWhole();
            // Neither the size of the value nor that of the journal may draw a warning.
            EXPECT_THAT(engine::TakeWarnings(), IsEmpty());
            fs::remove_all(_folder.Path());

            // Kept aside while another program holds the save, taken in at the next start, and then in the save.
            start();
            {
                SaveStore store(_folder.Path());
                // Ten seconds are meant to outlast the commit, so that the value has to go into
                // the kept file.
                LockHolder holder(_file, 10000, "IMMEDIATE");
                store.SetString("large", large);
                EXPECT_FALSE(store.Commit().keptIn.empty());
                EXPECT_NO_THROW(store.Close());
                holder.Release();
            }
            // This start takes the kept file in, and the one two lines below must find the value
            // in the save alone.
            expectWhole();
            EXPECT_FALSE(fs::exists(_folder.Path() / "save.db.unsaved"));
            expectWhole();
            engine::TakeWarnings();
            fs::remove_all(_folder.Path());
        }
    }
}

TEST_F(SaveStoreTest, AWriteLargerThanTheSaveMayBeFailsAloudAndLeavesTheSaveAsItWas) {
    SaveOneOfEach();
    // The size of the save without the large value, needed to work out a value that only just
    // fails to fit.
    const std::size_t rest = fs::file_size(_file);
    struct TooLarge {
        const char* what;
        std::vector<std::size_t> values;
    };
    // The last value leaves 1000 bytes free by plain addition, which the bytes that SQLite needs
    // in each page for itself use up.
    const TooLarge cases[] = {
        {"a value longer than the save may be", {kMostSaveBytes + 1}},
        {"values as long together", {kMostSaveBytes / 2, kMostSaveBytes / 2}},
        {"a value that fits but for the pages it lies in", {kMostSaveBytes - rest - 1000}},
    };
    for (const auto& [what, values] : cases) {
        SCOPED_TRACE(what);
        SaveFile file(_file);
        ASSERT_TRUE(file.Read().IsWhole());
        SaveChanges changes;
        // The name is made before the value is added, so the keys are large0 and large1.
        for (const std::size_t bytes : values) changes.emplace(fmt::format("large{}", changes.size()), Letters(bytes));
        // The whole set is refused at once. In the second case neither half may be left in the
        // save, which the count below shows.
        EXPECT_THROW(file.Write(changes), SaveFileTrouble);
        // Read through a fresh object, so it is the file that answers and not what `file`
        // remembers.
        const SaveContents contents = SaveFile(_file).Read();
        EXPECT_TRUE(contents.IsWhole());
        EXPECT_EQ(contents.values.size(), std::size(kOneOfEach));
    }
}

/// The save file with its tree of entries made one cell that claims nearly 4 GB, the header of its record running on
/// past the cell, as a damaged file may be.
std::string WithCellClaimingGigabytes(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    // The page size is asked for together with the root page, as both are needed to find the
    // page's place in the file.
    sqlite3_prepare_v2(database,
                       "SELECT rootpage, page_size FROM sqlite_schema, pragma_page_size() WHERE name = 'entries'", -1,
                       &statement, nullptr);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const auto root = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
    const auto pageSize = static_cast<std::size_t>(sqlite3_column_int64(statement, 1));
    sqlite3_finalize(statement);
    sqlite3_close(database);

    // 4,026,531,840 bytes, far more than the whole file holds.
    constexpr std::uint64_t kClaim = 0xf0000000;
    const std::size_t least = hostile_save::LeastLocal(pageSize);
    // SQLite keeps only part of a long row in its page and the rest on further pages. This works
    // out how much by its rule: the share that fills the last of those pages, or the least if that
    // is too much for one cell. Any other length would make the cell broken in a plainer way.
    std::size_t local = least + (kClaim - least) % (pageSize - 4);
    if (local > hostile_save::MostLocal(pageSize)) local = least;
    // The record starts with the length of its header, here 50 more than all that lies in the
    // cell.
    std::string cell = hostile_save::Varint(local + 50);
    cell.resize(local);
    // The claimed length goes in front, and the four bytes after it name page 2 as the one where
    // the row goes on. The length 4 has to be given, as the text starts with zeros.
    cell = hostile_save::Varint(kClaim) + cell + std::string("\0\0\0\2", 4);
    std::string page(pageSize, '\0');
    // Cells lie at the end of a page and are found through the pointers that PutCells writes near
    // its start.
    page.replace(pageSize - cell.size(), cell.size(), cell);
    hostile_save::PutCells(page, {pageSize - cell.size()}, pageSize - cell.size());
    std::string bytes = engine::ReadFile(file);
    // Pages are counted from 1, so the root's bytes start at (root - 1) * pageSize. Only that page
    // is replaced.
    bytes.replace((root - 1) * pageSize, pageSize, page);
    return bytes;
}

TEST_F(SaveStoreTest, ACellThatClaimsGigabytesIsDamageThatCostsSqliteLittle) {
    SaveOneOfEach();
    RunOnFile(_file, "PRAGMA page_size = 512; VACUUM");
    const std::string files[] = {
        engine::ReadFile(fs::path(FOUND_INPUTS) / "save-file" / "cell-claims-megabytes"),
        WithCellClaimingGigabytes(_file),
    };
    for (const std::string& bytes : files) {
        std::ofstream(_file, std::ios::binary | std::ios::trunc) << bytes;
        // Starts SQLite's peak again for each file, so the first does not count for the second.
        sqlite3_memory_highwater(true);
        EXPECT_FALSE(SaveFile(_file).Read().IsWhole());
        // A few megabytes and twice the file are allowed. Setting aside memory for the length that
        // the cell claims would go far past that.
        EXPECT_LE(sqlite3_memory_highwater(false), (4 << 20) + 2 * std::ssize(bytes));
    }
}

}  // namespace
}  // namespace platform
