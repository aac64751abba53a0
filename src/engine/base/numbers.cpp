/*
 * Puts thousands separators into an integer's decimal text, working from the right.
 */
#include "engine/base/numbers.h"

namespace engine {

std::string WithCommas(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // The sign is not counted as a digit, so -123456 becomes "-123,456" and not "-,123,456".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

}  // namespace engine
