/*
 * Reads pair kerning straight from the bytes of a GPOS table. The constructor follows the feature
 * list to the kerning lookups and keeps the offsets of their pair subtables; Between searches
 * those for two glyph indices and adds up what the lookups give. Both go through a Reader over the
 * stored bytes, so the offsets hold only as long as the table stays unchanged.
 */
#include "engine/ui/text/kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine::ui {
namespace {

constexpr std::uint32_t kKernFeature = 0x6b65726e;  // "kern"
constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kXAdvance = 0x4;
// The fields stored ahead of the advance in a value record, when their bits are set.
constexpr unsigned kPlacementsBeforeAdvance = 0x3;
// Each of these bits that is set stands for one two-byte field in a value record.
constexpr unsigned kValueFields = 0xff;

/// Big-endian numbers at byte offsets. What lies past the end reads as 0, so a damaged table finds no pairs.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& table) : _table(table) {}

    unsigned U16(std::size_t at) const { return at + 2 <= _table.size() ? _table[at] << 8 | _table[at + 1] : 0; }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }

    /// The index of `glyph` in a coverage table.
    std::optional<unsigned> CoverageIndex(std::size_t at, unsigned glyph) const {
        // Format 1 is a sorted list of glyphs, where the position is the index. Format 2 is a list
        // of ranges, each with the index of its first glyph.
        const unsigned count = U16(at + 2);
        if (U16(at) == 1) {
            // Halving relies on the list being sorted by glyph.
            unsigned low = 0, high = count;
            while (low < high) {
                const unsigned middle = (low + high) / 2;
                const unsigned found = U16(at + 4 + 2 * middle);
                if (found == glyph) return middle;
                (found < glyph ? low = middle + 1 : high = middle);
            }
        } else if (U16(at) == 2) {
            for (unsigned i = 0; i < count; ++i) {
                const std::size_t range = at + 4 + 6 * i;
                // In a range from 10 to 20 that starts at index 5, glyph 12 has index 5 + 12 - 10
                // = 7.
                if (U16(range) <= glyph && glyph <= U16(range + 2)) return U16(range + 4) + glyph - U16(range);
            }
        }
        return std::nullopt;
    }

    /// The class of `glyph` in a class definition table; 0 for a glyph it leaves out.
    unsigned ClassOf(std::size_t at, unsigned glyph) const {
        if (U16(at) == 1) {
            const unsigned first = U16(at + 2);
            // Testing `glyph >= first` beforehand keeps the unsigned subtraction from wrapping
            // round.
            return glyph >= first && glyph - first < U16(at + 4) ? U16(at + 6 + 2 * (glyph - first)) : 0;
        }
        if (U16(at) == 2) {
            for (unsigned i = 0, count = U16(at + 2); i < count; ++i) {
                const std::size_t range = at + 4 + 6 * i;
                if (U16(range) <= glyph && glyph <= U16(range + 2)) return U16(range + 4);
            }
        }
        return 0;
    }

    /// The advance of the first glyph in a value record, in font units.
    int XAdvance(std::size_t at, unsigned format) const {
        if ((format & kXAdvance) == 0) return 0;
        // Skips two bytes for each placement present: format 0x5 has one, so its advance is at
        // byte 2. The cast restores the sign, so 0xFFCE reads as -50 and pulls the letters
        // together.
        return static_cast<std::int16_t>(U16(at + 2 * std::popcount(format & kPlacementsBeforeAdvance)));
    }

    /// The adjustment that a pair subtable gives the pair, when it has the pair.
    std::optional<int> PairAdjustment(std::size_t at, unsigned left, unsigned right) const {
        // Coverage lists left glyphs only; the right one is looked up below, by glyph or by class.
        const std::optional<unsigned> index = CoverageIndex(at + U16(at + 2), left);
        if (!index) return std::nullopt;
        const unsigned format1 = U16(at + 4);
        const unsigned format2 = U16(at + 6);
        // The right glyph's record counts towards the stride although its values are not used.
        // Formats 0x4 and 0 give 2 bytes, 0x4 and 0x4 give 4.
        const std::size_t recordSize =
            2 * (std::popcount(format1 & kValueFields) + std::popcount(format2 & kValueFields));

        if (U16(at) == 1) {
            if (*index >= U16(at + 8)) return std::nullopt;
            // Format 1 keeps a set of records for each left glyph, each a right glyph followed by
            // its values.
            const std::size_t set = at + U16(at + 10 + 2 * *index);
            for (unsigned i = 0, count = U16(set); i < count; ++i) {
                const std::size_t record = set + 2 + i * (2 + recordSize);
                if (U16(record) == right) return XAdvance(record + 2, format1);
            }
        } else if (U16(at) == 2) {
            const unsigned leftClass = ClassOf(at + U16(at + 8), left);
            const unsigned rightClass = ClassOf(at + U16(at + 10), right);
            const unsigned rightClasses = U16(at + 14);
            if (leftClass >= U16(at + 12) || rightClass >= rightClasses) return std::nullopt;
            // Format 2 is a grid with a row for each left class. With 3 right classes, left class
            // 2 and right class 1 are record 2 * 3 + 1 = 7. A 0 found here is still an answer and
            // ends the search of this lookup, unlike std::nullopt.
            return XAdvance(at + 16 + (leftClass * rightClasses + rightClass) * recordSize, format1);
        }
        return std::nullopt;
    }

private:
    // Borrowed, so a Reader must not outlive the table; the constructor and Between each make
    // their own.
    const std::vector<std::uint8_t>& _table;
};

}  // namespace

Kerning::Kerning(std::vector<std::uint8_t> table) : _table(std::move(table)) {
    // Reads the member, as the parameter has been moved from.
    const Reader read(_table);
    // Leaves _lookups empty, so Between gives 0 for any pair.
    if (read.U16(0) != 1) return;
    const std::size_t features = read.U16(6);
    const std::size_t lookups = read.U16(8);

    std::vector<unsigned> indices;
    for (unsigned i = 0, count = read.U16(features); i < count; ++i) {
        if (read.U32(features + 2 + 6 * i) != kKernFeature) continue;
        const std::size_t feature = features + read.U16(features + 6 + 6 * i);
        for (unsigned j = 0, lookupCount = read.U16(feature + 2); j < lookupCount; ++j) {
            indices.push_back(read.U16(feature + 4 + 2 * j));
        }
    }
    // Several kerning features, such as those of different scripts, may name the same lookup.
    // Without this, its adjustment would be added more than once. Sorting also puts the lookups in
    // the table's order.
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    for (const unsigned index : indices) {
        if (index >= read.U16(lookups)) continue;
        const std::size_t lookup = lookups + read.U16(lookups + 2 + 2 * index);
        const unsigned type = read.U16(lookup);
        std::vector<std::size_t>& subtables = _lookups.emplace_back();
        for (unsigned i = 0, count = read.U16(lookup + 4); i < count; ++i) {
            std::size_t subtable = lookup + read.U16(lookup + 6 + 2 * i);
            // An extension subtable only points to the real one, by a 32-bit offset from its own
            // start, which reaches further than the usual 16 bits.
            if (type == kExtensionLookup && read.U16(subtable + 2) == kPairLookup) {
                subtable += read.U32(subtable + 4);
            } else if (type != kPairLookup) {
                // A lookup of another type stays as an empty list, which adds nothing in Between.
                continue;
            }
            subtables.push_back(subtable);
        }
    }
}

int Kerning::Between(unsigned left, unsigned right) const {
    const Reader read(_table);
    int adjustment = 0;
    for (const std::vector<std::size_t>& subtables : _lookups) {
        for (const std::size_t subtable : subtables) {
            if (const std::optional<int> found = read.PairAdjustment(subtable, left, right)) {
                adjustment += *found;
                // Within a lookup the first subtable that has the pair decides; further lookups
                // still add theirs.
                break;
            }
        }
    }
    return adjustment;
}

}  // namespace engine::ui
