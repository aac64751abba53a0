#pragma once

#include <iterator>
#include <string>
#include <utility>

#include "engine/base/random.h"

/// From `min` up to, not including, `max`.
inline int RandomInt(int min, int max) { return engine::Random().Int(min, max); }

/// True with the given probability, 0 to 1.
inline bool Chance(float probability) { return engine::Random().Float(0, 1) < probability; }

/// One element of a table that is not empty.
template <class Table>
const auto& RandomOf(const Table& table) {
    return table[RandomInt(0, static_cast<int>(std::size(table)))];
}

namespace Com {

inline float R(float min, float max) { return engine::Random().Float(min, max); }
inline float Rad01() { return static_cast<float>(RandomInt(0, 2)); }

/// Shuffles in place: single texts, or rows that keep their two languages together.
template <class Table>
Table& ShufflStringArray(Table& a) {
    for (int k = static_cast<int>(std::size(a)) - 1; k > 0; --k) std::swap(a[k], a[RandomInt(0, k + 1)]);
    return a;
}

/// Digits and lower-case letters, without those that look alike.
std::string GetRandomStr(int length = 10);

/// Up to 32 random hexadecimal digits.
std::string GetUID(int len = 10);

}  // namespace Com
