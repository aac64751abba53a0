/*
 * Synthesises the vehicle sounds from oscillators, noise and filters and returns them as a list of
 * named recipes. Small generators for engine, road, blades, turbine and horn are mixed into one
 * steady signal per vehicle, which Loop wraps and cuts to kLoopSec. The start and stop sounds are
 * shaped one-shots that go into the list directly. Steady signals run a little past the loop, or
 * for two loops in the horn's case, which leaves sound over for the cross-fade.
 */
#include "sounds/foley.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

/// Every steady tone and pulse has a whole number of cycles in a loop, so that the cross-fade joins them in step.
constexpr float kLoopSec = 3;
constexpr float kSpareSec = kLoopSec + 0.1f;

/// Cylinders firing `hz` times a second, every other one weaker, into an exhaust that lets through up to `brightHz`.
Signal Engine(float sec, const Curve& hz, float brightHz, float clatter) {
    // The weaker beat is a second saw at half the rate, so a steady hz has to be even for both to
    // fit the 3 s loop: 92 gives 276 and 138 cycles, while 93 would leave the half-rate saw at
    // 139.5.
    Curve halfHz = hz;
    for (float& value : halfHz.values) value /= 2;
    return Mix({{0, 1, Saw(sec, hz).LowPass(brightHz, 1.6f)},
                {0, 0.5f, Saw(sec, halfHz).LowPass(brightHz / 2, 2)},
                {0, clatter, Noise(sec).BandPass(2 * brightHz, 1).LowPass(4 * brightHz).Pulsed(hz, 0.9f, 3)}})
        .Driven(1.6f);
}

/// An engine never holds its speed exactly. It gains as many cycles in a loop as it loses.
Curve Around(float hz) {
    constexpr float kPointSec = 0.1f;
    Curve curve;
    for (int i = 0; i <= std::lround(kSpareSec / kPointSec); ++i) {
        // The two sines make one and four full turns in a loop, so point 30 is back at the value
        // of point 0. Points 0 to 31 cover the whole 3.1 s.
        const float angle = kTurn * i * kPointSec / kLoopSec;
        curve.values.push_back(hz * (1 + 0.025f * std::sin(angle) + 0.012f * std::sin(4 * angle)));
    }
    return curve;
}

Signal Road(float hz) { return Noise(kSpareSec).LowPass(hz).HighPass(60); }

Signal Blades(float sec, const Curve& hz) {
    return Mix({{0, 1, Noise(sec).BandPass(420, 0.8f).LowPass(2200).Pulsed(hz, 0.93f, 5)},
                {0, 0.7f, Saw(sec, hz).LowPass(170, 2.5f)}});
}

Signal Turbine(float sec, const Curve& hz) { return Mix({{0, 1, Sine(sec, hz)}, {0, 2, Noise(sec).BandPass(hz, 5)}}); }

/// `hz` is one whole loop of the horn's pitch.
Signal Horn(const Curve& hz) {
    const Signal once = Square(kLoopSec, hz);
    // The second copy restarts the wave at exactly 3 s, so the horn needs no whole number of
    // cycles. Filtering both copies together carries the filters across the join.
    return Mix({{0, 1, once}, {kLoopSec, 1, once}}).BandPass(1100, 0.9f).LowPass(3500);
}

Signal Scooter() {
    return Mix({{0, 1, Engine(kSpareSec, Around(92), 1300, 0.5f).Pulsed(23, 0.35f)}, {0, 0.2f, Road(1500)}});
}

Signal Saloon() {
    return Mix({{0, 1, Engine(kSpareSec, Around(68), 420, 0.2f).Pulsed(2, 0.12f)}, {0, 0.5f, Road(700)}});
}

Signal PatrolCar() {
    return Mix({{0, 1, Engine(kSpareSec, Around(104), 650, 0.3f).Pulsed(13, 0.2f)}, {0, 0.5f, Road(1000)}});
}

Signal Bus() {
    return Mix(
        {{0, 1, Engine(kSpareSec, Around(42), 520, 0.8f)}, {0, 0.4f, Road(500)}, {0, 0.05f, Turbine(kSpareSec, 1260)}});
}

Signal Tank() {
    const Signal tracks = Noise(kSpareSec).BandPass(1500, 5).Pulsed(9, 1, 12);
    const Signal squeak = Sine(kSpareSec, 2140).Pulsed(1, 1, 14).Pulsed(27, 0.7f);
    return Mix({{0, 1, Engine(kSpareSec, Around(32), 340, 0.6f)},
                {0, 0.6f, tracks},
                {0, 0.04f, squeak},
                {0, 0.5f, Road(260)}});
}

Signal Helicopter() { return Mix({{0, 1, Blades(kSpareSec, 13)}, {0, 0.07f, Turbine(kSpareSec, 2400)}}); }

Signal Wail() { return Horn({560, 900, 1060, 1100, 1000, 760, 560}); }

Signal TwoTone() {
    constexpr int kPointsInNote = 40;
    Curve hz;
    for (const float note : {900.0f, 720.0f, 900.0f, 720.0f}) hz.values.insert(hz.values.end(), kPointsInNote, note);
    // With 161 points the last step glides back to the first note, so the loop closes on 900 Hz.
    // Each change of note takes one step, 3 s / 160 or about 19 ms.
    hz.values.push_back(hz.values.front());
    return Horn(hz);
}

Signal Ignition() {
    const Signal starter = Saw(0.6f, {150, 210, 220}).BandPass(900, 1.2f).Pulsed({8, 11}, 0.85f, 2).Trimmed();
    const Signal catching = Engine(1.2f, {35, 130, 150, 105, 78, 68}, 650, 0.4f).Shaped({0.5f, 1, 1, 0.7f, 0.4f, 0});
    return Mix({{0, 0.5f, Snap(0.03f, 2400)}, {0.06f, 0.6f, starter}, {0.56f, 1, catching}});
}

Signal SpinUp() {
    // Both curves end on 13 and 2400, the rates that Helicopter holds and SpinDown starts from.
    // Change them together, or the pitch jumps from one sound to the next.
    return Mix({{0, 1, Blades(2.4f, {3, 7, 11, 13})}, {0, 0.2f, Turbine(2.4f, {300, 1300, 2000, 2400})}})
        .Shaped({0.2f, 0.7f, 1, 1, 0.8f, 0});
}

Signal SpinDown() {
    return Mix({{0, 1, Blades(2.8f, {13, 9, 5, 3})}, {0, 0.15f, Turbine(2.8f, {2400, 1300, 650, 250})}})
        .Shaped({1, 0.8f, 0.5f, 0.25f, 0});
}

// The signal is computed when the recipe is run, not when the list is made.
Recipe Loop(std::string name, float levelDb, Signal (*steady)()) {
    return {std::move(name), levelDb, [steady] { return steady().Looped(kLoopSec); }, true};
}

}  // namespace

Recipes VehicleSounds() {
    // clang-format off
    return {
        Loop("SE_bike",      -9, Scooter),
        Loop("SE_carNormal", -9, Saloon),
        Loop("SE_car",       -9, PatrolCar),
        Loop("SE_bus",       -8, Bus),
        Loop("SE_tank",      -7, Tank),
        Loop("SE_heri",      -3, Helicopter),
        Loop("SE_patocar",   -3, Wail),
        Loop("SE_siren",    -10, TwoTone),
        {"SE_patocar_start", -3, Ignition},
        {"SE_heri_start",    -4, SpinUp},
        {"SE_heri_end",      -4, SpinDown},
    };
    // clang-format on
}

}  // namespace art::audio
