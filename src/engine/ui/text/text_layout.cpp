/*
 * Breaks letters into lines, finds the scale at which they fit a box and places each visible one.
 * A LineBreaker measures the letters once at full size; LargestScale then calls Break for one
 * scale after another, and LayOutText breaks once more at the chosen scale. Widths and sizes in
 * Line and Paragraph are therefore unscaled and are multiplied by the scale only when compared
 * with the box or placed.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/line_breaks.h"

namespace engine::ui {
namespace {

constexpr float kLineHeightEm = 1.22f;
constexpr float kBaselineEm = 0.98f;  ///< Below the top of the line: this centres capitals and kanji in it.
// Above this scale, text that has to split a word counts as not fitting.
constexpr float kSmallestWholeWordScale = 0.55f;
constexpr float kShortestPhraseLine = 0.55f;  ///< How full a line must be to end early, with a phrase.
constexpr int kShrinkSteps = 8;
// Lets a line whose width equals the room pass despite rounding.
constexpr float kRoundingUnits = 0.01f;

// Letters from `begin` up to but not including `end`, with a closing line feed counted in.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float letterSize = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

/// Breaks and measures at full size. Shrinking the text is the same as growing the box.
class LineBreaker {
public:
    LineBreaker(const std::vector<Letter>& letters, const TextBox& box, Fonts& fonts) : _letters(letters), _box(box) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Letter& letter = letters[i];
            if (letter.character < U' ') {
                // Keeps one entry for each letter, so both lists share their indices.
                _advances.push_back(0);
                continue;
            }
            float advance = fonts.Advance(letter.character);
            // Letters of different sizes do not kern.
            if (i + 1 < letters.size() && letters[i + 1].size == letter.size && letters[i + 1].character >= U' ') {
                advance += fonts.Kerning(letter.character, letters[i + 1].character);
            }
            _advances.push_back(advance * letter.size);
        }
    }

    float Advance(std::size_t index) const { return _advances[index]; }

    Paragraph Break(float scale) const {
        Paragraph paragraph;
        std::size_t begin = 0;
        // Runs at least once, so empty text still has one line with a height.
        do {
            // At scale 0.5 a box 100 wide offers 200 units of room. FindEnd returns an index past
            // `begin` while letters remain, which is what ends this loop.
            const Line line = Measure(begin, FindEnd(begin, _box.size.x / scale, paragraph.splitsWord));
            paragraph.lines.push_back(line);
            paragraph.size = {std::max(paragraph.size.x, line.width),
                              paragraph.size.y + line.letterSize * kLineHeightEm};
            begin = line.end;
        } while (begin < _letters.size());
        return paragraph;
    }

    // Halves the interval between a scale that fits and one that does not, which after eight steps
    // is 1/256 wide.
    float LargestScale() const {
        if (Fits(1)) return 1;
        float fitting = 0;
        float tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float scale = (fitting + tooLarge) / 2;
            (Fits(scale) ? fitting : tooLarge) = scale;
        }
        // If nothing fitted, the smallest scale tried is used, as 0 would make Break divide by
        // zero.
        return fitting > 0 ? fitting : tooLarge;
    }

private:
    bool Fits(float scale) const {
        const Paragraph paragraph = Break(scale);
        const Vec2 excess = paragraph.size * scale - _box.size;
        // Text shrinks to keep its words whole, but only down to 0.55; from there on a split word
        // is accepted.
        return std::max(excess.x, excess.y) <= kRoundingUnits &&
               (!paragraph.splitsWord || scale <= kSmallestWholeWordScale);
    }

    std::size_t FindEnd(std::size_t begin, float room, bool& splitsWord) const {
        std::size_t lastBreak = begin;
        std::size_t lastPhraseEnd = begin;
        std::size_t lastSeam = begin;
        float width = 0;
        for (std::size_t i = begin; i < _letters.size(); ++i) {
            const char32_t character = _letters[i].character;
            if (character == U'\n') return i + 1;
            if (i > begin && CanBreakBetween(_letters[i - 1].character, character)) {
                lastBreak = i;
                // `width` covers the letters before this one: with room for 200, a phrase may end
                // the line from 110 units on.
                if (width >= room * kShortestPhraseLine && IsPhraseEnd(_letters[i - 1].character, character)) {
                    lastPhraseEnd = i;
                }
            }
            if (i > begin && IsWordSeam(_letters[i - 1].character, character)) lastSeam = i;

            width += _advances[i];
            // Spaces may hang over the edge. The first letter is taken even when it is too wide,
            // or the line would stay empty and Break would never finish.
            if (!_box.wraps || width <= room + kRoundingUnits || i == begin || IsSpace(character)) continue;
            // In order of preference: the end of a phrase, an ordinary break, a seam between
            // joined words, and last the middle of a word.
            if (lastPhraseEnd > begin) return lastPhraseEnd;
            if (lastBreak == begin) lastBreak = lastSeam;
            splitsWord |= lastBreak == begin;
            return lastBreak > begin ? lastBreak : i;
        }
        return _letters.size();
    }

    /// The line feed's own size counts only on a line that holds nothing else.
    Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        float pen = 0;
        for (std::size_t i = begin; i < end && _letters[i].character != U'\n'; ++i) {
            pen += _advances[i];
            // Trailing spaces are left out of the width, so they do not push centred or
            // right-aligned text aside.
            if (!IsSpace(_letters[i].character)) line.width = pen;
            line.letterSize = std::max(line.letterSize, _letters[i].size);
        }
        if (line.letterSize == 0) line.letterSize = begin < end ? _letters[begin].size : _box.fontSize;
        return line;
    }

    // Both are borrowed and must outlive the breaker.
    const std::vector<Letter>& _letters;
    const TextBox& _box;
    std::vector<float> _advances;
};

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextBox& box, Fonts& fonts) {
    const LineBreaker breaker(letters, box, fonts);
    const float scale = box.shrinks ? breaker.LargestScale() : 1;
    const Paragraph paragraph = breaker.Break(scale);

    TextLayout layout{.size = paragraph.size * scale};
    // y points up, so `top` is the upper edge of the first line. For text 40 high in a box of 100,
    // alignment 0.5 gives 40 + 60 * 0.5 = 70, and 1 gives 100.
    float top = layout.size.y + (box.size.y - layout.size.y) * box.alignment.y;
    for (const Line& line : paragraph.lines) {
        const float em = line.letterSize * scale;
        Vec2 pen((box.size.x - line.width * scale) * box.alignment.x, top - em * kBaselineEm);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Spaces and control characters yield no letter, but the pen still moves past them.
            if (letters[i].character > U' ' && !IsSpace(letters[i].character)) {
                layout.letters.push_back({letters[i], pen});
                layout.letters.back().letter.size *= scale;
            }
            pen.x += breaker.Advance(i) * scale;
        }
        // Each line overwrites this, so what remains is the point after the last letter, halfway
        // up its line.
        layout.end = {pen.x, top - em * kLineHeightEm / 2};
        layout.endHeight = em;
        top -= em * kLineHeightEm;
    }
    // Break adds no line after a final line feed, so the end is moved one line down here, to where
    // the next letter would start. The layout's size does not include that line.
    if (!letters.empty() && letters.back().character == U'\n') {
        layout.end = {box.size.x * box.alignment.x, layout.end.y - layout.endHeight * kLineHeightEm};
    }
    return layout;
}

}  // namespace engine::ui
