/*
 * Generates the raw sounds that recipes start from: waves, noise and struck tones. `Oscillate`
 * advances a phase by the curve's frequency at each sample, so pitch can glide without a jump, and
 * leaves the shape to the function it is given. Noise draws on `Dice` instead, which makes it
 * repeatable.
 */
#include "audio/sources.h"

namespace art::audio {
namespace {

/// `wave` is given the phase, 0 to 1, and how far that moves in one sample.
template <class Wave>
Signal Oscillate(float sec, const Curve& hz, Wave wave) {
    Signal signal{std::vector<float>(SampleCount(sec))};
    double phase = 0;
    for (std::size_t i = 0; i < signal.Size(); ++i) {
        const float step = hz.At(i, signal.Size()) / kSampleRateHz;
        signal.samples[i] = wave(static_cast<float>(phase), step);
        phase += step;
        phase -= std::floor(phase);
    }
    return signal;
}

/// The drop is rounded over two samples, or its overtones would fold back as stray whistles.
float SawWave(float phase, float step) {
    // Both corrections reach one step from the drop. With a step of 0.01, phase 0.995 gives 0.99 -
    // 0.25 = 0.74, and phase 0.005 gives -0.74.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

float Dice::Between(float low, float high) {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 24 bits are as many as a float holds exactly, so the fraction stays below 1.
    return low + (high - low) * static_cast<float>(bits >> 40) / (1 << 24);
}

Signal Sine(float sec, const Curve& hz) {
    return Oscillate(sec, hz, [](float phase, float) { return std::sin(kTurn * phase); });
}

Signal Saw(float sec, const Curve& hz) { return Oscillate(sec, hz, SawWave); }

Signal Square(float sec, const Curve& hz) {
    return Oscillate(sec, hz, [](float phase, float step) {
        // Two saws half a turn apart differ by -1 in the first half and 1 in the second, with both
        // edges rounded.
        return SawWave(phase, step) - SawWave(std::fmod(phase + 0.5f, 1.0f), step);
    });
}

Signal Noise(float sec) {
    Signal signal{std::vector<float>(SampleCount(sec))};
    // Two noises of equal length are therefore identical, and layering them only makes one louder.
    Dice dice(signal.Size());
    for (float& sample : signal.samples) sample = dice.Between(-1, 1);
    return signal;
}

Signal Ring(float sec, float hz, std::initializer_list<float> partials) {
    Signal sum;
    float gain = 1;
    for (const float partial : partials) {
        sum.Add(Sine(sec, hz * partial).Struck(), gain);
        gain *= 0.7f;
        sec *= 0.8f;
    }
    return sum;
}

}  // namespace art::audio
