#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reading a damaged save file page by page, as the bytes lie, without the database. Rows are found in whatever page
// still holds them, and a row is believed only when its checksum holds.
namespace platform {

struct SalvagedRow {
    std::string key;
    std::string encoded;
    std::int64_t checksum;
    std::uint32_t page;  ///< That holds the row, counting from 1.
    bool isStale;        ///< The page is free, or lies past the end of the database: the row is an old copy.
    bool isLoose;        ///< Found where the page lists no cell, as when its header or its list of cells is damaged.
};

struct Salvage {
    /// Every row whose checksum holds: those in the cells of pages in use first, then those of free pages, then loose
    /// ones. A key may come more than once, from a page freed since or from a damaged file, and which copy to believe
    /// is the caller's choice.
    std::vector<SalvagedRow> rows;
    std::vector<std::int64_t> sealTotals;  ///< Every record of one integer in the pages of tables, but the counts.
    std::vector<std::int64_t> rowCounts;   ///< The same, of the seal's second row, which counts the rows.
    bool knowsStalePages = false;  ///< The header and the list of free pages could be read; else isStale is false.
};

/// Never throws, and takes time and memory in proportion to the size of `fileBytes`, whatever they hold.
Salvage SalvageRows(std::string_view fileBytes);

}  // namespace platform
