/*
 * Gives the spoken lines their voices. HumanVoices holds a table of lines, each with a speaker, a
 * length, letters and a tune, and turns every row into a recipe that calls Utter once. Unlike the
 * animal calls, a line is a single breath with no repeats and no room.
 */
#include "sounds/recipes.h"
#include "sounds/throat.h"

namespace art::audio {
namespace {

constexpr float kSpeechDb = -2;

// clang-format off
constexpr Throat kBrightGirl{.pitchHz = 400, .size = 0.74f, .breath = 0.06f};
constexpr Throat kCalmGirl  {.pitchHz = 310, .size = 0.82f, .breath = 0.16f};
constexpr Throat kTinyGirl  {.pitchHz = 490, .size = 0.68f, .breath = 0.1f, .quiver = 0.12f, .quiverHz = 9};
constexpr Throat kKeenBoy   {.pitchHz = 215, .size = 0.9f,  .breath = 0.06f, .rasp = 0.05f};
// Rasp also unsteadies the pitch: 0.18 lets it wander 0.12 + 1.3 * 0.18 = 0.35 semitones either
// way, against 0.19 for kKeenBoy.
constexpr Throat kGruffBoy  {.pitchHz = 160, .size = 0.98f, .breath = 0.1f,  .rasp = 0.18f};
// clang-format on

struct Line {
    const char* name;
    Throat speaker;
    float sec;
    // Letters share `sec` evenly, so adding one shortens the others. In VO_girl_hello1 the two "_"
    // silence the voice before the "h".
    std::string_view sounds;
    // Relative to the speaker, so the same tune suits any of them: 5 semitones above 400 Hz is
    // about 534 Hz.
    Curve tune;
};

}  // namespace

Recipes HumanVoices() {
    // clang-format off
    const Line lines[] = {
        {"VO_girl1_attack",     kBrightGirl, 0.24f, "eeeii",                  {2, 6, 5, 1}},
        {"VO_girl2_attack",     kCalmGirl,   0.26f, "yyaaaa",                 {0, 6, 7, 3}},
        {"VO_girl1_damage",     kBrightGirl, 0.32f, "kyaaaah",                {5, 10, 8, 2}},
        {"VO_girl2_damage",     kCalmGirl,   0.36f, "ii__taaa",               {4, 6, 9, 1}},
        {"VO_girl_hello1",      kBrightGirl, 0.5f,  "yaa__hoooo",             {1, 5, 5, 2, 1}},
        {"VO_girl_hello2",      kCalmGirl,   0.66f, "koonnnii_ciiwaaa",       {-2, 2, 3, 3, 2, 1}},
        {"VO_girl_hello3",      kTinyGirl,   0.36f, "haaaaii",                {-2, 2, 0, 4}},
        {"VO_girl_hello4",      kBrightGirl, 0.46f, "oohaayooo",              {-2, 3, 4, 5}},
        {"VO_girl_hello5",      kCalmGirl,   0.42f, "dooomooo",               {4, 3, -1, -2}},
        {"VO_girl_hello6",      kTinyGirl,   0.46f, "nee_neee",               {3, -1, 4, 0}},
        {"VO_girl_hello7",      kBrightGirl, 0.5f,  "geenn_kiii",             {2, 0, -2, 1, 7}},
        {"VO_girl_hello8",      kCalmGirl,   0.44f, "haarooo_",               {1, 5, 0, 2}},
        {"VO_girl_hello9",      kTinyGirl,   0.44f, "ee_hee_hee",             {0, 4, 2, 0}},
        {"VO_girl_hello10",     kBrightGirl, 0.6f,  "yooroocii_kuuu",         {-3, 2, 3, 3, 5}},
        {"VO_girl_goodmorning", kCalmGirl,   1.1f,  "oohaayooogoosaaiimaaas", {-1, 4, 5, 4, 3, 4, 5, 0}},
        {"VO_eat_manpuku",      kBrightGirl, 0.9f,  "maaann_puu_kuuuu",       {-3, 2, 3, 2, -1, -5}},
        {"VO_boy1_attack",      kKeenBoy,    0.25f, "taaaah",                 {3, 7, 5, 1}},
        {"VO_boy2_attack",      kGruffBoy,   0.34f, "ooryaaa",                {0, 3, 8, 4}},
        {"VO_boy1_damage",      kKeenBoy,    0.33f, "uwaaaah",                {3, 9, 6, -1}},
        {"VO_boy2_damage",      kGruffBoy,   0.24f, "guuuh",                  {6, 4, -2}},
        {"VO_boy_hello1",       kKeenBoy,    0.28f, "yyoooo",                 {-1, 4, 3, -1}},
        {"VO_boy_hello2",       kGruffBoy,   0.36f, "ooo_ssu",                {1, 5, 2, 0}},
        {"VO_boy_hello3",       kKeenBoy,    0.46f, "ciiwaaas",               {0, 1, 5, 2}},
    };
    // clang-format on
    Recipes recipes;
    for (const Line& line : lines) {
        // Captured by value because `lines` is local and the recipe is made after this function
        // has returned.
        recipes.push_back(
            {line.name, kSpeechDb, [line] { return Utter(line.speaker, line.sec, line.sounds, line.tune); }});
    }
    return recipes;
}

}  // namespace art::audio
