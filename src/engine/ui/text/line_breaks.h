#pragma once

namespace engine::ui {

/// Takes no room at the end of a line.
bool IsSpace(char32_t character);

/// Whether a line may end between the two. Latin text breaks after spaces and hyphens. Japanese breaks anywhere, except
/// before closing marks, small kana and the long vowel, after opening brackets, and inside a word in katakana.
bool CanBreakBetween(char32_t before, char32_t after);

/// Whether a break between the two also reads well: in Japanese, after a mark or the kana that close a phrase.
bool IsPhraseEnd(char32_t before, char32_t after);

/// Where words have been run together, as in "MainGate": the next best place for a break.
bool IsWordSeam(char32_t before, char32_t after);

}  // namespace engine::ui
