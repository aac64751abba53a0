/*
 * Turns two tables of animal cries into recipes that are rendered later. A row names a sound and
 * lists its cries, each pairing a Throat constant with a length, letters to pronounce and a tune
 * in semitones. AnimalCalls flattens both tables into recipes whose make function runs Voice,
 * which has Utter render the cries, lines them up in time and puts the mix in a room. The tables
 * are plain data, so a letter Utter does not know throws when the recipe is made, not when the
 * table is built.
 */
#include "sounds/recipes.h"
#include "sounds/throat.h"

namespace art::audio {
namespace {

// Shared by both tables. Record adds it to kEffectDb, so a call is aimed at -16 - 1.5 = -17.5 dB.
constexpr float kCallDb = -1.5f;

// clang-format off
//                          pitch  size   breath rasp   quiver  at Hz
constexpr Throat kBear     {  88,  1.5f,  0.35f, 0.9f,  0.45f, 24};
constexpr Throat kBigCat   { 135,  1.15f, 0.45f, 1,     0.5f,  33};
constexpr Throat kCamel    { 125,  1.25f, 0.15f, 0.6f,  0.7f,  15};
// Fields left out take the defaults in Throat, so there is no undertone or quiver and the pitch
// wanders by just 0.12 semitones either way. Size divides the formants: the "o" of this throat
// rings at 490 / 0.2 = 2450 Hz.
constexpr Throat kChick    {3100,  0.2f,  0};
constexpr Throat kHen      { 430,  0.65f, 0.1f,  0.35f};
constexpr Throat kTurkey   { 620,  0.6f,  0.1f,  0.5f,  0.9f,  17};
constexpr Throat kDuck     { 235,  0.66f, 0.12f, 0.4f};
constexpr Throat kCow      { 118,  1.25f, 0.04f, 0.1f};
constexpr Throat kDeer     { 820,  0.7f,  0.12f, 0.1f};
constexpr Throat kElephant { 410,  0.72f, 0.12f, 0.4f,  0.3f,  38};
constexpr Throat kGoat     { 340,  0.78f, 0.08f, 0.2f,  0.75f, 12};
constexpr Throat kSheep    { 225,  0.95f, 0.1f,  0.22f, 0.65f, 8};
constexpr Throat kHippo    {  74,  1.7f,  0.15f, 0.45f};
constexpr Throat kHorse    { 620,  0.85f, 0.18f, 0.3f,  0.8f,  11};
// Used in the rhino, cow, horse and zebra calls, so a change here is heard in all four. With
// breath at 0.9 a voiced letter keeps 1 - 0.7 * 0.9 = 0.37 of its tone; the rest of the sound is
// air.
constexpr Throat kSnort    {  60,  1.3f,  0.9f,  0.6f,  0.85f, 28};
constexpr Throat kPig      { 115,  0.95f, 0.3f,  0.9f,  0.6f,  42};
constexpr Throat kSqueal   {1050,  0.65f, 0.2f,  0.55f};
constexpr Throat kRabbit   {1350,  0.42f, 0.12f};
constexpr Throat kRaccoon  {1150,  0.5f,  0.2f,  0.3f,  0.95f, 21};
constexpr Throat kRhino    { 100,  1.6f,  0.6f,  0.6f};
constexpr Throat kTurtle   { 520,  0.7f,  0.45f, 0.15f};
constexpr Throat kCrocodile{  52,  1.6f,  0.3f,  0.8f,  0.8f,  17};
// Even at full breath 0.3 of the voicing remains, so the pitch still matters a little.
constexpr Throat kHiss     { 200,  0.6f,  1};
constexpr Throat kWolf     { 390,  0.9f,  0.04f, 0,     0.08f, 5};
constexpr Throat kSnarl    { 150,  1,     0.35f, 0.9f,  0.5f,  30};
constexpr Throat kBark     { 330,  0.95f, 0.3f,  0.55f};
constexpr Throat kZebra    { 480,  0.85f, 0.3f,  0.4f};
// clang-format on

struct Cry {
    Throat throat;
    float sec;
    std::string_view sounds;
    // Spread over the whole cry, so the number of points need not match the number of letters. A
    // bare 0 stays at the throat's own pitch.
    Curve tune;
    // Voice takes 0.1 off the strength per repeat. The largest count in the tables is 4, which
    // ends at 0.7; an eleventh repeat would be silent.
    int times = 1;
};

/// Cries, one after the other.
struct Call {
    const char* name;
    std::vector<Cry> cries;
};

/// Each repeat of a cry is a little lower, longer and softer, as the breath runs out.
Signal Voice(const Call& call) {
    constexpr float kGapSec = 0.045f;
    std::vector<Layer> layers;
    float atSec = 0;
    // A copy on purpose: the inner loop changes pitch and length, and neither the call nor the
    // next cry may inherit that.
    for (Cry cry : call.cries) {
        for (int i = 0; i < cry.times; ++i) {
            layers.push_back({atSec, 1 - 0.1f * i, Utter(cry.throat, cry.sec, cry.sounds, cry.tune)});
            // Advances by the length just uttered, so this must come before the stretch below. The
            // three "boo" of VO_chicken_attack_aisatu start at 0, 0.125 and 0.254 s, with the
            // pitch going 430, 417, 405 Hz, and the next cry follows at 0.387 s.
            atSec += cry.sec + kGapSec;
            cry.throat.pitchHz *= 0.97f;
            cry.sec *= 1.05f;
        }
    }
    // The room is added to the finished mix, so the echo of one cry runs on under the next.
    return Mix(layers).InRoom(0.4f, 0.12f);
}

// clang-format off
std::vector<Call> WildCalls() {
    // In VO_hipo_greet, "uee" peaks 14 semitones above 74 Hz, at about 166 Hz, and then "hooo"
    // sounds four times at falling strength.
    return {
        {"VO_animal_attack", {{kBigCat, 0.7f, "raAaaou", {-3, 4, 3, -1, -6}}}},
        {"VO_bear_aisatu",   {{kBear, 0.3f, "huom", {0, 2, -2}}, {kBear, 0.5f, "woom", {1, 3, -3}}}},
        {"VO_bear_attack",   {{kBear, 0.95f, "goaaaaou", {-2, 5, 6, 3, -4}}}},
        {"VO_bear_damage",   {{kBear, 0.5f, "aaouu", {9, 10, 4, -1}}}},
        {"VO_camel_asika",   {{kCamel, 0.95f, "muoaaArr", {-2, 3, 4, 1, -4}}}},
        {"VO_deer_attack",   {{kDeer, 0.7f, "uiiieu", {-5, 3, 5, 4, -4}}}},
        {"VO_deer_damage",   {{kDeer, 0.24f, "ieA", {6, 5, -3}}}},
        {"VO_elephant1",     {{kElephant, 1.1f, "uAAAAAe", {-7, 3, 5, 5, 4, -2}}}},
        {"VO_elephant2",     {{kElephant, 0.25f, "uAA", {-4, 3, 2}}, {kElephant, 0.75f, "uAAAe", {-2, 7, 8, 6, 1}}}},
        {"VO_elephant3",     {{kElephant, 0.85f, "oaAAao", {-9, -2, 2, 0, -3, -10}}}},
        {"VO_hipo_attack",   {{kHippo, 0.85f, "woaaaao", {0, 7, 8, 5, -1}}}},
        {"VO_hipo_damage",   {{kHippo, 0.45f, "eaoo", {13, 11, 2}}}},
        {"VO_hipo_greet",    {{kHippo, 0.3f, "uee", {6, 14, 12}}, {kHippo, 0.15f, "hooo", {3, 4, 0}, 4}}},
        {"VO_rabbit_aisatu", {{kRabbit, 0.09f, "uu", {-3, 1}, 2}}},
        {"VO_rabbit_attack", {{kRabbit, 0.07f, "kii", {0, 4, 1}, 3}}},
        {"VO_rabbit_damage", {{kRabbit, 0.3f, "iie", {3, 8, 6, -1}}}},
        {"VO_racoon",        {{kRaccoon, 0.3f, "riiie", {-2, 3, 0}, 2}}},
        {"VO_sai_aisatu",    {{kRhino, 0.55f, "mmuum", {5, 9, 7, 3}}, {kSnort, 0.2f, "fuh", 0}}},
        {"VO_sai_attack",    {{kSnort, 0.16f, "hoh", 0, 2}, {kRhino, 0.55f, "oaao", {0, 5, 3, -3}}}},
        {"VO_sai_damage",    {{kRhino, 0.45f, "eeou", {15, 17, 6}}}},
        {"VO_turtle_uribou", {{kTurtle, 0.16f, "kuui", {-2, 0, 4}, 2}}},
        {"VO_wani_aisatu",   {{kCrocodile, 0.9f, "muoom", {0, 3, 2, -2}}}},
        {"VO_wani_attack",   {{kHiss, 0.35f, "hAAA", 0}, {kCrocodile, 0.45f, "aaao", {7, 9, 2}}}},
        {"VO_wani_damage",   {{kCrocodile, 0.3f, "Aao", {14, 10, 3}}, {kHiss, 0.3f, "Aah", 0}}},
        {"VO_wolf_aisatu",   {{kWolf, 1.6f, "aouuuuuuu", {-7, 1, 4, 5, 5, 4, 2, -3}}}},
        {"VO_wolf_attack",   {{kSnarl, 0.35f, "rrAr", {-2, 0, 2}}, {kBark, 0.14f, "waau", {0, 4, -5}, 2}}},
        {"VO_wolf_damage",   {{kWolf, 0.15f, "yaiu", {12, 17, 9}, 2}}},
        {"VO_zebura_aisatu", {{kZebra, 0.17f, "kwaha", {-4, 5, -3}, 3}}},
        {"VO_zebura_attack", {{kZebra, 0.11f, "wia", {0, 8, 1}, 4}, {kSnort, 0.2f, "fuf", 0}}},
        {"VO_zebura_damage", {{kZebra, 0.2f, "hii", {8, 12}}, {kZebra, 0.3f, "aao", {-3, -4, -9}}}},
    };
}

std::vector<Call> FarmCalls() {
    return {
        {"VO_chick",                      {{kChick, 0.11f, "oo", {0, 4, 2, -4}, 3}}},
        {"VO_chicken_attack_aisatu",      {{kHen, 0.08f, "boo", {-3, 0, -4}, 3}, {kHen, 0.42f, "gaAAe", {0, 9, 9, 8, 4}}}},
        {"VO_chicken_damage",             {{kHen, 0.17f, "kAAa", {6, 12, 7}, 2}}},
        {"VO_common_bird_Turkey_Squawk1", {{kTurkey, 0.65f, "gAoAoAou", {2, 5, 2, 0, -4}}}},
        {"VO_duck",                       {{kDuck, 0.18f, "wAAAk", {1, 3, 0, -3}, 3}}},
        {"VO_cow_aisatu",                 {{kCow, 1.3f, "mmuoooou", {-4, 0, 3, 3, 2, -3}}}},
        {"VO_cow_attack1",                {{kCow, 0.8f, "moaaou", {-1, 6, 7, 5, 0}}}},
        {"VO_cow_attack2",                {{kSnort, 0.18f, "fuh", 0}, {kCow, 0.65f, "mooao", {-3, 2, 8, 3}}}},
        {"VO_cow_damage",                 {{kCow, 0.5f, "maaou", {7, 11, 8, 0}}}},
        {"VO_goat_aisatu_attack",         {{kGoat, 0.8f, "meeeeAA", {-2, 1, 1, 0, -2}}}},
        {"VO_goat_damage",                {{kGoat, 0.42f, "mAAAe", {3, 7, 5, 0}}}},
        {"VO_horse_aisatu",               {{kHorse, 1.1f, "iiieeAAao", {2, 10, 9, 5, 0, -6, -13}}, {kSnort, 0.35f, "puuf", 0}}},
        {"VO_horse_damage",               {{kHorse, 0.5f, "hiieA", {7, 13, 8, -2}}}},
        {"VO_pig_aisatu",                 {{kPig, 0.19f, "ooink", {-2, 3, 6}, 2}}},
        {"VO_pig_attack",                 {{kPig, 0.11f, "goo", {0, 3, -2}, 3}, {kSqueal, 0.25f, "uie", {-9, -2, -4}}}},
        {"VO_pig_damage",                 {{kSqueal, 0.55f, "wiiiee", {-6, 3, 5, 3, -3}}}},
        {"VO_sheep_aisatu",               {{kSheep, 0.95f, "bAAAAAAa", {-1, 1, 1, 0, -2}}}},
        {"VO_sheep_attack",               {{kSheep, 0.55f, "baaaAA", {0, 4, 3, 1}}}},
        {"VO_sheep_damage",               {{kSheep, 0.42f, "beeeA", {6, 9, 2}}}},
    };
}
// clang-format on

}  // namespace

Recipes AnimalCalls() {
    Recipes recipes;
    for (const auto group : {WildCalls, FarmCalls}) {
        // The table returned by group() is gone after this loop, so the lambda keeps its own copy
        // of the call. The letters are views of string literals and stay valid.
        for (const Call& call : group()) recipes.push_back({call.name, kCallDb, [call] { return Voice(call); }});
    }
    return recipes;
}

}  // namespace art::audio
