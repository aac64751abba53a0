/*
 * Holds the animals' names in English and Japanese and hands them out as a list in the player's
 * language.
 */
#include "core/animal_names.h"

#include "core/text.h"

namespace Com {
namespace {

// clang-format off
constexpr Localized kAnimalNames[] = {
    {"Bear", "クマ"},
    {"Deer", "シカ"},
    {"Goat", "ヤギ"},
    {"Pig", "ブタ"},
    {"Sheep", "ヒツジ"},
    {"Horse", "ウマ"},
    {"Leopard", "ヒョウ"},
    {"Cow", "ウシ"},
    {"Chicken", "ニワトリ"},
    {"WildBoar", "イノシシ"},
    {"Buffalo", "バッファロー"},
    {"Tiger", "トラ"},
    {"Crocodile", "ワニ"},
    {"Rabbit", "ウサギ"},
    {"Wolf", "オオカミ"},
    {"Duck", "アヒル"},
    {"Turtle", "カメ"},
    {"Chick", "ヒヨコ"},
    {"Komodo Dragon", "オオトカゲ"},
    {"Toucan", "オオハシ"},
    {"Zebra", "シマウマ"},
    {"Camel", "ラクダ"},
    {"Rhino", "サイ"},
    {"Elephant", "ゾウ"},
    {"Penguin", "ペンギン"},
    {"Pegasus", "ペガサス"},
    {"School girl", "女子高生"},
    {"School boy", "男子高生"},
    {"Hippo", "カバ"},
};
// clang-format on

}  // namespace

// The list keeps the table's order, so inserting a row shifts the index of every name after it.
std::vector<std::string> GetAnimalNames() {
    std::vector<std::string> names;
    // The language is picked on each call, so a list fetched earlier keeps its old texts.
    for (const Localized& name : kAnimalNames) names.push_back(name.Get());
    return names;
}

}  // namespace Com
