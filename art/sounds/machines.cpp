/*
 * Makes the sounds of devices and doors as timed layers of foley noises. Most recipes are a small
 * sequence: a latch or signal, something moving, then a blow where it stops. Start times are
 * absolute within a mix, so when one layer changes length, those that follow must be moved by
 * hand.
 */
#include "sounds/foley.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

// A square wave has odd harmonics only, so a cutoff at 2.5 times the pitch dulls everything above
// the fundamental and takes off the harsh edge.
Signal Beep(float sec, float hz) { return Square(sec, hz).LowPass(2.5f * hz).Trimmed(); }

Signal Hiss(float sec) { return Noise(sec).BandPass({5500, 3800}, 1.3f).Shaped({1, 0.8f, 0.4f, 0.15f, 0}); }

/// Wheels in a track, bumping `hz` times a second.
Signal Rolling(float sec, float toneHz, const Curve& hz) {
    // The number of bumps is length times rate: 0.8 s at 22 Hz gives about 18.
    return Noise(sec).BandPass(toneHz, 1.6f).LowPass(3 * toneHz).Pulsed(hz, 0.7f, 2).Shaped({0, 0.8f, 1, 1, 0.6f});
}

Signal Coins() {
    return Scatter(0.25f, 9, [](Dice& dice) { return Clang(0.12f, dice.Between(2300, 3300)); });
}

Signal VendingMachine() {
    // The pause between the beep, over at 0.12 s, and the rolling at 0.24 s sounds like the
    // machine reacting. The can then drops at 0.47 s and rattles once more at 0.6 s.
    return Mix({{0, 0.3f, Beep(0.12f, 1976)},
                {0.24f, 0.25f, Rolling(0.14f, 700, 30)},
                {0.36f, 0.8f, Clang(0.2f, 390)},
                {0.47f, 1, Thump(0.22f, 100)},
                {0.47f, 0.8f, Clang(0.35f, 270)},
                {0.6f, 0.3f, Clang(0.15f, 450)}});
}

Signal Shutter() {
    // Two clicks 0.095 s apart with a short motor whirr between them. Driving the finished mix
    // rather than the layers binds them into one mechanism.
    return Mix({{0, 0.9f, Snap(0.035f, 3200)},
                {0, 0.4f, Knock(0.04f, 900)},
                {0.02f, 0.2f, Saw(0.07f, {420, 520}).BandPass(2400, 1).Trimmed()},
                {0.095f, 1, Snap(0.08f, 2300)},
                {0.095f, 0.5f, Knock(0.05f, 650)}})
        .Driven(2);
}

Signal OpenCan() {
    // Grains of 4 ms are too short to have a pitch of their own; 70 of them over 0.55 s read as
    // fizzing.
    const auto fizz = [](Dice& dice) { return Snap(0.004f, dice.Between(4000, 8000)); };
    return Mix({{0, 0.6f, Clang(0.04f, 1500)},
                {0.05f, 1, Knock(0.06f, 980)},
                {0.055f, 0.7f, Hiss(0.28f)},
                {0.2f, 0.2f, Scatter(0.55f, 70, fizz).Shaped({1, 0})}});
}

Signal Till() {
    // The drawer rolls until 0.17 s, so the bell at 0.16 s and the knock of the stop come as it
    // arrives. The coins are jolted just after.
    return Mix({{0, 0.7f, Knock(0.06f, 620)},
                {0.04f, 0.45f, Rolling(0.13f, 1900, 55)},
                {0.16f, 1, Ring(1.1f, 2093, {1, 1.004f, 2.41f, 3.9f})},
                {0.17f, 0.5f, Knock(0.12f, 230)},
                {0.2f, 0.4f, Coins()}});
}

Signal AutomaticDoor() {
    const Signal motor = Saw(0.9f, {90, 190, 200, 190, 80}).LowPass(900).Shaped({0, 1, 1, 1, 0});
    return Mix({{0, 0.5f, Snap(0.03f, 1500)},
                {0.03f, 0.5f, motor},
                {0.05f, 0.7f, Whoosh(0.9f, {500, 1000, 600})},
                {0.9f, 0.5f, Thump(0.12f, 110)}});
}

Signal ExpressDoor() {
    // Rolling ends at 1.05 s and the thump falls at 1.03 s, which leaves no silence before the
    // door shuts.
    return Mix({{0, 0.8f, Hiss(0.55f)},
                {0.25f, 0.5f, Rolling(0.8f, 350, 22)},
                {1.03f, 1, Thump(0.2f, 85)},
                {1.08f, 0.3f, Hiss(0.25f)}});
}

Signal MonorailDoor() {
    return Mix({{0, 0.8f, Ding(0.6f, 988)},
                {0.28f, 0.8f, Ding(0.8f, 784)},
                {0.55f, 0.3f, Hiss(0.3f)},
                {0.65f, 0.45f, Rolling(0.65f, 520, 30)},
                {1.28f, 0.9f, Knock(0.15f, 150)}});
}

Signal SlidingDoor() {
    return Mix({{0, 0.7f, Rolling(0.6f, 650, {14, 26, 22})},
                {0.58f, 1, Knock(0.16f, 210)},
                {0.66f, 0.3f, Knock(0.1f, 250)}})
        .InRoom(0.5f, 0.25f);
}

Signal CellDoor() {
    const Signal creak =
        Saw(0.6f, {520, 700, 660, 860, 780}).BandPass(2100, 3).Pulsed({28, 45}, 0.7f).Shaped({0, 1, 0.8f, 0.3f});
    // The creak is exactly 0.6 s long, and the slam starts as it ends. The higher clang at 0.74 s
    // is the lock.
    return Mix({{0, 0.4f, creak},
                {0.6f, 1, Clang(1.1f, 235)},
                {0.6f, 0.6f, Thump(0.2f, 80)},
                {0.74f, 0.4f, Clang(0.3f, 710)}})
        .InRoom(1.2f, 0.4f);
}

}  // namespace

Recipes MachineSounds() {
    // clang-format off
    return {
        {"SE_bending_pi_gachan", -1, VendingMachine},
        {"SE_camera",            -2, Shutter},
        {"SE_canOpen",           -2, OpenCan},
        {"SE_regi",              -2, Till},
        {"SE_door_auto",         -4, AutomaticDoor},
        {"SE_door_sinkansen",    -4, ExpressDoor},
        {"SE_door_monoreru",     -4, MonorailDoor},
        {"SE_door_hikido",       -3, SlidingDoor},
        {"SE_door_rouya",        -1, CellDoor},
    };
    // clang-format on
}

}  // namespace art::audio
