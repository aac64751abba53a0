/*
 * Converts text between UTF-8 bytes and whole characters. Decoding does not stop at bad input: the
 * lead byte becomes U+FFFD and reading goes on with the byte after it.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        if (lead < 0x80) {
            characters += lead;
            continue;
        }

        // The leading one bits give the sequence's length. A stray continuation byte such as 0x81
        // has just one, so more is 0 and the test below refuses it.
        const auto more = static_cast<std::size_t>(std::countl_one(lead) - 1);
        if (more < 1 || more > 3 || more > text.size() || !std::ranges::all_of(text.substr(0, more), IsContinuation)) {
            characters += kReplacement;
            continue;
        }
        // The shift binds before the mask, so two more bytes leave 0x0f: E3 81 82 gives 3, then
        // 0xc1, then 0x3042.
        char32_t character = lead & 0x3f >> more;
        for (const char byte : text.substr(0, more)) character = character << 6 | (byte & 0x3f);
        characters += character;
        text.remove_prefix(more);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // 0x3042 passes the first two tests, so two continuation bytes follow its lead byte.
        int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadBits[more] | character >> 6 * more);
        while (more-- > 0) text += static_cast<char>(0x80 | (character >> 6 * more & 0x3f));
    }
    return text;
}

}  // namespace engine::ui
