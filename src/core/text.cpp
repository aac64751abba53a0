/*
 * Turns numbers, times and tagged strings into text for labels, with small helpers for lists and
 * UTF-8. Each function works from its arguments alone. The colour and size helpers wrap text in
 * tags that RemHTML takes out again.
 */
#include "core/text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/net/url.h"

std::string White(std::string_view text) { return fmt::format("<color=#FFFFFF>{}</color>", text); }

std::string Yellow(std::string_view text) { return fmt::format("<color=#FFFF00>{}</color>", text); }

std::string Sized(int size, std::string_view text) { return fmt::format("<size={}>{}</size>", size, text); }

namespace Com {

std::string AddComma(long long num) { return engine::WithCommas(num); }

std::string GetSecToStrTime(int sec) { return fmt::format("{:02}:{:02}:{:02}", sec / 3600, sec / 60 % 60, sec % 60); }

std::string GetRound(float num, int syousuuKirisute) {
    const double unit = std::pow(10.0, syousuuKirisute);
    // Scales, rounds to a whole number and scales back: 0.125 at two decimals becomes 12.5, then
    // 12, and prints as "0.12".
    return fmt::format("{}", std::nearbyint(num * unit) / unit);
}

std::string AddZero(float per, int zeroCount) { return fmt::format("{:.{}f}", per, zeroCount == 2 ? 2 : 1); }

std::string RemHTML(std::string_view s, bool isRemLine) {
    std::string plain;
    for (;;) {
        const std::size_t open = s.find('<');
        // Without a '<', `open` is npos, so this search fails too and the loop ends. A '<' that is
        // never closed also ends it and stays in the text.
        const std::size_t close = s.find('>', open);
        if (close == std::string_view::npos) break;
        plain += s.substr(0, open);
        s.remove_prefix(close + 1);
    }
    plain += s;
    if (isRemLine) std::erase(plain, '\n');
    return plain;
}

std::string URLencode(std::string_view s) { return platform::PercentEncode(s); }

bool Contain(std::span<const std::string_view> a, std::string_view s) {
    return !s.empty() && std::ranges::any_of(a, [s](std::string_view entry) {
        return !entry.empty() && (engine::Contains(entry, s) || engine::Contains(s, entry));
    });
}

std::vector<std::string> Concat(std::vector<std::string> a1, std::span<const std::string> a2) {
    a1.insert(a1.end(), a2.begin(), a2.end());
    return a1;
}

int CharacterCount(std::string_view text) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so the three bytes of "あ" count once.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}

}  // namespace Com
