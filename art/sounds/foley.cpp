/*
 * Builds short noises out of sines, filtered noise and struck partials, for the recipes to layer.
 * Scatter and Repeat place many such noises in time, starting their dice from their own arguments,
 * so equal arguments start from the same seed.
 */
#include "sounds/foley.h"

namespace art::audio {

Signal Thump(float sec, float hz) {
    return Sine(sec, {2.6f * hz, 1.5f * hz, 1.15f * hz, hz, hz, 0.9f * hz, 0.85f * hz}).Struck().Driven(1.8f);
}

Signal Snap(float sec, float hz) { return Noise(sec).BandPass(hz, 1.2f).LowPass(3 * hz).Struck(); }

Signal Knock(float sec, float hz) {
    return Mix({{0, 1, Ring(sec, hz, {1, 1.58f, 2.43f, 3.7f})}, {0, 0.6f, Snap(sec / 5, 4 * hz)}});
}

Signal Clang(float sec, float hz) {
    return Mix({{0, 1, Ring(sec, hz, {1, 2.32f, 1.47f, 3.89f, 5.41f, 2.97f, 7.13f})}, {0, 0.5f, Snap(0.03f, 3500)}});
}

// The close pair 1 and 1.003 beats slowly: about 3 times a second at 988 Hz.
Signal Ding(float sec, float hz) { return Ring(sec, hz, {1, 1.003f, 2, 3.01f}); }

Signal Whoosh(float sec, const Curve& hz) {
    return Noise(sec).BandPass(hz, 2.5f).LowPass(6000).Shaped({0, 0.4f, 1, 0.5f, 0.15f, 0});
}

// Lasts 50 cycles of `hz`, so higher bubbles are shorter: 0.1 s at 500 Hz.
Signal Bubble(float hz) { return Sine(50 / hz, {hz, 1.3f * hz, 2.2f * hz}).Struck(); }

Signal Boom(float sec, float hz) {
    const Signal roar = Noise(sec).LowPass({hz, hz / 4, hz / 8, hz / 12, hz / 16, hz / 20}).Struck();
    return Mix({{0, 1, roar.Driven(3)}, {0, 0.7f, Thump(sec / 3, 55)}});
}

Signal Scatter(float sec, int count, const std::function<Signal(Dice&)>& grain) {
    Dice dice(SampleCount(sec) + count);
    Signal sum;
    for (int i = 0; i < count; ++i) {
        const Signal made = grain(dice);
        const float strength = dice.Between(0.3f, 1);
        // Dividing by the peak makes the strength independent of how loud the grain came out, so a
        // grain must not be silent. One that starts near `sec` rings on past it.
        sum.Add(made, strength / made.Peak(), dice.Between(0, sec));
    }
    return sum;
}

Signal Repeat(int count, float gapSec, const std::function<Signal(int, Dice&)>& stroke) {
    Dice dice(SampleCount(gapSec) + count);
    Signal sum;
    for (int i = 0; i < count; ++i) {
        const Signal made = stroke(i, dice);
        sum.Add(made, dice.Between(0.75f, 1) / made.Peak(), i * gapSec);
    }
    return sum;
}

}  // namespace art::audio
