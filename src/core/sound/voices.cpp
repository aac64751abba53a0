/*
 * Picks the cry a character makes when hurt, attacking or greeting, and plays it as an ordinary
 * effect. VoiceOf turns the character's kind into a set of three cries, and Utter picks a take of
 * the one asked for. The set is looked up anew for each cry and nothing is remembered between
 * them.
 */
#include <algorithm>

#include "characters/chara.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/base/strings.h"

namespace Sound {
namespace {

using Kind = CharaKind;

/// A clip name. Where there are several takes, "#" stands for the take's number.
struct Cry {
    std::string_view name;
    // Takes are numbered from 1 to this. With more than one, the name needs a "#", or the same
    // clip name would come out each time.
    int takes = 1;
};

struct Voice {
    Cry damage;
    Cry attack;
    Cry greeting;
};

struct AnimalVoice {
    // Either kind selects the row. A row with one kind leaves the second entry null.
    std::array<Kind::Flag, 2> kinds;
    Voice voice;
};

// clang-format off
constexpr Voice kGirl{{"VO_girl#_damage", 2}, {"VO_girl#_attack", 2}, {"VO_girl_hello#", 10}};
constexpr Voice kBoy{{"VO_boy#_damage", 2}, {"VO_boy#_attack", 2}, {"VO_boy_hello#", 3}};
// For animals that match no row below.
constexpr Voice kOtherAnimal{{"VO_bear_damage"}, {"VO_animal_attack"}, {"VO_bear_aisatu"}};

// Searched from the top, so a character with flags from two rows gets the upper one. A new animal
// needs only a row here, and without one it falls back to kOtherAnimal.
constexpr AnimalVoice kAnimalVoices[] = {
    {{&Kind::_isBear}, {{"VO_bear_damage"}, {"VO_bear_attack"}, {"VO_bear_aisatu"}}},
    {{&Kind::_isDeer}, {{"VO_deer_damage"}, {"VO_deer_attack"}, {"VO_deer_attack"}}},
    {{&Kind::_isHipo}, {{"VO_hipo_damage"}, {"VO_hipo_attack"}, {"VO_hipo_greet"}}},
    {{&Kind::_isRacoon}, {{"VO_racoon"}, {"VO_racoon"}, {"VO_racoon"}}},
    {{&Kind::_isCattle, &Kind::_isBuffalo}, {{"VO_cow_damage"}, {"VO_cow_attack#", 2}, {"VO_cow_aisatu"}}},
    {{&Kind::_isChick}, {{"VO_chick"}, {"VO_chick"}, {"VO_chick"}}},
    {{&Kind::_isChicken}, {{"VO_chicken_damage"}, {"VO_chicken_attack_aisatu"}, {"VO_chicken_attack_aisatu"}}},
    {{&Kind::_isElephant}, {{"VO_elephant#", 3}, {"VO_elephant#", 3}, {"VO_elephant#", 3}}},
    {{&Kind::_isGoat}, {{"VO_goat_damage"}, {"VO_goat_aisatu_attack"}, {"VO_goat_aisatu_attack"}}},
    {{&Kind::_isHorse}, {{"VO_horse_damage"}, {"VO_horse_aisatu"}, {"VO_horse_aisatu"}}},
    {{&Kind::_isPig, &Kind::_isInosisi}, {{"VO_pig_damage"}, {"VO_pig_attack"}, {"VO_pig_aisatu"}}},
    {{&Kind::_isRabbit}, {{"VO_rabbit_damage"}, {"VO_rabbit_attack"}, {"VO_rabbit_aisatu"}}},
    {{&Kind::_isRhino}, {{"VO_sai_damage"}, {"VO_sai_attack"}, {"VO_sai_aisatu"}}},
    {{&Kind::_isSheep}, {{"VO_sheep_damage"}, {"VO_sheep_attack"}, {"VO_sheep_aisatu"}}},
    {{&Kind::_isWani}, {{"VO_wani_damage"}, {"VO_wani_attack"}, {"VO_wani_aisatu"}}},
    {{&Kind::_isWolf}, {{"VO_wolf_damage"}, {"VO_wolf_attack"}, {"VO_wolf_aisatu"}}},
    {{&Kind::_isZebra}, {{"VO_zebura_damage"}, {"VO_zebura_attack"}, {"VO_zebura_aisatu"}}},
    {{&Kind::_isCamel}, {{"VO_camel_asika"}, {"VO_camel_asika"}, {"VO_camel_asika"}}},
    {{&Kind::_isTurtle}, {{"VO_turtle_uribou"}, {"VO_turtle_uribou"}, {"VO_turtle_uribou"}}},
};
// clang-format on

Voice VoiceOf(const Kind& chara) {
    // Tested before any animal flag, so a human never gets an animal's voice.
    if (chara._isHuman) return chara._isGirl ? kGirl : kBoy;
    if (chara._isTucano || chara._isAhiru || chara._isPenguin) {
        // Drawn on each lookup, so the same bird may squawk one time and quack the next.
        const Cry call{Chance(0.5f) ? "VO_common_bird_Turkey_Squawk1" : "VO_duck"};
        return {call, call, call};
    }
    const auto row =
        std::ranges::find_if(kAnimalVoices, [&](const AnimalVoice& voice) { return chara.IsAny(voice.kinds); });
    // The end must be tested before the row is read, since an unlisted animal has none.
    return row == std::end(kAnimalVoices) ? kOtherAnimal : row->voice;
}

// RandomInt leaves out its upper bound, hence the + 1: two takes give 1 or 2, and
// "VO_girl#_damage" becomes "VO_girl2_damage". With one take the number is 1, and a name without
// "#" stays as it is.
void Utter(const Cry& cry) { SndSE(engine::ReplaceAll(cry.name, "#", std::to_string(RandomInt(1, cry.takes + 1)))); }

}  // namespace

void VO_damage(const Chara& chara) { Utter(VoiceOf(chara).damage); }

void VO_attack(const Chara& chara) { Utter(VoiceOf(chara).attack); }

void VO_greet(const Chara& chara) { Utter(VoiceOf(chara).greeting); }

}  // namespace Sound
