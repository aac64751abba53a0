// Opening a save file, through the database and, of a damaged one, the page reader, on any bytes.
#include <fstream>

#include "engine/base/log.h"
#include "fuzz_checks.h"
#include "platform/save/save_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The database's cache of pages is two megabytes at most.
constexpr std::int64_t kSlack = 4 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const fs::path file = folder.Path() / "save.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        const fuzz::HeapWatch watch;
        try {
            const platform::SaveContents contents = platform::SaveFile(file).Read();
            watch.RequireBound(size, kSlack);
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
