/*
 * Encodes and decodes percent escapes and form fields, and checks whether text is a web address.
 * The form functions build on the percent ones: a space is written as "%20", but "+" is read as a
 * space too. Decoding refuses nothing: broken escapes stay as they are, and fields without "=" are
 * skipped.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace platform {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Plus signs are replaced before decoding, so that an escaped "%2B" still comes out as "+".
std::string DecodeFormPart(std::string_view text) { return PercentDecode(engine::ReplaceAll(text, "+", " ")); }

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9"; the cast keeps such bytes from
        // counting as negative.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be present and hexadecimal: "%41" gives "A", while "%4G" and a trailing
        // "%4" stay as text.
        const bool isEscape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string_view field : engine::Split(text, '&')) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) continue;
        // Only the first "=" divides, so "a=b=c" gives "a" and "b=c".
        fields.emplace_back(DecodeFormPart(field.substr(0, equals)), DecodeFormPart(field.substr(equals + 1)));
    }
    return fields;
}

bool IsWebAddress(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string lower = engine::ToLower(text);
    return std::ranges::any_of(std::initializer_list<std::string_view>{"http://", "https://"}, [&](auto scheme) {
        return lower.starts_with(scheme) && lower.size() > scheme.size() && lower[scheme.size()] != '/';
    });
}

}  // namespace platform
