/*
 * Synthesizes a voice from a Throat, letters and a tune. Utter makes a buzz and breath noise as
 * the source, passes them through three moving resonances and adds the hiss of consonants beside
 * them. MouthFor turns the letters into curves for those resonances and strengths, PitchHz turns
 * the tune into a frequency curve, and Swell shapes the whole breath.
 */
#include "sounds/throat.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "audio/sources.h"

namespace art::audio {
namespace {

struct Phone {
    char letter;
    std::array<float, 3> formantsHz;
    // How much of the vocal cords is heard, from 0 for "s" or "h" to 1 for an open vowel.
    float voicing;
    float aspiration = 0;  ///< Air through the formants.
    float hiss = 0;        ///< Air past the teeth or tongue, around `hissHz`.
    float hissHz = 4000;
};

// clang-format off
constexpr Phone kPhones[] = {
    {'a', {780, 1250, 2600}, 1},
    {'A', {690, 1700, 2500}, 1},  // as in "cat"
    {'e', {480, 1950, 2600}, 1},
    {'i', {300, 2300, 3000}, 0.9f},
    {'o', {490, 850, 2550}, 1},
    {'u', {340, 1000, 2300}, 0.9f},
    {'y', {280, 2200, 3000}, 0.6f},
    {'w', {310, 680, 2300}, 0.55f},
    {'r', {380, 1400, 1900}, 0.45f},
    {'m', {250, 900, 2200}, 0.35f},
    {'n', {260, 1550, 2600}, 0.35f},
    {'b', {220, 800, 2200}, 0.1f},
    {'d', {240, 1700, 2600}, 0.1f, 0, 0.1f, 3200},
    {'g', {240, 1900, 2300}, 0.1f, 0, 0.1f, 1800},
    {'h', {650, 1400, 2600}, 0, 0.5f},
    {'f', {350, 1000, 2300}, 0, 0.25f, 0.1f, 2500},
    {'k', {350, 1800, 2300}, 0, 0.2f, 0.35f, 1900},
    {'t', {350, 1700, 2700}, 0, 0.1f, 0.3f, 3800},
    {'p', {350, 850, 2200}, 0, 0.3f, 0.15f, 900},
    {'s', {350, 1600, 2700}, 0, 0, 0.3f, 5200},
    {'c', {300, 2000, 2800}, 0, 0, 0.35f, 3100},  // as in "chip"
    {'_', {400, 1400, 2500}, 0},
};
// clang-format on

/// How the mouth moves during an utterance.
struct Mouth {
    std::array<Curve, 3> formantsHz;
    Curve voicing;
    Curve aspiration;
    Curve hiss;
    Curve hissHz;
};

Mouth MouthFor(const Throat& throat, std::string_view sounds) {
    Mouth mouth;
    for (const char letter : sounds) {
        const auto phone = std::ranges::find(kPhones, letter, &Phone::letter);
        // Letters are case-sensitive and "A" is the only capital in the table, so a space or any
        // other capital ends up here.
        if (phone == std::end(kPhones)) throw std::runtime_error(fmt::format("'{}' cannot be pronounced", letter));
        for (std::size_t i = 0; i < mouth.formantsHz.size(); ++i) {
            // A larger throat resonates lower: "a" starts from 780 Hz and falls to 459 Hz at size
            // 1.7. Every curve gets one point per letter, which keeps them in step.
            mouth.formantsHz[i].values.push_back(phone->formantsHz[i] / throat.size);
        }
        mouth.voicing.values.push_back(phone->voicing * (1 - 0.7f * throat.breath));
        mouth.aspiration.values.push_back(phone->aspiration + phone->voicing * throat.breath);
        mouth.hiss.values.push_back(phone->hiss);
        // The root makes hiss follow size less than the formants do: at size 0.42 it rises by 1.54
        // times, they by 2.38.
        mouth.hissHz.values.push_back(phone->hissHz / std::sqrt(throat.size));
    }
    return mouth;
}

/// No living voice holds a pitch: it wanders, and more so the rougher it is.
Curve PitchHz(const Throat& throat, float sec, const Curve& tune, float multiple) {
    constexpr float kPointsPerSec = 160;
    // The extra 2 guarantees a start and an end point however short the sound; 0.07 s gives 11 + 2
    // = 13.
    const auto points = static_cast<std::size_t>(sec * kPointsPerSec) + 2;
    const float wander = 0.12f + 1.3f * throat.rasp;
    // Seeded by the point count alone, so both calls in Utter draw the same wander and the
    // undertone stays exactly an octave below the main pitch.
    Dice dice(points);
    Curve hz;
    for (std::size_t i = 0; i < points; ++i) {
        const float quiver = 1.3f * throat.quiver * std::cos(kTurn * throat.quiverHz * i / kPointsPerSec);
        const float semitones = tune.At(i, points) + quiver + dice.Between(-wander, wander);
        hz.values.push_back(multiple * throat.pitchHz * std::exp2(semitones / 12));
    }
    return hz;
}

/// Quick to start and slower to die, like a breath.
Curve Swell(float sec) {
    constexpr float kPointSec = 0.004f;
    // Short cries get a proportional attack, 0.03 s for 0.3 s, while long ones stop at 0.06 s.
    // Both ends of the curve are 0, so the sound does not click.
    const float attackSec = std::min(0.06f, 0.1f * sec);
    const float releaseSec = 0.25f * sec;
    const int last = static_cast<int>(sec / kPointSec);
    Curve swell;
    for (int i = 0; i <= last; ++i) {
        swell.values.push_back(std::min({1.0f, i * kPointSec / attackSec, (last - i) * kPointSec / releaseSec}));
    }
    return swell;
}

}  // namespace

Signal Utter(const Throat& throat, float sec, std::string_view sounds, const Curve& tune) {
    // Neighbouring formants are added in opposite phase, or they would cancel in the valley between them.
    constexpr float kFormantGains[] = {1, -1.1f, 0.8f};
    constexpr float kFormantResonances[] = {4, 7, 9};

    const Mouth mouth = MouthFor(throat, sounds);
    Signal cords = Saw(sec, PitchHz(throat, sec, tune, 1));
    // At rasp 0 this adds nothing; at 0.9 the lower octave comes in at 0.72 and turns the tone
    // into a growl.
    cords.Add(Saw(sec, PitchHz(throat, sec, tune, 0.5f)), 0.8f * throat.rasp);
    Signal source = cords.Shaped(mouth.voicing);
    source.Add(Noise(sec).LowPass(3500 / throat.size).Shaped(mouth.aspiration), 1.3f);

    // Starts with the hiss, which is formed at the teeth or tongue and so bypasses the formants.
    Signal voice = Noise(sec).BandPass(mouth.hissHz, 3).Shaped(mouth.hiss).Shaped(0.7f);
    for (std::size_t i = 0; i < mouth.formantsHz.size(); ++i) {
        voice.Add(source.BandPass(mouth.formantsHz[i], kFormantResonances[i]), kFormantGains[i]);
    }
    // Pulsing uses the same rate as the quiver in PitchHz, so loudness and pitch shake together.
    // Swell comes last, because driving the signal after the fade would alter its shape.
    return voice.LowPass(6000 / throat.size)
        .Driven(1 + 1.5f * throat.rasp)
        .Pulsed(throat.quiverHz, throat.quiver)
        .Shaped(Swell(sec));
}

}  // namespace art::audio
