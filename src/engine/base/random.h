#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for the same seed with any standard library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();

    /// From `min` up to, not including, `max`; `min` when that range is empty.
    int Int(int min, int max);

    /// Between `min` and `max`.
    float Float(float min, float max);

private:
    std::uint64_t _state;
};

/// The game's one source of chance. Purely visual effects use their own, so that drawing never changes a run.
RandomSource& Random();

}  // namespace engine
