/*
 * Makes the musical signals and the small effects for menus and events. Some are scores in text
 * form, which Played parses, performs and cuts to length; the others are layered directly from
 * tones and the noises of foley.h. Jingles pairs both kinds with a name and a level.
 */
#include "audio/band.h"
#include "sounds/foley.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

// The scores are parsed when their recipe is made, so a slip in the notation passes the compiler
// and shows up in the bake.
constexpr std::string_view kSchoolChime = R"(
    tempo 104 room 1.8
    part bells 14 legato 2.5
    part vibes 11 level -5 legato 2
    section chime
    bells c5 a4 f4 g4 | a4 c5 f5 -
    vibes = bells
    play chime)";

constexpr std::string_view kFanfare = R"(
    tempo 168
    part trumpets 56 legato 0.85
    part brass 61 level -4 legato 0.85
    part timpani 47 level -6
    drum crash 49 level -11
    section cheer
    trumpets g4 c5 e5 g5 - e5 f5+a5 - - g5+b5 - - | g5+c6 - . .
    brass c4+e4 c4+g4 f4+c4 g4+d4 | c3+g3+e4+c5 - . .
    timpani c3 . g2 g2 | c3
    crash . | x
    play cheer)";

constexpr std::string_view kDefeat = R"(
    tempo 160 room 0.9
    part trumpet 59
    part tuba 58 level -3 legato 0.7
    section slump
    trumpet g4 eb4 f4 d4 | eb4 d4 c4 - - - . .
    tuba c3 . g2 . | ab2 g2 c2 - - - . .
    play slump)";

constexpr std::string_view kPianoFlourish = R"(
    tempo 200
    part piano 0 legato 5
    section flourish
    piano c4 e4 g4 b4 d5 e5+g5 . . . . . . . . . .
    play flourish)";

constexpr std::string_view kDrumSolo = R"(
    tempo 150 room 0.9
    drum snare 38
    drum high 48 level -1
    drum low 43
    drum kick 36 level -1
    drum crash 49 level -3
    section solo
    snare Xooooooooooooooooooooooo | ooooooxxxxxxxxxxxxxxXXXX | XxXx....X.xX.... | X
    high . | . | ....XxXx........ | .
    low . | . | ............XxXx | .
    kick x.x. | xxxx | xxxx | X
    crash . | . | . | X
    play solo)";

/// Faded out by `sec`: cymbals and bells would ring on for far longer than the moment they mark.
Signal Played(std::string_view score, float sec) {
    // Keeps the first signal of the performance; Record and Bake handle one signal per effect.
    Signal signal = Perform(ParseScore(score))[0];
    // Must come before the envelope, which spreads over whatever length it is given. A performance
    // shorter than `sec` is padded with silence.
    signal.samples.resize(SampleCount(sec));
    // Seven points make six equal spans, and the level falls in the last one: over the final
    // second of a 6 s cut, but just 0.23 s of the 1.4 s piano.
    return signal.Shaped({1, 1, 1, 1, 1, 1, 0});
}

Signal BigDrums() {
    const auto drum = [](float sec) {
        // The partials lie close to those of an ideal round drumhead, which are not whole
        // multiples, so the ring has body but no clear note.
        return Mix(
            {{0, 1, Thump(sec, 72)}, {0, 0.6f, Ring(sec, 118, {1, 1.59f, 2.14f, 2.65f})}, {0, 0.5f, Snap(0.07f, 700)}});
    };
    return Mix({{0, 0.75f, drum(0.35f)}, {0.17f, 1, drum(1)}}).InRoom(1.2f, 0.4f);
}

Signal Applause() {
    const auto clap = [](Dice& dice) {
        const float hz = dice.Between(800, 2600);
        return Noise(dice.Between(0.025f, 0.05f)).BandPass(hz, 2.2f).Struck();
    };
    const Signal whistle = Sine(0.5f, {1700, 2500, 2600, 2550, 1900}).Shaped({0, 1, 1, 0.8f, 0});
    // 420 claps in 2.4 s is 175 a second, dense enough to blur into a crowd. Scatter evens out the
    // claps, so the swell and decay come from this envelope alone.
    return Mix({{0, 1, Scatter(2.4f, 420, clap).Shaped({0.4f, 1, 1, 0.9f, 0.6f, 0.3f, 0})}, {0.35f, 0.1f, whistle}})
        .InRoom(0.9f, 0.45f);
}

Signal Sparkle() {
    constexpr float kRunHz[] = {1568, 2093, 2637, 3136, 4186};
    // The bells start 0.05 s apart but last 0.55 s, so the first still rings when the fifth starts
    // at 0.2 s and the run ends as a chord.
    return Repeat(std::size(kRunHz), 0.05f, [&](int i, Dice&) { return Ding(0.55f, kRunHz[i]); }).InRoom(0.9f, 0.4f);
}

Signal Glint() {
    const Signal scrape = Noise(0.13f).BandPass({2500, 7500}, 4).Shaped({0, 0.5f, 1, 0.3f});
    // The ring enters 0.03 s before the scrape ends, so no gap splits them. Its partials 1 and
    // 1.006 beat about 14 times a second, which gives the shimmer.
    return Mix({{0, 0.7f, scrape}, {0.1f, 1, Ring(1, 2350, {1, 1.006f, 1.5f, 2.27f, 3.1f})}}).InRoom(0.8f, 0.3f);
}

// The second tone is a fifth above the first and enters before it has ended.
Signal Accept() { return Mix({{0, 0.8f, Ring(0.1f, 880, {1, 2})}, {0.055f, 1, Ring(0.2f, 1319, {1, 2})}}); }

Signal OpenMenu() {
    constexpr float kRunHz[] = {523, 659, 988};
    return Repeat(std::size(kRunHz), 0.045f, [&](int i, Dice&) { return Ring(0.18f, kRunHz[i], {1, 4}); });
}

Signal Pop() { return Mix({{0, 1, Sine(0.16f, {330, 760, 880, 900, 900}).Struck()}, {0, 0.3f, Snap(0.012f, 1800)}}); }

/// Two things rush together and lock.
Signal SmallFusion() {
    // The sweep lasts 0.14 s and the knock lands at 0.13 s, so the rise runs straight into the
    // impact; change one and the other must move.
    return Mix({{0, 0.5f, Square(0.14f, {260, 420, 1040}).LowPass(2500).Shaped({0, 1, 0.8f})},
                {0.13f, 1, Knock(0.12f, 420)},
                {0.15f, 0.6f, Ding(0.4f, 1568)}});
}

Signal GreatFusion() {
    // Same plan as SmallFusion on a larger scale: the sweep ends at 0.2 s, just after the blow and
    // the clang at 0.19 s, and two bells climb out of them.
    return Mix({{0, 0.45f, Saw(0.2f, {160, 320, 960}).LowPass({600, 5000}, 3).Pulsed(36, 0.5f).Shaped({0.2f, 1})},
                {0.19f, 0.9f, Thump(0.25f, 95)},
                {0.19f, 0.5f, Clang(0.3f, 620)},
                {0.26f, 0.45f, Ding(0.55f, 1319)},
                {0.33f, 0.45f, Ding(0.6f, 1976)}})
        .InRoom(0.6f, 0.25f);
}

}  // namespace

Recipes Jingles() {
    // clang-format off
    return {
        {"SE_cyaimu",     -3, [] { return Played(kSchoolChime, 6); }},
        {"SE_fanfare",     0, [] { return Played(kFanfare, 2.9f); }},
        {"SE_gameover",   -1, [] { return Played(kDefeat, 3.2f); }},
        {"SE_piano",      -2, [] { return Played(kPianoFlourish, 1.4f); }},
        {"SE_drum_roll",   0, [] { return Played(kDrumSolo, 6); }},
        {"SE_dodon",       1, BigDrums},
        {"SE_hakusyu",    -2, Applause},
        {"SE_kira",       -4, Sparkle},
        {"SE_syakin",     -4, Glint},
        {"SE_on_youtube", -4, Accept},
        {"SE_menu_on",    -4, OpenMenu},
        {"SE_pon",        -1, Pop},
        {"SE_gatai1",     -2, SmallFusion},
        {"SE_gatai2",     -2, GreatFusion},
    };
    // clang-format on
}

}  // namespace art::audio
