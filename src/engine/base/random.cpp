/*
 * Steps a 64-bit state by a constant and scrambles a copy for each draw. Int and Float each take
 * one draw, except that an empty Int range takes none.
 */
#include "engine/base/random.h"

namespace engine {

std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomSource::Float(float min, float max) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction stays below 1.
    const float fraction = static_cast<float>(Bits() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return min + (max - min) * fraction;
}

}  // namespace engine
