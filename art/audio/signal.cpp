/*
 * Measures, shapes and joins sounds held as plain runs of samples. Envelopes follow the share of
 * the sound that has passed rather than seconds, so a recipe stretches with its length. `Add` lays
 * one sound over another and is what `Mix` builds on. `Peak` and `Loudness` supply the figures
 * from which overdrive, trimming and levelling derive their gains.
 */
#include "audio/signal.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art::audio {

// Needs at least one value and an `index` below `count`, which keeps `before + 1` inside the list.
// With the values 0, 10 and 20, sample 3 of 4 lies at position 1.5 and gives 15.
float Curve::At(std::size_t index, std::size_t count) const {
    if (values.size() == 1) return values[0];
    const double position = static_cast<double>(index * (values.size() - 1)) / static_cast<double>(count);
    const auto before = static_cast<std::size_t>(position);
    return std::lerp(values[before], values[before + 1], static_cast<float>(position - before));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Loudness() const {
    constexpr float kBassHz = 90;
    constexpr float kPauseBelowPower = 0.1f;
    const std::size_t window = SampleCount(0.1);

    const Signal heard = HighPass(kBassHz, 0.5f);
    std::vector<float> powers(Size() / window + 1);
    for (std::size_t i = 0; i < Size(); ++i) powers[i / window] += heard.samples[i] * heard.samples[i];
    // A window with under a tenth of the loudest one's power, 10 dB down, is a pause. The loudest
    // passes its own gate, so a window is left to divide by.
    const float gate = kPauseBelowPower * std::ranges::max(powers);
    std::erase_if(powers, [gate](float power) { return power < gate; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0f) / (powers.size() * window));
}

void Signal::Add(const Signal& other, float gain, double atSec) {
    const std::size_t start = SampleCount(atSec);
    samples.resize(std::max(Size(), start + other.Size()));
    for (std::size_t i = 0; i < other.Size(); ++i) samples[start + i] += gain * other.samples[i];
}

Signal Signal::Shaped(const Curve& gain) const {
    Signal result = *this;
    for (std::size_t i = 0; i < Size(); ++i) result.samples[i] *= gain.At(i, Size());
    return result;
}

Signal Signal::Struck() const {
    constexpr float kAttackSamples = 40;
    Signal result = *this;
    for (std::size_t i = 0; i < Size(); ++i) {
        const float age = static_cast<float>(i) / Size();
        result.samples[i] *= std::min(1.0f, i / kAttackSamples) * std::exp(-4 * age) * (1 - age);
    }
    return result;
}

Signal Signal::Pulsed(const Curve& hz, float depth, float sharpness) const {
    Signal result = *this;
    double phase = 0;
    for (std::size_t i = 0; i < Size(); ++i) {
        // The phase is summed step by step, so a changing rate causes no jump. Pulses start at
        // full level and half a turn later are down to 1 - `depth`.
        const float pulse = 0.5f + 0.5f * static_cast<float>(std::cos(kTurn * phase));
        result.samples[i] *= std::lerp(1.0f, std::pow(pulse, sharpness), depth);
        phase += hz.At(i, Size()) / kSampleRateHz;
    }
    return result;
}

Signal Signal::Driven(float amount) const {
    Signal result = *this;
    const float gain = amount / Peak();
    for (float& sample : result.samples) sample = std::tanh(gain * sample);
    return result;
}

Signal Signal::Folded(double sec) const {
    Signal loop{std::vector<float>(SampleCount(sec))};
    for (std::size_t i = 0; i < Size(); ++i) loop.samples[i % loop.Size()] += samples[i];
    return loop;
}

Signal Signal::Looped(double sec) const {
    const std::size_t length = SampleCount(sec);
    if (Size() <= length) throw std::invalid_argument("a loop needs some sound to spare");
    const std::size_t overlap = std::min(Size() - length, length);
    Signal loop{{samples.begin(), samples.begin() + length}};
    for (std::size_t i = 0; i < overlap; ++i) {
        // Sample 0 becomes `samples[length]`, which in the source follows directly on the loop's
        // end, so the wrap does not click.
        loop.samples[i] = std::lerp(samples[length + i], samples[i], static_cast<float>(i) / overlap);
    }
    return loop;
}

Signal Signal::Trimmed() const {
    constexpr float kFadeInSamples = 20;
    constexpr float kFadeOutSamples = 600;
    const float floor = Peak() * GainOf(-52);

    Signal result = *this;
    while (!result.samples.empty() && std::abs(result.samples.back()) < floor) result.samples.pop_back();
    for (std::size_t i = 0; i < result.Size(); ++i) {
        // The smallest ramp wins, so the first and last samples come out at exactly 0.
        result.samples[i] *= std::min({1.0f, i / kFadeInSamples, (result.Size() - 1 - i) / kFadeOutSamples});
    }
    return result;
}

float LevellingGain(const Signal& signal, float decibels, float ceiling) {
    const float loudness = signal.Loudness();
    if (!(loudness > 0)) throw std::runtime_error("the sound is silent");
    // For a loudness of 0.2 and a peak of 0.8, -20 dB asks for a gain of 0.5, and a ceiling of 0.9
    // allows 1.125, so 0.5 is used.
    return std::min(GainOf(decibels) / loudness, ceiling / signal.Peak());
}

Signal Mix(const std::vector<Layer>& layers) {
    Signal sum;
    for (const Layer& layer : layers) sum.Add(layer.signal, layer.peak / layer.signal.Peak(), layer.atSec);
    return sum;
}

}  // namespace art::audio
