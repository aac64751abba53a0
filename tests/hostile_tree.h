#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/files.h"
#include "hostile_save.h"
#include "platform/save/save_file.h"
#include "platform/save/value_codec.h"
#include "temp_folder.h"

/// Save files that SQLite opens, of the game's own tables, made from a real save by rewriting its pages so that
/// walking their trees, or judging what they hold, costs as much as their bytes can make it.
namespace hostile_tree {

enum class Shape {
    SharedChildren,    ///< Levels of interior pages of entries, each listing the pages below it over and over.
    OneCellManyTimes,  ///< The root of entries and two pages below it, whose every cell pointer names the same cell.
    SealManyTimes,     ///< The same in the tree of the seal.
    Loop,              ///< Interior pages of entries that lead round to the root.
    NextPageChain,     ///< Interior pages whose every cell pointer names the next page.
    SealFlood,         ///< Table leaves full of seal-like cells, and a dozen keys each given twice.
    ManyValues,        ///< Sound rows of one key with tens of thousands of different values.
};

inline constexpr Shape kShapes[] = {Shape::SharedChildren, Shape::OneCellManyTimes, Shape::SealManyTimes, Shape::Loop,
                                    Shape::NextPageChain,  Shape::SealFlood,        Shape::ManyValues};

inline const char* NameOf(Shape shape) {
    constexpr const char* kNames[] = {"shared-children", "one-cell-many-times", "seal-many-times", "loop",
                                      "next-page-chain", "seal-flood",          "many-values"};
    return kNames[static_cast<int>(shape)];
}

inline std::optional<Shape> ShapeNamed(std::string_view name) {
    for (const Shape shape : kShapes) {
        if (name == NameOf(shape)) return shape;
    }
    return std::nullopt;
}

/// The page size of the real save, and of every shape unless another is asked for.
inline constexpr std::size_t kPageSize = 4096;

/// The values of the real save that every shape is made from.
inline const std::pair<const char*, platform::SaveValue> kSaved[] = {
    {"coin", 4221},
    {"avatar.penguin.owned", true},
    {"language", std::string("ja")},
    {"volume.music", 0.8f},
    {"player.position", engine::Vec3{12.5f, 0, -3.25f}},
};

struct File {
    std::string bytes;
    std::set<std::string> keys;  ///< Those that are to come back, each once, whatever else is lost.
};

namespace detail {

using hostile_save::Put;
using hostile_save::Record;
using hostile_save::Varint;

enum PageType : char { kIndexInterior = 0x02, kTableInterior = 0x05, kIndexLeaf = 0x0a, kTableLeaf = 0x0d };

/// A page of `type` whose cells lie at its end, and whose cell pointers name them in turn, `pointers` of them or as
/// many as fit.
inline std::string PageOf(std::size_t pageSize, char type, const std::vector<std::string>& cells, std::size_t pointers,
                          std::uint32_t rightChild = 0) {
    const bool isInterior = type == kIndexInterior || type == kTableInterior;
    const std::size_t headerSize = isInterior ? 12 : 8;
    std::string page(pageSize, '\0');
    std::vector<std::size_t> at;
    std::size_t contentAt = pageSize;
    for (const std::string& cell : cells) {
        if (contentAt < headerSize + 2 * (at.size() + 1) + cell.size()) break;
        contentAt -= cell.size();
        page.replace(contentAt, cell.size(), cell);
        at.push_back(contentAt);
    }
    // No more than SQLite lets a page list.
    pointers = std::min({pointers, (contentAt - headerSize) / 2, (pageSize - 8) / 6});
    page[0] = type;
    Put(page, 3, pointers, 2);
    Put(page, 5, contentAt, 2);
    if (isInterior) Put(page, 8, rightChild, 4);
    for (std::size_t index = 0; index < pointers; ++index) Put(page, headerSize + 2 * index, at[index % at.size()], 2);
    return page;
}

inline constexpr std::size_t kAllThatFit = std::size_t{1} << 16;

inline std::string InteriorCell(std::uint32_t child, const std::string& record) {
    std::string cell(4, '\0');
    Put(cell, 0, child, 4);
    return cell + Varint(record.size()) + record;
}

inline std::string LeafCell(const std::string& record) { return Varint(record.size()) + record; }

/// A row of the seal: its number, and one integer of eight bytes.
inline std::string SealCell(std::uint64_t row, std::int64_t value) {
    std::string record("\2\6", 2);
    record += std::string(8, '\0');
    Put(record, 2, static_cast<std::uint64_t>(value), 8);
    return Varint(record.size()) + Varint(row) + record;
}

inline std::string RowRecord(const std::string& key, const platform::SaveValue& value) {
    return Record(key, platform::EncodeValue(key, value));
}

/// The pages of a save written by the game, then given pages of `pageSize` as SQLite does, of one page each for its
/// list of tables, its entries and its seal.
inline std::vector<std::string> RealSave(std::size_t pageSize) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "save.db";
    platform::SaveFile save(file);
    platform::SaveChanges changes;
    for (const auto& [key, value] : kSaved) changes.emplace(key, value);
    save.Write(changes);
    if (pageSize != kPageSize) {
        sqlite3* database = nullptr;
        const std::string sql = fmt::format("PRAGMA page_size = {}; VACUUM", pageSize);
        const bool isDone = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                            sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(database);
        if (!isDone) throw std::logic_error("The real save cannot be given other pages");
    }
    const std::string bytes = engine::ReadFile(file);
    if (bytes.size() != 3 * pageSize) throw std::logic_error("The real save is not of three pages");
    std::vector<std::string> pages{std::string()};
    for (std::size_t at = 0; at < bytes.size(); at += pageSize) pages.push_back(bytes.substr(at, pageSize));
    return pages;
}

}  // namespace detail

/// A file of `shape` of `size` bytes, in whole pages of `pageSize` (a power of two from 512 to 65536) and 80 of them
/// at the least.
inline File Make(Shape shape, std::size_t size, std::size_t pageSize = kPageSize) {
    using namespace detail;
    const std::uint32_t pageCount = std::max<std::uint32_t>(static_cast<std::uint32_t>(size / pageSize), 80);
    std::vector<std::string> pages = RealSave(pageSize);
    const std::string realLeaf = pages[2];
    const std::string realSeal = pages[3];
    pages.resize(pageCount + 1, std::string(pageSize, '\0'));
    File file;
    for (const auto& [key, value] : kSaved) file.keys.insert(key);
    // A real row: what an interior page of entries holds to divide its children.
    const std::string divider = RowRecord(kSaved[0].first, kSaved[0].second);
    const auto oneCellManyTimes = [&](char type, std::uint32_t child, const std::string& cell) {
        return PageOf(pageSize, type, {cell}, kAllThatFit, child);
    };
    // The first table's root, with a child that lies past the file's end and, on its right, the real rows: SQLite
    // fails at once on it, and the page reader finds no whole tree.
    const auto brokenRoot = [&] {
        pages[2] = PageOf(pageSize, kIndexInterior, {InteriorCell(pageCount + 10, divider)}, 1, 4);
        pages[4] = realLeaf;
    };
    switch (shape) {
        case Shape::SharedChildren: {
            // Level 0 is the root; each page of a level lists every page of the next, and those of the last the leaf.
            constexpr std::uint32_t kWidth = 4;
            constexpr std::uint32_t kLevels = 16;
            const auto level = [](std::uint32_t number) {
                std::vector<std::uint32_t> numbers;
                for (std::uint32_t index = 0; index < kWidth; ++index)
                    numbers.push_back(4 + (number - 1) * kWidth + index);
                return number == 0 ? std::vector<std::uint32_t>{2} : numbers;
            };
            const std::uint32_t leaf = 4 + kLevels * kWidth;
            pages[leaf] = realLeaf;
            for (std::uint32_t number = 0; number <= kLevels; ++number) {
                const std::vector<std::uint32_t> below =
                    number < kLevels ? level(number + 1) : std::vector<std::uint32_t>{leaf};
                std::vector<std::string> cells;
                for (std::size_t index = 0; index < pageSize / divider.size(); ++index) {
                    cells.push_back(InteriorCell(below[index % below.size()], divider));
                }
                for (const std::uint32_t page : level(number)) {
                    pages[page] = PageOf(pageSize, kIndexInterior, cells, kAllThatFit, below[0]);
                }
            }
            break;
        }
        case Shape::OneCellManyTimes:
            pages[2] = oneCellManyTimes(kIndexInterior, 4, InteriorCell(4, divider));
            for (const std::uint32_t number : {4, 5}) {
                pages[number] = oneCellManyTimes(kIndexInterior, number + 1, InteriorCell(number + 1, divider));
            }
            pages[6] = realLeaf;
            break;
        case Shape::SealManyTimes: {
            const auto cell = [](std::uint32_t child) {
                std::string bytes(4, '\0');
                Put(bytes, 0, child, 4);
                return bytes + Varint(2);
            };
            for (const std::uint32_t number : {3, 4, 5}) {
                pages[number] = oneCellManyTimes(kTableInterior, number + 1, cell(number + 1));
            }
            pages[6] = realSeal;
            break;
        }
        case Shape::Loop:
            pages[2] = oneCellManyTimes(kIndexInterior, 4, InteriorCell(4, divider));
            pages[4] = PageOf(pageSize, kIndexInterior, {InteriorCell(2, divider)}, kAllThatFit, 5);
            pages[5] = realLeaf;
            break;
        case Shape::NextPageChain: {
            std::vector<std::uint32_t> chain{2};
            for (std::uint32_t number = 4; number < pageCount; ++number) chain.push_back(number);
            for (std::size_t index = 0; index < chain.size(); ++index) {
                const std::uint32_t next = index + 1 < chain.size() ? chain[index + 1] : pageCount;
                pages[chain[index]] = oneCellManyTimes(kIndexInterior, next, InteriorCell(next, divider));
            }
            pages[pageCount] = realLeaf;
            break;
        }
        case Shape::SealFlood: {
            brokenRoot();
            // As many of the keys as the page holds, in small pages fewer.
            std::vector<std::string> cells;
            std::size_t used = 8;
            for (int index = 0; index < 12; ++index) {
                const std::string key = fmt::format("twice.{:02}", index);
                const std::string first = LeafCell(RowRecord(key, 1));
                const std::string second = LeafCell(RowRecord(key, 2));
                if ((used += first.size() + second.size() + 4) > pageSize) break;
                cells.insert(cells.end(), {first, second});
                file.keys.insert(key);
            }
            pages[5] = PageOf(pageSize, kIndexLeaf, cells, cells.size());
            std::int64_t seal = 1;
            for (std::uint32_t number = 6; number <= pageCount; ++number) {
                std::vector<std::string> seals;
                for (std::size_t index = 0; index < pageSize / 12; ++index) seals.push_back(SealCell(1, seal++));
                pages[number] = PageOf(pageSize, kTableLeaf, seals, seals.size());
            }
            break;
        }
        case Shape::ManyValues: {
            brokenRoot();
            const std::string key = "many";
            file.keys.insert(key);
            int value = 0;
            for (std::uint32_t number = 5; number <= pageCount; ++number) {
                std::vector<std::string> cells;
                for (std::size_t index = 0; index < pageSize / 20; ++index) {
                    cells.push_back(LeafCell(RowRecord(key, value++)));
                }
                pages[number] = PageOf(pageSize, kIndexLeaf, cells, cells.size());
            }
            break;
        }
    }
    // The header counts the pages.
    Put(pages[1], 28, pageCount, 4);
    for (std::uint32_t number = 1; number <= pageCount; ++number) file.bytes += pages[number];
    return file;
}

}  // namespace hostile_tree
