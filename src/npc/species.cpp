/*
 * Holds the fixed table of animals and finds rows in it by key. AllSpecies gives the whole table,
 * FindSpecies a single row or the stand-by kUnknown. Both live at namespace scope as constants, so
 * the span and the references stay valid as long as the program runs. Rows are filled by position:
 * a new field in Species needs its value at the same place in the rows, and two numbers swapped by
 * mistake would still compile.
 */
#include "npc/species.h"

#include <algorithm>

namespace {

using Kind = CharaKind;

// clang-format off
constexpr Species kSpecies[] = {
    // key, name, mass, hp, attack, dangerous, walking force, kind
    {"panda", {"Panda", "パンダ"}, 7, 10, 5, true, 10, 100, &Kind::_isPanda},
    {"bear", {"Bear", "くま"}, 7, 10, 5, true, 10, 100, &Kind::_isBear},
    {"bear_golden", {"GoldenBear", "ゴールデンベアー"}, 7, 100, 5, true, 10, 100, &Kind::_isBear},
    {"whitebear", {"PolarBear", "シロクマ"}, 7, 30, 5, true, 10, 100, &Kind::_isBear},
    {"box_turtle", {"Turtle", "カメ"}, 5, 10, 1, false, 10, 50, &Kind::_isTurtle},
    {"camel", {"Camel", "らくだ"}, 10, 6, 2, false, 10, 50, &Kind::_isCamel},
    {"cape_buffalo", {"Buffalo", "バッファロー"}, 6, 8, 4, true, 10, 100, &Kind::_isBuffalo},
    {"cattle", {"Cattle", "うし"}, 6, 5, 2, false, 10, 50, &Kind::_isCattle},
    {"cattle_golden", {"GoldenBull", "ゴールデンうし"}, 6, 50, 5, false, 10, 50, &Kind::_isCattle},
    {"holstein", {"Holstein", "ホルスタイン"}, 6, 5, 2, false, 10, 50, &Kind::_isCattle},
    {"chick", {"Chick", "ひよこ"}, 1, 10, 1, false, 10, 50, &Kind::_isChick},
    {"chicken", {"Chicken", "にわとり"}, 2, 2, 1, false, 100, 200, &Kind::_isChicken},
    {"comodo_dragon", {"Comodo Dragon", "コモドオオトカゲ"}, 6, 12, 2, true, 10, 50, &Kind::_isOotokage},
    {"crocodile", {"Crocodile", "わに"}, 7, 10, 5, true, 10, 50, &Kind::_isWani},
    {"deer_male", {"Deer", "シカ"}, 5, 4, 2, false, 30, 150, &Kind::_isDeer},
    {"goat", {"Goat", "ヤギ"}, 5, 2, 2, false, 10, 80, &Kind::_isGoat},
    {"horse", {"Horse", "うま"}, 3, 5, 2, false, 50, 200, &Kind::_isHorse},
    {"horse_golden", {"Horse", "うま"}, 3, 5, 2, false, 50, 200, &Kind::_isHorse},
    {"indian_elephant", {"Elephant", "ゾウ"}, 10, 25, 100, true, 10, 60, &Kind::_isElephant},
    {"leopard", {"Leopard", "ヒョウ"}, 4, 10, 5, true, 50, 300, &Kind::_isLeopard},
    {"penguin", {"Penguin", "ペンギン"}, 3, 2, 1, false, 50, 200, &Kind::_isPenguin},
    {"pig", {"Pig", "ブタ"}, 8, 3, 1, false, 10, 60, &Kind::_isPig},
    {"rabbit", {"Rabbit", "うさぎ"}, 3, 1, 1, false, 50, 200, &Kind::_isRabbit},
    {"rhinoceros", {"Rhino", "サイ"}, 8, 16, 7, true, 10, 70, &Kind::_isRhino},
    {"sheep", {"Sheep", "ひつじ"}, 6, 4, 1, false, 10, 70, &Kind::_isSheep},
    {"swan_goose", {"Swan goose", "あひる"}, 3, 3, 1, false, 10, 70, &Kind::_isAhiru},
    {"swan_goose_golden", {"GoldenGoose", "ゴールデングース"}, 3, 50, 1, false, 10, 70, &Kind::_isAhiru},
    {"tiger", {"Tiger", "トラ"}, 5, 8, 8, true, 50, 250, &Kind::_isTiger},
    {"tucano_bird", {"Tucano bird", "オオハシ"}, 2, 1, 1, false, 100, 250, &Kind::_isTucano},
    {"wild_boar", {"Wild boar", "いのしし"}, 4, 5, 2, false, 30, 200, &Kind::_isInosisi},
    {"wolf", {"Wolf", "オオカミ"}, 4, 4, 3, true, 30, 200, &Kind::_isWolf},
    {"zebra", {"Zebura", "しまうま"}, 4, 7, 2, false, 30, 200, &Kind::_isZebra},
    {"hipo", {"Hippo", "カバ"}, 10, 15, 10, true, 10, 100, &Kind::_isHipo},
    {"racoon", {"Racoon", "アライグマ"}, 1, 3, 2, true, 30, 300, &Kind::_isRacoon},
    {"giraffe", {"Giraffe", "キリン"}, 7, 10, 2, false, 10, 100, &Kind::_isGiraffe},
};
// clang-format on

constexpr Species kUnknown{"", {}, 5, 3, 1, false, 150, 150, nullptr};

}  // namespace

// Golden variants are rows of their own here, while kUnknown is not among them. Several rows may
// share one kind, as "bear" and "whitebear" do, so a kind does not identify a row.
std::span<const Species> AllSpecies() { return kSpecies; }

const Species& FindSpecies(std::string_view key) {
    // The whole key has to match, case included: "bear_golden" finds its own row and never falls
    // back to "bear".
    const Species* row = std::ranges::find(kSpecies, key, &Species::key);
    // The end of the table must not be dereferenced. A caller that gets kUnknown holds a row whose
    // kind is null, and has to test that before using it.
    return row == std::end(kSpecies) ? kUnknown : *row;
}
