#pragma once

#include <cstdint>
#include <vector>

namespace engine::ui {

/// The pairs of letters that sit closer or further apart, as a font's glyph positioning table ("GPOS") lists them
/// under its kerning feature. A table it cannot read holds no pairs.
class Kerning {
public:
    Kerning() = default;
    explicit Kerning(std::vector<std::uint8_t> table);

    /// How much further the pen moves after `left` when `right` follows, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    std::vector<std::uint8_t> _table;
    std::vector<std::vector<std::size_t>> _lookups;  ///< The offsets of each pair lookup's subtables, in order.
};

}  // namespace engine::ui
