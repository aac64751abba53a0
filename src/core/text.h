#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Com {

/// The language of every text: English, or else Japanese.
inline bool _isEn = false;

}  // namespace Com

/// A text in both languages, for tables.
struct Localized {
    std::string_view en;
    std::string_view jp;

    std::string Get() const { return std::string(Com::_isEn ? en : jp); }
};

/// Told beneath a payment that stopped at the most coins a purse holds.
constexpr Localized kCoinsAtLimit{"The rest did not fit: your coins are at their limit.",
                                  "コインが上限に達しているため、残りは受け取れませんでした。"};

/// And at the most school stones.
constexpr Localized kGemsAtLimit{"The rest did not fit: your school stones are at their limit.",
                                 "学校石が上限に達しているため、残りは受け取れませんでした。"};

/// The one of two texts that is in the player's language.
inline std::string Tr(std::string_view en, std::string_view jp) { return Localized{en, jp}.Get(); }

/// Rich text in the two colours of a toast: white informs, yellow announces a gain.
std::string White(std::string_view text);
std::string Yellow(std::string_view text);

std::string Sized(int size, std::string_view text);

namespace Com {

/// "1,234,567".
std::string AddComma(long long num);

/// "01:02:05". The hours are not limited.
std::string GetSecToStrTime(int sec);

/// Rounds to that many decimals, halves to even, and drops trailing zeros.
std::string GetRound(float num, int syousuuKirisute = 2);

/// Two decimals when `zeroCount` is 2, else one.
std::string AddZero(float per, int zeroCount = 2);

/// Removes every tag and, unless told not to, every line break.
std::string RemHTML(std::string_view s, bool isRemLine = true);

/// Escapes all but letters, digits and "-._~".
std::string URLencode(std::string_view s);

/// Whether some entry contains `s` or is contained in it. Empty texts never match.
bool Contain(std::span<const std::string_view> a, std::string_view s);

std::vector<std::string> Concat(std::vector<std::string> a1, std::span<const std::string> a2);

inline bool NullEmpty(std::string_view s) { return s.empty(); }

/// How many characters, not bytes, a UTF-8 text has.
int CharacterCount(std::string_view text);

}  // namespace Com
