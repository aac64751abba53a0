// The page reader, and the judging of what it found, on any bytes as a save file.
#include <set>

#include "fuzz_checks.h"
#include "platform/save/row_salvage.h"
#include "platform/save/row_tally.h"
#include "platform/save/value_codec.h"

namespace {

constexpr std::int64_t kSlack = 1 << 20;
// With the smallest pages a file has the most of them, so this bounds page numbers whatever size
// the header claims: 1024 bytes can hold pages 1 and 2, but not 3.
constexpr std::size_t kLeastPageSize = 512;
// A row's record has a header of four bytes at least and a key of one, and no row lies in another's bytes.
constexpr std::size_t kLeastRowBytes = 5;

}  // namespace

// Runs the salvage, the tally and the contents as one reading, and checks the heap first, before
// the set of keys below adds to it. What the three still hold then raises the bound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fuzz::HeapWatch watch;
    const platform::Salvage salvage = platform::SalvageRows(bytes);
    platform::RowTally tally;
    tally.TakeIn(salvage);
    const platform::SaveContents contents = tally.Contents(false);
    watch.RequireBound(size, kSlack);

    std::size_t rowBytes = 0;
    bool isLooseSeen = false;
    // These are views, so the salvaged rows must outlive the set.
    std::set<std::string_view> keys;
    for (const platform::SalvagedRow& row : salvage.rows) {
        fuzz::Require(platform::Checksum(row.key, row.encoded) == row.checksum, "the checksum of row {} holds",
                      row.key);
        fuzz::Require(row.page >= 1 && (row.page - 1) * kLeastPageSize < size,
                      "row {} is in page {}, which is in the file", row.key, row.page);
        // Once a loose row has come, one that is not loose fails.
        fuzz::Require(row.isLoose || !isLooseSeen, "loose rows come last");
        isLooseSeen = row.isLoose;
        rowBytes += row.key.size() + row.encoded.size();
        keys.insert(row.key);
    }
    // Cells nested in each other's values would count the same bytes many times and break this
    // sum.
    fuzz::Require(rowBytes <= size, "the rows hold {} bytes of a file of {}", rowBytes, size);
    // Tiny rows are bounded by number too: 100 bytes give 20 at most.
    fuzz::Require(salvage.rows.size() * kLeastRowBytes <= size, "{} rows lie in {} bytes", salvage.rows.size(), size);

    for (const auto* seals : {&salvage.sealTotals, &salvage.rowCounts}) {
        fuzz::Require(
            seals->size() <= platform::kMostSeals && std::set(seals->begin(), seals->end()).size() == seals->size(),
            "{} seals are kept, each once", seals->size());
    }
    fuzz::Require(!contents.isSound, "a file read by its pages is not called sound");
    fuzz::Require(contents.damagedCount >= 0, "no fewer than no values were damaged");
    // The tally may leave rows out, but must not make up a key.
    for (const auto& [key, value] : contents.values) {
        fuzz::Require(keys.contains(key), "the value of {} comes from a row", key);
    }
    return 0;
}
