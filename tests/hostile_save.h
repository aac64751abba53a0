#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/save/value_codec.h"

/// Save files made to cost the page reader as much as their bytes can: a sound header, then pages that each hold one
/// pattern.
namespace hostile_save {

enum class Pattern {
    NestedCells,       ///< Cells whose values each hold the next cell, all of sound checksums.
    HeaderEveryFew,    ///< What looks like the header of a long record at every fifth or sixth byte.
    OverlappingCells,  ///< As many cells as a page can list, a few bytes apart, each as long as a cell may be.
    TinyRows,          ///< Rows as small as they come, each of its own key and a sound checksum.
    SharedChain,       ///< Half the file one long row, and the other half cells that all begin it.
};

inline std::string Varint(std::uint64_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

inline void Put(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int index = size - 1; index >= 0; --index, value >>= 8) bytes[at + index] = static_cast<char>(value);
}

/// The header of a record of a key, a value and an eight-byte checksum.
inline std::string RecordHeader(std::size_t keySize, std::size_t valueSize) {
    const std::string types = Varint(13 + 2 * keySize) + Varint(12 + 2 * valueSize) + '\6';
    return static_cast<char>(1 + types.size()) + types;
}

inline std::string Record(const std::string& key, const std::string& value) {
    std::string record = RecordHeader(key.size(), value.size()) + key + value + std::string(8, '\0');
    Put(record, record.size() - 8, platform::Checksum(key, value), 8);
    return record;
}

/// The most of a record that lies in a cell of a page with `usable` bytes.
inline std::size_t MostLocal(std::size_t usable) { return (usable - 12) * 64 / 255 - 23; }

/// Of a page of an index: its header, then the offsets of cells.
inline void PutCells(std::string& page, const std::vector<std::size_t>& cells, std::size_t contentAt) {
    page[0] = 0x0a;
    Put(page, 3, cells.size(), 2);
    Put(page, 5, contentAt, 2);
    for (std::size_t index = 0; index < cells.size(); ++index) Put(page, 8 + index * 2, cells[index], 2);
}

/// Of a record too long for its cell, how much lies in the cell when the rest fills its overflow pages.
inline std::size_t LeastLocal(std::size_t usable) { return (usable - 12) * 32 / 255 - 23; }

/// The record of one row that fills the cell and `pageCount` overflow pages.
inline std::string LongRecord(std::size_t pageSize, std::uint32_t pageCount) {
    const std::size_t payloadSize = LeastLocal(pageSize) + pageCount * (pageSize - 4);
    const std::string key = "long";
    std::size_t headerSize = RecordHeader(key.size(), payloadSize).size();
    headerSize = RecordHeader(key.size(), payloadSize - headerSize).size();
    return Record(key, std::string(payloadSize - headerSize - key.size() - 8, 'c'));
}

/// Page `number` of `pageCount` with the pattern. Adds to `rows` the keys of the rows that are to be found in it.
inline std::string Page(Pattern pattern, std::size_t pageSize, std::uint32_t number, std::uint32_t pageCount,
                        const std::string& longRecord, std::set<std::string>& rows) {
    std::string page(pageSize, '\0');
    const std::size_t most = MostLocal(pageSize);
    const std::string prefix = "p" + std::to_string(number) + "n";
    switch (pattern) {
        case Pattern::NestedCells: {
            std::string cell;
            std::string outerKey;
            std::vector<std::size_t> inner;  // Where each cell starts within the outermost.
            for (int level = 0;; ++level) {
                const std::string key = prefix + std::to_string(level);
                const std::string record = Record(key, cell);
                const std::string next = Varint(record.size()) + record;
                if (record.size() > most || 8 + 2 * (inner.size() + 1) + next.size() > pageSize) break;
                for (std::size_t& at : inner) at += next.size() - cell.size() - 8;
                inner.push_back(0);
                cell = next;
                outerKey = key;
            }
            rows.insert(outerKey);
            const std::size_t outerAt = pageSize - cell.size();
            page.replace(outerAt, cell.size(), cell);
            std::vector<std::size_t> cells;
            for (auto at = inner.rbegin(); at != inner.rend(); ++at) cells.push_back(outerAt + *at);
            PutCells(page, cells, outerAt);
            break;
        }
        case Pattern::HeaderEveryFew: {
            const std::string header = RecordHeader(most - RecordHeader(most, 0).size() - 8, 0);
            for (std::size_t at = 8; at + header.size() <= pageSize; at += header.size())
                page.replace(at, header.size(), header);
            break;
        }
        case Pattern::OverlappingCells: {
            const std::size_t keySize = most - RecordHeader(most, 0).size() - 8;
            const std::string start = Varint(most) + RecordHeader(keySize, 0);
            const std::size_t count = (pageSize - 8) / (2 + start.size());
            const std::size_t contentAt = 8 + 2 * count;
            std::vector<std::size_t> cells;
            for (std::size_t index = 0; index < count; ++index) {
                cells.push_back(contentAt + index * start.size());
                page.replace(cells.back(), start.size(), start);
            }
            PutCells(page, cells, contentAt);
            break;
        }
        case Pattern::TinyRows: {
            for (std::size_t at = 8, row = 0;; ++row) {
                const std::string key = prefix + std::to_string(row);
                const std::string record = Record(key, "");
                if (at + record.size() > pageSize) break;
                page.replace(at, record.size(), record);
                rows.insert(key);
                at += record.size();
            }
            break;
        }
        case Pattern::SharedChain: {
            // The row's overflow pages come first, each with the number of the next.
            const std::uint32_t chainPages = pageCount / 2;
            const std::size_t least = LeastLocal(pageSize);
            if (number <= 1 + chainPages) {
                Put(page, 0, number == 1 + chainPages ? 0 : number + 1, 4);
                page.replace(4, pageSize - 4, longRecord, least + (number - 2) * (pageSize - 4), pageSize - 4);
                break;
            }
            std::string cell = Varint(longRecord.size()) + longRecord.substr(0, least) + std::string(4, '\0');
            Put(cell, cell.size() - 4, 2, 4);
            std::vector<std::size_t> cells;
            for (std::size_t index = 1; index <= (pageSize - 8) / (cell.size() + 2); ++index) {
                cells.push_back(pageSize - index * cell.size());
                page.replace(cells.back(), cell.size(), cell);
            }
            PutCells(page, cells, cells.back());
            rows.insert("long");
            break;
        }
    }
    return page;
}

struct File {
    std::string bytes;
    std::set<std::string> rows;  ///< The keys of the rows to be found in it, each once.
};

/// A file of `pageCount` pages: the first holds the header and no table, and each other a pattern.
inline File Make(Pattern pattern, std::size_t pageSize, std::uint32_t pageCount) {
    std::string bytes = std::string("SQLite format 3\0", 16) + std::string(pageSize - 16, '\0');
    Put(bytes, 16, pageSize == 65536 ? 1 : pageSize, 2);
    for (const auto& [at, value] : {std::pair{18, 1}, {19, 1}, {21, 64}, {22, 32}, {23, 32}}) bytes[at] = value;
    for (const auto& [at, value] : {std::pair{24, 1u}, {28, pageCount}, {44, 4u}, {56, 1u}, {92, 1u}}) {
        Put(bytes, at, value, 4);
    }
    bytes[100] = 0x0d;
    Put(bytes, 105, pageSize, 2);
    std::set<std::string> rows;
    const std::string longRecord = pattern == Pattern::SharedChain ? LongRecord(pageSize, pageCount / 2) : "";
    for (std::uint32_t number = 2; number <= pageCount; ++number) {
        bytes += Page(pattern, pageSize, number, pageCount, longRecord, rows);
    }
    return {std::move(bytes), std::move(rows)};
}

}  // namespace hostile_save
