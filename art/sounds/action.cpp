/*
 * Synthesises the sounds of fights, movement, crashes and explosions. Each recipe layers short
 * building blocks with Mix, whose rows give a start time in seconds, a level and a signal, and may
 * then treat the whole mix with drive or room echo. ActionSounds pairs the sound names with the
 * functions themselves, so building the table does not yet run a recipe.
 */
#include "sounds/foley.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

// Drive comes after the mix, so the thump and the snap distort together as one blow.
Signal Punch() { return Mix({{0, 1, Thump(0.2f, 105)}, {0, 0.9f, Snap(0.09f, 1100)}}).Driven(2.5f); }

Signal Slap() {
    return Mix({{0, 0.7f, Thump(0.14f, 160)}, {0, 1, Snap(0.13f, 2300)}, {0.01f, 0.4f, Knock(0.1f, 540)}}).Driven(2.5f);
}

Signal Swing() { return Whoosh(0.2f, {450, 1900, 900, 500}); }

Signal Throw() {
    // The sine starts 0.04 s late and lasts 0.4 s, so it ends just after the whoosh.
    return Mix({{0, 1, Whoosh(0.42f, {350, 1300, 2600}).Pulsed(17, 0.5f)},
                {0.04f, 0.3f, Sine(0.4f, {600, 1300, 1700}).Shaped({0, 1, 0.5f, 0})}});
}

Signal Dash() {
    return Mix({{0, 0.6f, Snap(0.07f, 700)},
                {0, 1, Whoosh(0.55f, {900, 3200, 1800, 800})},
                {0, 0.25f, Saw(0.3f, {180, 520, 900}).LowPass(1800).Shaped({0, 1, 0.4f, 0})}});
}

// The pitch climbs from 240 to 860 Hz while the level falls to zero, so the sound ends without a
// click.
Signal Jump() { return Square(0.24f, {240, 400, 620, 780, 860}).LowPass(1500).Shaped({0.8f, 1, 0.6f, 0.25f, 0}); }

Signal Landing() {
    return Mix({{0, 1, Thump(0.14f, 90)}, {0, 0.5f, Snap(0.08f, 600)}, {0.04f, 0.3f, Snap(0.11f, 1500)}});
}

Signal Splash() {
    // Scatter calls this for its drops, and the dice give each a pitch of its own.
    const auto drop = [](Dice& dice) { return Bubble(dice.Between(450, 1900)); };
    return Mix({{0, 0.7f, Bubble(190)},
                {0.02f, 1, Noise(0.9f).BandPass({1100, 3000, 2400, 1800}, 0.9f).LowPass(7000).Struck()},
                {0.1f, 0.45f, Scatter(0.75f, 36, drop).Shaped({1, 0.7f, 0.15f})}});
}

Signal Bite() {
    const auto crumb = [](Dice& dice) { return Snap(0.012f, dice.Between(1500, 4000)); };
    // The second sine waits until 0.12 s, after the first has ended at 0.09, so the bite is heard
    // as two separate sounds.
    return Mix({{0, 1, Sine(0.09f, {380, 820, 700}).Struck()},
                {0.02f, 0.4f, Scatter(0.07f, 9, crumb)},
                {0.12f, 0.9f, Sine(0.12f, {560, 300, 230}).Struck()}});
}

Signal DeskClatter() {
    // The knocks follow at 0.11, 0.19 and 0.24 s; the shrinking gaps sound like a desk rattling to
    // rest. Drive comes before the room, so the echo itself is not distorted.
    return Mix({{0, 1, Knock(0.2f, 190)},
                {0, 0.3f, Clang(0.3f, 480)},
                {0.11f, 0.6f, Knock(0.14f, 240)},
                {0.19f, 0.4f, Knock(0.12f, 215)},
                {0.24f, 0.2f, Knock(0.1f, 260)}})
        .Driven(1.5f)
        .InRoom(0.4f, 0.25f);
}

// Takes arguments, so it cannot be a table entry itself; CarCrash uses it as a layer. From 1200 Hz
// the shards range up to 2640.
Signal Debris(float sec, float lowestHz) {
    const auto shard = [=](Dice& dice) { return Clang(0.09f, lowestHz * dice.Between(1, 2.2f)); };
    return Scatter(sec, 18, shard).Shaped({1, 0.5f, 0.1f});
}

Signal CarBump() {
    return Mix({{0, 1, Thump(0.3f, 75)}, {0, 0.8f, Clang(0.4f, 210).Driven(3)}, {0, 0.7f, Snap(0.2f, 900)}})
        .Driven(1.5f);
}

Signal CarCrash() {
    return Mix({{0, 1, Thump(0.3f, 85)},
                {0, 0.9f, Snap(0.45f, 1700).Driven(3)},
                {0.02f, 0.7f, Clang(0.5f, 330).Driven(3)},
                {0.1f, 0.35f, Debris(0.55f, 1200)}});
}

Signal Gunshot() {
    // Just the snap is driven hard; the thump and the falling tone stay undistorted beneath it.
    return Mix({{0, 1, Snap(0.12f, 1900).Driven(5)},
                {0, 0.8f, Thump(0.13f, 150)},
                {0.01f, 0.35f, Sine(0.2f, {2200, 900, 500, 350}).Struck()}})
        .InRoom(0.5f, 0.25f);
}

Signal Cannon() { return Mix({{0, 1, Boom(1.1f, 2600)}, {0, 0.7f, Snap(0.06f, 1400)}}).InRoom(1.3f, 0.4f); }

Signal Explosion() {
    const auto crackle = [](Dice& dice) { return Snap(0.03f, dice.Between(500, 2500)); };
    // The crackle ends at 1.4 s, while the first boom is still sounding, so it does not trail on
    // alone.
    return Mix({{0, 1, Boom(2, 6000)},
                {0.14f, 0.5f, Boom(1.5f, 2000)},
                {0.2f, 0.2f, Scatter(1.2f, 45, crackle).Shaped({1, 0.5f, 0})}})
        .InRoom(1.2f, 0.3f);
}

}  // namespace

Recipes ActionSounds() {
    // clang-format off
    return {
        {"SE_hit1",         0, Punch},
        {"SE_hit2",         0, Slap},
        {"SE_middle_kick", -3, Swing},
        {"SE_nage",        -2, Throw},
        {"SE_dash",        -3, Dash},
        {"SE_jump_light",  -4, Jump},
        {"SE_jump_end",    -4, Landing},
        {"SE_water_jump",   0, Splash},
        {"SE_paku",        -1, Bite},
        {"SE_desk",         0, DeskClatter},
        {"SE_car_hit1",     0, CarBump},
        {"SE_car_hit2",     0, CarCrash},
        {"SE_gun",          0, Gunshot},
        {"SE_cannon",       2, Cannon},
        {"SE_explosion",    2, Explosion},
    };
    // clang-format on
}

}  // namespace art::audio
