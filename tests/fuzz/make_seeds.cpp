// Writes the fuzzing programs' first inputs into the folder given: save files and kept changes made by the game's own
// code, pages crafted to cost the page reader as much as they can, as a hostile file would, and real saves rewritten
// so that their trees cost SQLite and the tally as much. With --shape, writes one file of those trees alone:
//   fuzz-seeds --shape <name> <bytes> <file> [<page size>]
// where the names are those of hostile_tree::Shape: shared-children, one-cell-many-times, seal-many-times, loop,
// next-page-chain, seal-flood and many-values, and the pages take 4096 bytes unless another size is given.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "hostile_tree.h"
#include "platform/save/save_file.h"
#include "platform/save/unsaved_changes.h"
#include "platform/save/value_codec.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveChanges;

constexpr std::size_t kCraftedFileSize = 2 << 20;

void Write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// What a player's save holds after a while: coins and what they bought, quests, places, settings.
SaveChanges Played(int quests) {
    SaveChanges changes{{"coin", std::int64_t{4221}},
                        {"coinSpent", std::int64_t{100}},
                        {"avatar.penguin.owned", true},
                        {"language", std::string("ja")},
                        {"player.position", engine::Vec3{12.5f, 0, -3.25f}},
                        {"volume.music", 0.8f},
                        {"atm.depositedAt", std::string("2026-12-30T09:00:00")}};
    for (int quest = 1; quest <= quests; ++quest) changes[fmt::format("quest.{:03}.cleared", quest)] = true;
    return changes;
}

/// The bytes of a save file written by the game in `writes`, each a set of changes.
std::string SaveOf(const fs::path& folder, const std::vector<SaveChanges>& writes) {
    const fs::path file = folder / "save.db";
    fs::remove(file);
    platform::SaveFile save(file);
    for (const SaveChanges& changes : writes) save.Write(changes);
    return engine::ReadFile(file);
}

/// The bytes of a file of kept changes, as the game keeps them for a save in the working folder.
std::string KeptOf(const fs::path& folder, const SaveChanges& changes) {
    const fs::path working = fs::current_path();
    fs::current_path(folder);
    platform::UnsavedChanges(fs::path(".") / "save.db", {"."}).Keep(changes, {});
    std::string bytes = engine::ReadFile("save.db.unsaved");
    fs::remove("save.db.unsaved");
    fs::current_path(working);
    return bytes;
}

void PutBig(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int index = 0; index < size; ++index) bytes[at + index] = static_cast<char>(value >> 8 * (size - 1 - index));
}

std::string Varint(std::uint64_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7f));
    for (value >>= 7; value; value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

/// The most of a record that lies in its cell, in a page of `pageSize`.
std::size_t MostLocal(std::size_t pageSize) { return (pageSize - 12) * 64 / 255 - 23; }

/// A record of a key, a value and its checksum, as the entries' rows are.
std::string Record(std::string_view key, std::string_view value) {
    constexpr int kEightBytes = 6;
    std::string header = Varint(13 + 2 * key.size()) + Varint(12 + 2 * value.size()) + Varint(kEightBytes);
    std::string record = Varint(header.size() + 1) + header + std::string(key) + std::string(value);
    record.resize(record.size() + 8);
    PutBig(record, record.size() - 8, platform::Checksum(key, value), 8);
    return record;
}

/// A page of an index with cells at `cells`, its first bytes given by `content` at the end of the page.
std::string IndexPage(std::size_t pageSize, const std::vector<std::size_t>& cells, std::string_view content) {
    constexpr char kIndexLeaf = 0x0a;
    std::string page(pageSize, '\0');
    page[0] = kIndexLeaf;
    PutBig(page, 3, cells.size(), 2);
    PutBig(page, 5, pageSize - content.size(), 2);
    for (std::size_t index = 0; index < cells.size(); ++index) PutBig(page, 8 + 2 * index, cells[index], 2);
    page.replace(pageSize - content.size(), content.size(), content);
    return page;
}

/// Cells nested inside each other's values, every one of them a row whose checksum holds: each row read copies all
/// those inside it.
std::string NestedCells(std::size_t pageSize) {
    std::string content;
    std::vector<std::size_t> cells;
    while (true) {
        std::string cell;
        std::vector<std::size_t> nested;  // From the start of the cell.
        for (std::string record; (record = Record("k", cell)).size() <= MostLocal(pageSize);) {
            const std::string size = Varint(record.size());
            const std::size_t valueAt = size.size() + record.size() - cell.size() - 8;
            for (std::size_t& at : nested) at += valueAt;
            nested.push_back(0);
            cell = size + record;
        }
        if (8 + 2 * (cells.size() + nested.size()) + content.size() + cell.size() > pageSize) break;
        content.insert(0, cell);
        for (std::size_t& at : cells) at -= cell.size();
        for (const std::size_t at : nested) cells.push_back(pageSize - content.size() + at);
    }
    return IndexPage(pageSize, cells, content);
}

/// The header of a record of a key of three bytes and a value of `valueSize`, with no bytes for its checksum.
std::string LongRecordHeader(std::size_t valueSize) {
    constexpr int kZero = 8;
    const std::string types = Varint(13 + 2 * 3) + Varint(12 + 2 * valueSize) + Varint(kZero);
    return Varint(1 + types.size()) + types;
}

/// Five bytes, over and over, that each look like the header of a record of a long value.
std::string HeadersEveryFiveBytes(std::size_t pageSize) {
    constexpr std::size_t kMostInTwoBytes = ((1 << 14) - 1 - 12) / 2;
    const std::string pattern = LongRecordHeader(std::min(MostLocal(pageSize) - 5 - 3, kMostInTwoBytes));
    std::string page;
    while (page.size() < pageSize) page += pattern;
    page.resize(pageSize);
    return page;
}

/// As many cells as fit, each starting a few bytes after the one before and reaching far past it.
std::string OverlappingCells(std::size_t pageSize) {
    const std::size_t valueSize = MostLocal(pageSize) - 6 - 3;
    const std::string header = LongRecordHeader(valueSize);
    const std::string cell = Varint(header.size() + 3 + valueSize) + header;
    const std::size_t count = (pageSize - 8 - cell.size() - 3 - valueSize) / (2 + cell.size());
    std::string content;
    while (content.size() < pageSize - 8 - 2 * count) content += cell;
    content.resize(pageSize - 8 - 2 * count);
    std::vector<std::size_t> cells;
    for (std::size_t index = 0; index < count; ++index) cells.push_back(8 + 2 * count + index * cell.size());
    return IndexPage(pageSize, cells, content);
}

/// A file of `page` over and over after a header page that gives the page size and the number of pages.
std::string FileOfPages(std::size_t pageSize, const std::string& page) {
    const std::size_t count = kCraftedFileSize / pageSize;
    std::string file(pageSize, '\0');
    file.replace(0, 16, std::string("SQLite format 3\0", 16));
    PutBig(file, 16, pageSize == 65536 ? 1 : pageSize, 2);
    file[18] = file[19] = 1;
    file[21] = 64;
    file[22] = file[23] = 32;
    PutBig(file, 24, 1, 4);
    PutBig(file, 28, count, 4);
    PutBig(file, 92, 1, 4);
    constexpr char kTableLeaf = 0x0d;
    file[100] = kTableLeaf;
    for (std::size_t number = 2; number <= count; ++number) file += page;
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::string_view(argv[1]) == "--shape") {
        const std::optional<hostile_tree::Shape> shape = hostile_tree::ShapeNamed(argv[2]);
        if (!shape) {
            std::cerr << "No shape is called " << argv[2] << "\n";
            return 2;
        }
        const std::size_t pageSize = argc == 6 ? std::stoull(argv[5]) : hostile_tree::kPageSize;
        Write(argv[4], hostile_tree::Make(*shape, std::stoull(argv[3]), pageSize).bytes);
        return 0;
    }
    if (argc != 2) {
        std::cerr << "Usage: fuzz-seeds <folder>, or fuzz-seeds --shape <name> <bytes> <file> [<page size>]\n";
        return 2;
    }
    const fs::path seeds = argv[1];
    const TempFolder scratchFolder;
    const fs::path& scratch = scratchFolder.Path();

    // Saves of every shape that play gives: new, grown over many writes, with deletes that free pages, and with
    // values too long for their cells.
    SaveChanges forgotten;
    for (int quest = 100; quest <= 300; ++quest) forgotten[fmt::format("quest.{:03}.cleared", quest)] = std::nullopt;
    const SaveChanges longValues{{"profile.name", std::string(3000, 'n')}, {"photo.caption", std::string(9000, 'c')}};
    const std::vector<std::pair<std::string, std::string>> saves{
        {"new", SaveOf(scratch, {{}})},
        {"played", SaveOf(scratch, {Played(20)})},
        {"grown", SaveOf(scratch, {Played(100), Played(300), {{"coin", std::int64_t{4121}}}})},
        {"deleted", SaveOf(scratch, {Played(300), forgotten})},
        {"long-values", SaveOf(scratch, {Played(10), longValues})},
    };
    for (const auto& [name, bytes] : saves) {
        Write(seeds / "page" / name, bytes);
        Write(seeds / "save" / name, bytes);
    }

    SaveChanges many;
    for (int index = 0; index < 3000; ++index) many[fmt::format("quest.{:04}.progress", index)] = index;
    const std::vector<std::pair<std::string, SaveChanges>> kept{
        {"purchase", {{"coin", std::int64_t{4121}}, {"coinSpent", std::int64_t{100}}, {"avatar.penguin.owned", true}}},
        {"played", Played(30)},
        {"forgotten", forgotten},
        {"long-values", longValues},
        {"many", many},
    };
    for (const auto& [name, changes] : kept) Write(seeds / "kept" / name, KeptOf(scratch, changes));

    for (const std::size_t pageSize : {4096, 65536}) {
        const std::vector<std::pair<std::string, std::function<std::string(std::size_t)>>> crafted{
            {"nested-cells", NestedCells},
            {"headers-every-five-bytes", HeadersEveryFiveBytes},
            {"overlapping-cells", OverlappingCells},
        };
        for (const auto& [name, page] : crafted) {
            const std::string file = FileOfPages(pageSize, page(pageSize));
            const std::string fileName = fmt::format("{}-{}k", name, pageSize / 1024);
            Write(seeds / "page" / fileName, file);
            Write(seeds / "save" / fileName, file);
        }
    }
    for (const hostile_tree::Shape shape : hostile_tree::kShapes) {
        const std::string file = hostile_tree::Make(shape, kCraftedFileSize).bytes;
        Write(seeds / "page" / hostile_tree::NameOf(shape), file);
        Write(seeds / "save" / hostile_tree::NameOf(shape), file);
    }
    // The chain in the smallest pages, the deepest tree that a file of its size can hold.
    const std::string deepest = hostile_tree::Make(hostile_tree::Shape::NextPageChain, kCraftedFileSize, 512).bytes;
    Write(seeds / "page" / "next-page-chain-512", deepest);
    Write(seeds / "save" / "next-page-chain-512", deepest);
    return 0;
}
