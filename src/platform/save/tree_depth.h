#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// Whether every path down the trees of the database at `path` from `roots` (and from page 1) has no more pages than
/// SQLite's cursors read, and the trees hold no more pages than the most a save may take. SQLite's integrity check goes
/// down a tree by calling itself once a level, holding each page on the way, whatever the depth: a file of one long
/// chain of interior pages ends its stack. So this goes first, in a loop of its own that reads each page once. It
/// takes as a page's children everything that SQLite may take for them: the right child and the first four bytes of
/// every cell that its header lists, in the page as the file holds it and in every copy of it in the log beside the
/// file, whichever of them SQLite reads. Throws std::runtime_error when the file cannot be read.
bool IsShallow(const std::filesystem::path& path, std::size_t pageSize, std::uint32_t pageCount,
               const std::vector<std::uint32_t>& roots);

}  // namespace platform
