/*
 * Offers byte-wise text helpers that ignore the locale. Split and ReplaceAll both walk a shrinking
 * view and finish with whatever follows the last match.
 */
#include "engine/base/strings.h"

namespace engine {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever. Inserted text is not searched again: "aa" to "a" turns
    // "aaa" into "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::uint32_t StableHash(std::string_view bytes, std::uint32_t hash) {
    // The cast matters where char is signed: bytes above 127 would otherwise be sign-extended and
    // change the hash.
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619;
    return hash;
}

}  // namespace engine
