#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, whatever the locale.
namespace engine {

/// A decimal number, perhaps signed and set in white space. Nothing for any other text, or when `T` cannot hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t start = text.find_first_not_of(kSpace);
    if (start == std::string_view::npos) return std::nullopt;
    text = text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

/// The int nearest to `number`.
constexpr int SaturateToInt(std::int64_t number) {
    return static_cast<int>(
        std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// "-1,234,567".
std::string WithCommas(std::int64_t number);

}  // namespace engine
