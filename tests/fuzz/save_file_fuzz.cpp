// Opening a save file, through the database and, of a damaged one, the page reader, on any bytes.
#include <fstream>

#include <sqlite3.h>

#include "engine/base/log.h"
#include "fuzz_checks.h"
#include "platform/save/row_salvage.h"
#include "platform/save/save_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The database's cache of pages is two megabytes at most.
constexpr std::int64_t kSlack = 4 << 20;
// And the page reader holds each row it finds, in a file of tiny rows many times their bytes, up to kMostRows of them.
constexpr std::int64_t kBytesPerRowFound = 256;

// SQLite may take a million steps and four a byte of the file, and no more than sixty-four a row of the most that a
// save holds, whatever the file is.
constexpr std::uint64_t kMostSteps = (1 << 20) + 64 * platform::kMostRows;
constexpr std::uint64_t kStepsPerByte = 4;
// The steps are counted a thousand at a time, in each statement.
constexpr std::uint64_t kStepsOver = 10000;

std::uint64_t stepsTaken = 0;

int CountSteps(unsigned type, void*, void* statement, void*) {
    if (type == SQLITE_TRACE_PROFILE) {
        stepsTaken += sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
    }
    return 0;
}

int TraceSteps(sqlite3* database, char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(database, SQLITE_TRACE_PROFILE, CountSteps, nullptr);
}

const int kTraced = sqlite3_auto_extension(reinterpret_cast<void (*)()>(TraceSteps));

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        const fuzz::HeapWatch watch;
        stepsTaken = 0;
        try {
            const platform::SaveContents contents = platform::SaveFile(file).Read();
            // The rows that the page reader finds are counted only where they are needed, as that reads the file
            // again, and takes as long.
            if (const fuzz::HeapWatch::Use use = watch.Now(); !use.IsWithin(size, kSlack)) {
                const auto rowsFound = static_cast<std::int64_t>(
                    platform::SalvageRows(std::string_view(reinterpret_cast<const char*>(data), size)).rows.size());
                use.RequireWithin(size, kSlack + kBytesPerRowFound * rowsFound);
            }
            const std::uint64_t mostSteps = std::min<std::uint64_t>(kMostSteps, (1 << 20) + kStepsPerByte * size);
            fuzz::Require(stepsTaken <= mostSteps + kStepsOver, "SQLite took {} steps over a file of {} bytes",
                          stepsTaken, size);
            fuzz::Require(contents.values.size() <= platform::kMostRows, "{} values came back", contents.values.size());
            const std::size_t valueBytes = fuzz::ValueBytes(contents.values);
            fuzz::Require(valueBytes <= size, "the values hold {} bytes of a file of {}", valueBytes, size);
            fuzz::Require(contents.damagedCount >= 0, "no fewer than no values were damaged");
        } catch (const platform::SaveFileTrouble&) {
            // The game tells the player, and tries again later.
        }
    }
    fuzz::Empty(folder.Path());
    // Nor is anything of this input left in the log for the next.
    engine::TakeWarnings();
    return 0;
}
