#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine::ui {

struct Letter {
    char32_t character;
    float size;
    std::optional<Color> color;  ///< None for the label's own.
    bool bold = false;
};

/// Reads <size=N>, <color=#RRGGBB>, <color=#RRGGBBAA>, <b> and <br>. Each kind nests on its own, a tag left open lasts
/// to the end, and a closing tag too many is dropped. Anything else between angle brackets is ordinary text.
std::vector<Letter> ParseRichText(std::string_view text, float size);

std::vector<Letter> PlainText(std::string_view text, float size);

std::string StripTags(std::string_view text);

}  // namespace engine::ui
