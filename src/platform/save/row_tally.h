#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/save/row_salvage.h"
#include "platform/save/save_file.h"

namespace platform {

/// Adds up the rows of a save file as they are read, and judges what of it can be trusted. The seal holds the sum of
/// the checksums as written, and the number of rows.
class RowTally {
public:
    /// A value that has changed since it was written, or that this game cannot read, is one damaged value. A row given
    /// twice, as a damaged file may, counts once.
    void Add(const std::string& key, const std::string& encoded, std::int64_t checksum);

    /// A row of the seal, by its number. Of each, kMostSeals different values at most are kept, the first given.
    void AddSeal(std::int64_t row, std::int64_t value);

    /// Of a damaged file, the rows that its pages still hold and the database could not give. A copy in a page that
    /// is no longer used is an old one, and is left out where the file tells which pages those are. Where a key is
    /// found with more than one value, the seal tells which, if it can. Takes time in proportion to the rows, and to
    /// their logarithm.
    void TakeIn(const Salvage& salvage);

    /// The seal that the rows read so far would meet, for a file whose own seal is lost.
    SaveState StateOfRows() const;

    /// What was read; `isSound` when the file's structure is.
    SaveContents Contents(bool isSound);

private:
    using Copies = std::vector<const SalvagedRow*>;

    /// For each key, the copy whose sum with the rest meets a seal; the first copy, from a page in use where that is
    /// known, where none or too many ways do.
    std::vector<std::size_t> ChooseBySeal(const std::vector<Copies>& doubtful) const;

    SaveContents _contents;
    std::set<std::string, std::less<>> _seen;
    std::set<std::int64_t> _seals;   ///< The totals that the file says it holds.
    std::set<std::int64_t> _counts;  ///< And how many rows.

    // A damaged row may have lost its value or its checksum, and the seal matches one sum or the other when no row has
    // gone besides.
    std::int64_t _total = 0;
    std::int64_t _totalIfSumsDamaged = 0;
};

}  // namespace platform
