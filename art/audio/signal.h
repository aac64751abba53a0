#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace art::audio {

inline constexpr int kSampleRateHz = 44100;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline std::size_t SampleCount(double sec) { return static_cast<std::size_t>(std::llround(sec * kSampleRateHz)); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

/// A quantity that moves in straight lines through values spread evenly over a sound's length.
struct Curve {
    Curve() = default;
    Curve(float constant) : values{constant} {}
    Curve(std::initializer_list<float> points) : values(points) {}

    /// The value at sample `index` of `count`.
    float At(std::size_t index, std::size_t count) const;

    std::vector<float> values;
};

/// One channel of sound. The const operations return a changed copy, so that recipes read as chains.
struct Signal {
    std::size_t Size() const { return samples.size(); }
    float Peak() const;

    /// How loud it seems while it sounds, as a root mean square: pauses and deep bass count for little.
    float Loudness() const;

    /// Grows to hold `other`.
    void Add(const Signal& other, float gain = 1, double atSec = 0);

    Signal Shaped(const Curve& gain) const;

    /// A quick attack, then dying away to nothing by the end.
    Signal Struck() const;

    /// Dips by `depth`, 0 to 1, so many times a second. A higher `sharpness` leaves shorter pulses between the dips.
    Signal Pulsed(const Curve& hz, float depth, float sharpness = 1) const;

    Signal LowPass(const Curve& hz, float resonance = 0.7f) const;
    Signal HighPass(const Curve& hz, float resonance = 0.7f) const;
    Signal BandPass(const Curve& hz, float resonance) const;

    /// Overdriven: 1 is warm, 10 is harsh.
    Signal Driven(float amount) const;

    /// Only the echoes in a room where they last `decaySec`. Rooms of slightly different `size` make a stereo pair.
    Signal Echoes(float decaySec, float size = 1) const;
    Signal InRoom(float decaySec, float wetness) const;

    /// A loop of `sec`, in which whatever rings on past the end is heard over the beginning.
    Signal Folded(double sec) const;

    /// A loop of `sec` from a steady sound that goes on a little longer: the surplus is cross-faded into the beginning.
    Signal Looped(double sec) const;

    /// Without its inaudible tail, and eased in and out so that neither end clicks.
    Signal Trimmed() const;

    std::vector<float> samples;
};

/// The gain that brings `signal` to a loudness of `decibels`, or as near as it gets with its peak under `ceiling`.
float LevellingGain(const Signal& signal, float decibels, float ceiling);

struct Layer {
    float atSec;
    float peak;  ///< What the signal is scaled to, whatever its filters have left of it.
    Signal signal;
};

Signal Mix(const std::vector<Layer>& layers);

}  // namespace art::audio
