#include "platform/save/row_tally.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "platform/save/value_codec.h"

namespace platform {
namespace {

/// The seal's rows: the sum of the checksums, and the number of rows.
constexpr std::int64_t kCountRow = 2;

/// Beyond so many ways of choosing among doubtful copies, the seal is not asked.
constexpr std::size_t kMostWays = 4096;

}  // namespace

void RowTally::Add(const std::string& key, const std::string& encoded, std::int64_t checksum) {
    const std::int64_t computed = Checksum(key, encoded);
    // However often a damaged file gives a key, its value is kept once, and its damage counted once.
    const bool isSeen = !_seen.insert(key).second;
    if (isSeen && (checksum != computed || _contents.values.contains(key))) return;
    _total += checksum;
    _totalIfSumsDamaged += computed;
    if (checksum == computed) {
        try {
            _contents.values.emplace(key, DecodeValue(key, encoded));
            return;
        } catch (const std::runtime_error&) {
        }
    }
    ++_contents.damagedCount;
}

void RowTally::AddSeal(std::int64_t row, std::int64_t value) {
    std::set<std::int64_t>& values = row == kCountRow ? _counts : _seals;
    if (values.size() < kMostSeals) values.insert(value);
}

void RowTally::TakeIn(const Salvage& salvage) {
    // By key, each in the order found.
    std::vector<const SalvagedRow*> rows;
    for (const SalvagedRow& row : salvage.rows) {
        if (!_seen.contains(row.key) && !row.isStale) rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, std::less{}, [](const SalvagedRow* row) -> std::string_view { return row->key; });
    for (const std::int64_t seal : salvage.sealTotals) AddSeal(1, seal);
    for (const std::int64_t count : salvage.rowCounts) AddSeal(kCountRow, count);

    std::vector<Copies> doubtful;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end =
            std::find_if(first, rows.end(), [&](const SalvagedRow* row) { return row->key != (*first)->key; });
        // Past more copies than the seal is asked to choose among, it is not asked, and the first is kept.
        Copies copies;
        std::unordered_set<std::string_view> values;
        for (auto row = first; row != end && copies.size() <= kMostWays; ++row) {
            if (values.insert((*row)->encoded).second) copies.push_back(*row);
        }
        if (copies.size() == 1) {
            Add(copies[0]->key, copies[0]->encoded, copies[0]->checksum);
        } else {
            doubtful.push_back(std::move(copies));
        }
        first = end;
    }
    const std::vector<std::size_t> chosen = ChooseBySeal(doubtful);
    for (std::size_t i = 0; i < doubtful.size(); ++i) {
        const SalvagedRow& row = *doubtful[i][chosen[i]];
        Add(row.key, row.encoded, row.checksum);
    }
}

std::vector<std::size_t> RowTally::ChooseBySeal(const std::vector<Copies>& doubtful) const {
    std::vector<std::size_t> choice(doubtful.size(), 0);
    std::size_t ways = 1;
    for (const Copies& copies : doubtful) ways = std::min(ways * copies.size(), kMostWays + 1);
    for (std::size_t way = 0; way < ways && ways <= kMostWays; ++way) {
        std::int64_t sum = _total;
        std::size_t rest = way;
        for (std::size_t i = 0; i < doubtful.size(); ++i) {
            choice[i] = rest % doubtful[i].size();
            rest /= doubtful[i].size();
            sum += doubtful[i][choice[i]]->checksum;
        }
        if (_seals.contains(sum)) return choice;
    }
    return std::vector<std::size_t>(doubtful.size(), 0);
}

SaveState RowTally::StateOfRows() const {
    const auto count = static_cast<std::int64_t>(_contents.values.size()) + _contents.damagedCount;
    return {.hasFile = true, .total = _total, .count = count, .isOfRows = true};
}

SaveContents RowTally::Contents(bool isSound) {
    const bool isSealMet = _seals.contains(_total) || _seals.contains(_totalIfSumsDamaged);
    _contents.isSound = isSound;
    if (isSealMet) return std::move(_contents);

    // Rows have gone, or the seal has changed. Where the file still tells how many rows it had, that tells how many
    // have gone. Else, in a sound file no row goes missing unnoticed, so there it is the seal that has changed; a
    // damaged one may have lost rows that nothing tells of but the seal.
    const auto found = static_cast<std::int64_t>(_contents.values.size()) + _contents.damagedCount;
    if (const auto count = _counts.lower_bound(found); count != _counts.end()) {
        _contents.damagedCount += static_cast<int>(std::min<std::int64_t>(*count - found, std::int64_t{kMostRows}));
    } else {
        _contents.isIncomplete = !isSound || _contents.damagedCount > 0;
    }
    _contents.isSealed = !isSound || _contents.damagedCount > 0 || _contents.isIncomplete;
    return std::move(_contents);
}

}  // namespace platform
