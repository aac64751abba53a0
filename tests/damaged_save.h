#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "platform/save/value_codec.h"

/// Flips one bit of what `key` holds in a save file, as a failing disk might.
inline void FlipBitOfValue(const std::filesystem::path& file, std::string_view key, const platform::SaveValue& value) {
    std::string bytes = engine::ReadFile(file);
    const std::string encoded = platform::EncodeValue(key, value);
    const std::size_t at = bytes.find(encoded);
    if (at == std::string::npos || bytes.find(encoded, at + 1) != std::string::npos) {
        throw std::runtime_error("The value is not in the file once");
    }
    bytes[at + encoded.size() - 1] ^= 4;
    std::ofstream(file, std::ios::binary) << bytes;
}
