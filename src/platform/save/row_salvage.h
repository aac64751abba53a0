#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reading a damaged save file page by page, as the bytes lie, without the database. Rows are found in whatever page
// still holds them, and a row is believed only when its checksum holds.
namespace platform {

/// More than any save holds. A damaged file tells of no more rows than this, and no more are read of it.
inline constexpr std::size_t kMostRows = 100000;

/// A sound file holds one total and one count in its seal. Of a damaged one, no more than so many different totals,
/// and counts, are kept.
inline constexpr std::size_t kMostSeals = 1024;

struct SalvagedRow {
    std::string key;
    std::string encoded;
    std::int64_t checksum;
    std::uint32_t page;  ///< That holds the row, counting from 1.
    bool isStale;        ///< The page is free, lies past the end of the database, or is out of the tree of rows
                         ///< read whole: the row is an old copy.
    bool isLoose;        ///< Found where the page lists no cell, as when its header or its list of cells is damaged.
};

struct Salvage {
    /// Every row whose checksum holds: those in the cells of pages in use first, then those of free pages, then loose
    /// ones of pages whose header or list of cells is damaged. No two share a byte of the file. A key may come more
    /// than once, from a page freed since or from a damaged file, and which copy to believe is the caller's choice.
    std::vector<SalvagedRow> rows;
    std::vector<std::int64_t> sealTotals;  ///< Every record of one integer in the pages of tables, but the counts,
                                           ///< each value once and kMostSeals at most, the first found.
    std::vector<std::int64_t> rowCounts;   ///< The same, of the seal's second row, which counts the rows.
    bool knowsStalePages = false;  ///< The header, whose page size is the one that the pages show, and the list of
                                   ///< free pages could be read.
};

/// Never throws, and takes time and memory in proportion to the size of `fileBytes`, whatever they hold: no two rows
/// share a byte of the file, and past kMostRows no more are kept.
Salvage SalvageRows(std::string_view fileBytes);

}  // namespace platform
