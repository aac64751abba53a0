#pragma once

#include <cstdint>
#include <iterator>

#include "kit/math.h"

namespace art {

/// Variety that depends only on where a thing stands, so that editing one recipe reshuffles no other.
class Dice {
public:
    explicit Dice(Vec3 place) {
        for (int axis = 0; axis < 3; ++axis) {
            _state += static_cast<std::uint64_t>(std::llround(place[axis] * 16));
            _state = Next();
        }
    }

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24); }
    bool Chance(float probability) { return Between(0, 1) < probability; }

    template <typename Range>
    const auto& Pick(const Range& choices) {
        return std::data(choices)[Next() % std::size(choices)];
    }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t _state = 0;
};

}  // namespace art
