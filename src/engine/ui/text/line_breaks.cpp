/*
 * Judges a place for a line break from the two characters around it. CanBreakBetween tests what
 * forbids a break before what allows one, so the order of its lines matters. IsPhraseEnd and
 * IsWordSeam do not check whether a break is allowed.
 */
#include "engine/ui/text/line_breaks.h"

#include <string_view>

namespace engine::ui {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；！？）」』】〕〉》］｝”’…‥ー〜～々ゝゞヽヾ％♪♡"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛“‘※([{";
constexpr std::u32string_view kPhraseEnds = U"、。！？…　を";

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

// One threshold takes in kana, kanji and full-width forms.
bool IsWide(char32_t character) { return character >= 0x2e80; }

bool IsHiragana(char32_t character) { return character >= U'ぁ' && character <= U'ん'; }

bool IsKatakana(char32_t character) { return (character >= U'ァ' && character <= U'ヶ') || character == U'ー'; }

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

bool IsSpace(char32_t character) { return IsAmong(character, U" \t　"); }

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break before a space, so a run of spaces stays at the end of its line.
    if (IsSpace(after) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
    if (IsDigit(before)) return false;  // A number stays with its counter, as in 100枚.
    if (IsKatakana(before) && IsKatakana(after)) return false;
    // "re-do" may break after its hyphen, "3-4" may not.
    return IsSpace(before) || IsWide(before) || IsWide(after) || (before == U'-' && !IsDigit(after));
}

bool IsPhraseEnd(char32_t before, char32_t after) {
    // In 食べた人 the phrase ends between た and 人, where hiragana gives way to kanji.
    return !IsWide(before) || IsAmong(before, kPhraseEnds) || (IsHiragana(before) && !IsHiragana(after));
}

bool IsWordSeam(char32_t before, char32_t after) {
    return before >= U'a' && before <= U'z' && after >= U'A' && after <= U'Z';
}

}  // namespace engine::ui
