#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "platform/save/value_codec.h"

/// Flips bit `bit` of the row that holds `key` in a save file, as a failing disk might. The row's bits are those of
/// the key and then of the value.
inline void FlipBitOfRow(const std::filesystem::path& file, std::string_view key, const platform::SaveValue& value,
                         std::size_t bit) {
    std::string bytes = engine::ReadFile(file);
    const std::string row = std::string(key) + platform::EncodeValue(key, value);
    const std::size_t at = bytes.find(row);
    if (at == std::string::npos || bytes.find(row, at + 1) != std::string::npos || bit >= row.size() * 8) {
        throw std::runtime_error("The row is not in the file once");
    }
    bytes[at + bit / 8] = static_cast<char>(bytes[at + bit / 8] ^ 1 << bit % 8);
    std::ofstream(file, std::ios::binary) << bytes;
}
