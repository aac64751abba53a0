#pragma once

#include <vector>

#include "engine/ui/text/rich_text.h"

namespace engine::ui {

class Fonts;

struct TextBox {
    Vec2 size;
    Vec2 alignment;
    float fontSize;  ///< Gives a text without letters its height.
    bool wraps = true;
    bool shrinks = true;
};

struct PlacedLetter {
    Letter letter;  ///< With its size after shrinking.
    Vec2 pen;       ///< On the baseline.
};

/// Positions are from the bottom left of the box.
struct TextLayout {
    std::vector<PlacedLetter> letters;  ///< Without the spaces.
    Vec2 size{0};
    Vec2 end{0};  ///< The middle of the last line's right end.
    float endHeight = 0;
};

/// A text that shrinks takes the largest size at which it fits, and splits a word only when that would be too small.
TextLayout LayOutText(const std::vector<Letter>& letters, const TextBox& box, Fonts& fonts);

}  // namespace engine::ui
