// The reader of the changes kept aside, on any bytes as the file of them in the save's folder.
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "fuzz_checks.h"
#include "platform/save/unsaved_changes.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kSlack = 1 << 20;

/// The input's file is named from the save's folder as the working one, so that the name of the save within it is
/// the same in every process and in the seeds.
const fs::path kSaveFile = fs::path(".") / "save.db";
constexpr const char* kKeptFile = "save.db.unsaved";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.Path() / kKeptFile, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    const fs::path working = fs::current_path();
    fs::current_path(folder.Path());
    {
        const fuzz::HeapWatch watch;
        const platform::SaveChanges changes = platform::UnsavedChanges(kSaveFile, {"."}).Take();
        watch.RequireBound(size, kSlack);
        const std::size_t valueBytes = fuzz::ValueBytes(changes);
        fuzz::Require(valueBytes <= size, "the changes hold {} bytes of a file of {}", valueBytes, size);
    }
    fs::current_path(working);

    // Taken in or not, the file is left as it was, or set aside whole.
    bool isThere = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        isThere = isThere || (entry.is_regular_file() && engine::ReadFile(entry.path()) == bytes);
    }
    fuzz::Require(isThere, "the kept file is still in its folder, byte for byte");
    fuzz::Empty(folder.Path());
    // Nor is anything of this input left in the log for the next.
    engine::TakeWarnings();
    return 0;
}
