/*
 * Filters sounds and builds room echoes from delay lines. Low, high and band pass share one filter
 * that works out all three bands for each sample and keeps the one asked for. Echoes run through
 * parallel combs, which set how long the room rings, and then through diffusers in series, which
 * thicken the sum. `InRoom` lays the result over the dry sound.
 */
#include <algorithm>

#include "audio/signal.h"

namespace art::audio {
namespace {

/// Far below hearing. It keeps a dying filter away from denormal numbers, which are very slow.
constexpr float kBias = 1e-18f;

struct Bands {
    float low;
    float middle;
    float high;
};

/// A trapezoidal state-variable filter, which stays stable however fast its frequency moves.
Signal Filtered(Signal signal, const Curve& hz, float resonance, float Bands::*band) {
    constexpr std::size_t kRetuneSamples = 16;
    constexpr float kHighestHz = 0.45f * kSampleRateHz;
    const float damping = 1 / resonance;
    float tuning = 0;
    float scale = 0;
    float middleState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < signal.Size(); ++i) {
        if (i % kRetuneSamples == 0) {
            // The tangent grows without bound towards half the sample rate, hence the ceiling of
            // 19845 Hz. It is also costly, so the curve is read only on every 16th sample.
            tuning = std::tan(kTurn / 2 * std::min(hz.At(i, signal.Size()), kHighestHz) / kSampleRateHz);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // `middle` and `low` depend on `high` and feed back into it within the same sample.
        // Dividing by `scale`'s denominator solves that loop directly, without a sample of delay.
        const float high = (signal.samples[i] + kBias - (tuning + damping) * middleState - lowState) * scale;
        const float middle = tuning * high + middleState;
        const float low = tuning * middle + lowState;
        middleState = middle + tuning * high + kBias;
        lowState = low + tuning * middle;
        // `damping` cancels the resonant gain, so the band pass leaves its centre frequency at its
        // own level.
        signal.samples[i] = Bands{low, damping * middle, high}.*band;
    }
    return signal;
}

/// Adds to `to` the echoes between two walls, each duller than the one before.
void AddComb(const Signal& from, std::size_t delay, float decaySec, Signal& to) {
    constexpr float kDullness = 0.35f;
    // Each trip round the line loses its share of 60 dB. A delay of 1116 samples in a decay of 1.2
    // s, 52920 samples, loses 1.27 dB, a feedback of about 0.86.
    const float feedback = GainOf(-60.0f * delay / (decaySec * kSampleRateHz));
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < to.Size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        to.samples[i] += line[slot];
        dulled = line[slot] * (1 - kDullness) + dulled * kDullness;
        // The slot is read before it is overwritten, so input is heard `delay` samples later. Once
        // `from` has ended, silence goes in and the tail rings on.
        line[slot] = (i < from.Size() ? from.samples[i] : 0) + kBias + feedback * dulled;
    }
}

/// An all-pass filter: smears each echo in time without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(delay);
    std::size_t slot = 0;
    for (float& sample : signal.samples) {
        const float fed = sample + kFeedback * line[slot];
        sample = line[slot] - kFeedback * fed;
        line[slot] = fed;
        if (++slot == delay) slot = 0;
    }
}

}  // namespace

Signal Signal::LowPass(const Curve& hz, float resonance) const { return Filtered(*this, hz, resonance, &Bands::low); }

Signal Signal::HighPass(const Curve& hz, float resonance) const { return Filtered(*this, hz, resonance, &Bands::high); }

Signal Signal::BandPass(const Curve& hz, float resonance) const {
    return Filtered(*this, hz, resonance, &Bands::middle);
}

Signal Signal::Echoes(float decaySec, float size) const {
    constexpr float kCombSec[] = {0.0253f, 0.0281f, 0.0311f, 0.0337f, 0.0367f, 0.0397f, 0.0431f, 0.0473f};
    constexpr float kDiffuserSec[] = {0.0127f, 0.0097f, 0.0053f, 0.0019f};
    constexpr float kMuddyHz = 220;
    constexpr float kCombGain = 0.2f;

    const Signal sent = HighPass(kMuddyHz).Shaped(kCombGain);
    Signal echoes{std::vector<float>(Size() + SampleCount(decaySec))};
    // The delays are uneven so that the echoes of different combs seldom coincide. `delay` must
    // come to at least one sample for the smallest time here.
    for (const float sec : kCombSec) AddComb(sent, SampleCount(sec * size), decaySec, echoes);
    for (const float sec : kDiffuserSec) Diffuse(echoes, SampleCount(sec * size));
    return echoes;
}

Signal Signal::InRoom(float decaySec, float wetness) const {
    Signal result = *this;
    result.Add(Echoes(decaySec), wetness);
    return result;
}

}  // namespace art::audio
