#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Changes the ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// FNV-1a: the same on every machine, so it may be stored. Pass one text's hash to go on with another.
std::uint32_t StableHash(std::string_view bytes, std::uint32_t hash = 2166136261);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched with a string_view.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace engine
