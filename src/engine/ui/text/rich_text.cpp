/*
 * Turns a string with tags into letters that each carry their own size, colour and weight.
 * ParseRichText cuts the string at angle brackets and hands the pieces to a Parser, whose stacks
 * hold the styles now open; AddText stamps their tops on every letter. PlainText uses the same
 * Parser without looking for tags, and StripTags keeps just the characters.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

constexpr int kLargestSize = 999;

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const char* stop = std::from_chars(text.begin(), text.end(), size).ptr;
    // The number must fill the whole text. The range test is written as a negation so that "nan",
    // which from_chars accepts, fails it too; empty text leaves 0 and fails as well.
    if (stop != text.end() || !(size > 0 && size <= kLargestSize)) return {};
    return size;
}

std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t hex = 0;
    if (std::from_chars(digits.begin(), digits.end(), hex, 16).ptr != digits.end()) return {};
    // The length tells the two forms apart and turns away empty text, which passes the test above.
    if (digits.size() == 6) return Rgb(hex);
    // The last two digits are the alpha: 80 is 128 / 255, about 0.5.
    if (digits.size() == 8) return Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255);
    return {};
}

class Parser {
public:
    explicit Parser(float size) : _sizes{size} {}

    void AddText(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            // Dropping carriage returns makes "\r\n" a single line break.
            if (character != U'\r') letters.push_back({character, _sizes.back(), _colors.back(), _bolds.back()});
        }
    }

    /// False when `tag`, given without its brackets, is none of ours.
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view kSize = "size=";
        constexpr std::string_view kColor = "color=#";
        // A known tag with an unreadable value also gives false, so "<size=big>" appears as
        // written.
        if (tag.starts_with(kSize)) return Open(_sizes, ParseSize(tag.substr(kSize.size())));
        if (tag.starts_with(kColor)) return Open(_colors, ParseColor(tag.substr(kColor.size())));
        if (tag == "b") return Open(_bolds, std::optional(true));
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (tag == "/b") return Close(_bolds);
        if (tag == "br") AddText("\n");
        return tag == "br";
    }

    std::vector<Letter> letters;

private:
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The bottom entry has to stay, because AddText reads back() of each stack unchecked.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    // The first of each is the label's own and is never closed.
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::vector<bool> _bolds{false};
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, float size) {
    Parser parser(size);
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        parser.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);

        const std::size_t close = text.find('>');
        if (close != std::string_view::npos && parser.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket becomes text, and the search goes on right behind it. In "1 < 2
            // <b>x</b>" the first try takes " 2 <b" for a tag and fails, yet "<b>" is still found
            // next.
            parser.AddText("<");
        }
    }
    parser.AddText(text);
    return std::move(parser.letters);
}

std::vector<Letter> PlainText(std::string_view text, float size) {
    Parser parser(size);
    parser.AddText(text);
    return std::move(parser.letters);
}

std::string StripTags(std::string_view text) {
    std::u32string characters;
    // The size is arbitrary, as only the characters are kept; a <br> comes out as a line feed.
    for (const Letter& letter : ParseRichText(text, 1)) characters += letter.character;
    return EncodeUtf8(characters);
}

}  // namespace engine::ui
