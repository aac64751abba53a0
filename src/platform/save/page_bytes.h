#pragma once

#include <cstdint>
#include <string_view>

// The numbers in a database file's pages, which are big-endian.
namespace platform {

inline std::uint32_t Big16(std::string_view bytes, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

inline std::uint32_t Big32(std::string_view bytes, std::size_t at) {
    return Big16(bytes, at) << 16 | Big16(bytes, at + 2);
}

}  // namespace platform
