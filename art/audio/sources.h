#pragma once

#include <cstdint>

#include "audio/signal.h"

namespace art::audio {

/// The same numbers from the same seed, with every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    float Between(float low, float high);

private:
    std::uint64_t _state;
};

Signal Sine(float sec, const Curve& hz);
Signal Saw(float sec, const Curve& hz);
Signal Square(float sec, const Curve& hz);

/// White noise, seeded by its length.
Signal Noise(float sec);

/// Something struck, ringing at these multiples of `hz`. The later ones are softer and die sooner.
Signal Ring(float sec, float hz, std::initializer_list<float> partials);

}  // namespace art::audio
