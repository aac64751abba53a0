/*
 * Makes the sounds of moving on foot or hoof. The land gaits give Walk one stride, which it
 * repeats for kWalkSec; Wading instead builds a short cycle that is folded to loop.
 */
#include "sounds/foley.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

/// The game plays a walk on land once, and cuts it when the walker stops.
constexpr float kWalkSec = 12;

Signal Walk(float strideSec, const std::function<Signal(int, Dice&)>& stride) {
    // The cast drops the unfinished stride: 12 / 0.29 gives 41 steps.
    return Repeat(static_cast<int>(kWalkSec / strideSec), strideSec, stride);
}

/// Heel, then toe. The left shoe sounds a little lower than the right.
Signal Shoes() {
    return Walk(0.29f, [](int step, Dice& dice) {
        // The two ranges do not meet, 0.89 to 1.01 for even steps and 1.03 to 1.17 for odd ones,
        // so the feet stay distinct despite the random spread.
        const float pitch = (step % 2 ? 1.1f : 0.95f) * dice.Between(0.94f, 1.06f);
        return Mix({{0, 0.8f, Thump(0.07f, 130 * pitch)},
                    {0, 1, Snap(0.05f * pitch, 950 * pitch)},
                    {0.035f, 0.4f, Snap(0.07f * pitch, 2100 * pitch)}});
    });
}

Signal Gallop() {
    return Walk(0.44f, [](int, Dice& dice) {
        const auto hoof = [&](float hz) {
            return Mix({{0, 1, Knock(0.07f, hz * dice.Between(0.94f, 1.06f))}, {0, 0.5f, Thump(0.07f, 120)}});
        };
        // Three beats within 0.2 s, then a rest until the next stride at 0.44 s; that rest is what
        // makes it a gallop.
        return Mix({{0, 0.6f, hoof(640)}, {0.095f, 0.7f, hoof(540)}, {0.2f, 1, hoof(450)}});
    });
}

Signal HeavyPaws() {
    return Walk(0.38f, [](int, Dice& dice) {
        const float pitch = dice.Between(0.9f, 1.1f);
        return Mix({{0, 1, Thump(0.24f, 66 * pitch)},
                    {0, 0.5f, Snap(0.15f * pitch, 330)},
                    {0.09f, 0.45f, Thump(0.16f, 82 * pitch)}});
    });
}

Signal Wading() {
    constexpr int kSteps = 8;
    constexpr float kStepSec = 0.42f;
    const auto drop = [](Dice& dice) { return Bubble(dice.Between(400, 1500)); };
    const auto step = [&](int, Dice& dice) {
        const float pitch = dice.Between(0.85f, 1.15f);
        return Mix({{0, 1, Whoosh(0.45f * pitch, {500 * pitch, 1700 * pitch, 2400, 1500})},
                    {0.05f, 0.5f, Bubble(260 * pitch)},
                    {0.12f, 0.5f, Scatter(0.35f * pitch, 9, drop)}});
    };
    // The cycle is 8 * 0.42 = 3.36 s, but the last step starts at 2.94 s and its whoosh alone can
    // last 0.52 s. Folding to the exact cycle keeps the beat even across the seam, and the
    // recipe's `true` stops Record from trimming that length.
    return Repeat(kSteps, kStepSec, step).Folded(kSteps * kStepSec);
}

}  // namespace

Recipes Footsteps() {
    // clang-format off
    return {
        {"SE_kakeash",    -8, Shoes},
        {"SE_horse_run",  -9, Gallop},
        {"SE_bear_run",   -6, HeavyPaws},
        {"SE_water_run",  -7, Wading, true},
    };
    // clang-format on
}

}  // namespace art::audio
