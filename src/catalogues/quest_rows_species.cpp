/*
 * Builds the quests that repeat one task for a whole list of species. A family supplies the key
 * prefix, title pattern, reward and hint, and a species supplies the key ending and the name that
 * fills the pattern. AddSpeciesQuests crosses the two and appends the results to the caller's
 * table, family by family and in list order. That order matters twice: UpdateQuestData numbers
 * quests by their place in the table, and the hint rule counts species from the end of a list.
 */
#include <fmt/core.h>

#include "catalogues/quest_rows.h"

namespace Quest {
namespace {

// The key goes into the quest's key and the name only into its title, so the two may differ:
// "box_turtle" in the touch family gives the key "touch_box_turtle" and the title "Touch the
// turtle". Rewording a name leaves the key as it was, but changing a key makes a different quest.
struct Species {
    std::string_view key;
    Localized name;
};

/// One quest for each of a list of species.
struct Family {
    // Joined to the species key with nothing between them, so the prefix has to bring its own
    // trailing underscore.
    std::string_view keyPrefix;
    // Needs a {} in both languages for the species name. The pattern is parsed only at run time,
    // so the compiler does not catch a malformed one.
    Localized titleFormat;
    int coins;
    // A view, not a copy: the arrays have to outlive the families, which holds because both are
    // constants at namespace scope.
    std::span<const Species> species;
    Localized hint;
    std::size_t unhintedCount;  ///< So many species at the end of the list go without the hint.
};

constexpr Localized kAddMenuHint{"If you can't find it, you can add MENU button to Add button",
                                 "見つからなければ、メニューボタンの追加で出現できます"};
constexpr Localized kDefeatHint{
    "If you can't find it, you can add MENU button to Add button.If you can't beat it, fire tapioca.",
    "見つからなければ、メニューボタンの追加で出現できます。どうしても倒せない場合はタピオカを連射しましょう。"};
constexpr Localized kAvatarHint{"You can play by changing characters on the avatar change page",
                                "アバター変更画面でキャラチェンジしてプレイでいけます"};

// The three lists differ in their members, their order and their spellings.
// clang-format off
constexpr Species kTouchable[] = {
    {"bear", {"bear", "クマ"}},
    {"deer", {"deer", "シカ"}},
    {"box_turtle", {"turtle", "カメ"}},
    {"camel", {"camel", "ラクダ"}},
    {"cape_buffalo", {"buffalo", "バッファロー"}},
    {"cattle", {"cattle", "うし"}},
    {"chick", {"chick", "ひよこ"}},
    {"chicken", {"chicken", "にわとり"}},
    {"comodo_dragon", {"comodo dragon", "コモドオオトカゲ"}},
    {"crocodile", {"crocodile", "わに"}},
    {"goat", {"goat", "ヤギ"}},
    {"horse", {"horse", "うま"}},
    {"indian_elephant", {"elephant", "ゾウ"}},
    {"leopard", {"leopard", "ヒョウ"}},
    {"penguin", {"penguin", "ペンギン"}},
    {"pig", {"pig", "豚"}},
    {"rabbit", {"rabbit", "うさぎ"}},
    {"rhinoceros", {"rhinoceros", "サイ"}},
    {"sheep", {"sheep", "ひつじ"}},
    {"swan_goose", {"swan goose", "あひる"}},
    {"tiger", {"tiger", "トラ"}},
    {"tucano_bird", {"tucano bird", "オオハシ"}},
    {"wildboar", {"wild boar", "いのしし"}},
    {"wolf", {"wolf", "オオカミ"}},
    {"zebra", {"zebra", "しまうま"}},
    {"hipo", {"hippo", "カバ"}},
    {"racoon", {"racoon", "アライグマ"}},
    {"giraffe", {"giraffe", "キリン"}},
    {"panda", {"panda", "パンダ"}},
    {"holstein", {"holstein", "ホルスタイン"}},
};

// Four families share this list, so one more species here means four more quests. Its place counts
// as well: a species appended at the end joins the ones without a hint and pushes the first of
// those, giraffe in the families that leave out four, back among the hinted.
constexpr Species kTargets[] = {
    {"bear", {"bear", "クマ"}},
    {"box_turtle", {"turtle", "カメ"}},
    {"camel", {"camel", "ラクダ"}},
    {"cape_buffalo", {"buffalo", "バッファロー"}},
    {"cattle", {"cattle", "うし"}},
    {"chick", {"chick", "ヒヨコ"}},
    {"chicken", {"chicken", "にわとり"}},
    {"comodo_dragon", {"comodo dragon", "コモドオオトカゲ"}},
    {"crocodile", {"crocodile", "ワニ"}},
    {"deer", {"deer", "シカ"}},
    {"goat", {"goat", "ヤギ"}},
    {"horse", {"horse", "ウマ"}},
    {"indian_elephant", {"elephant", "ゾウ"}},
    {"leopard", {"leopard", "ヒョウ"}},
    {"penguin", {"penguin", "ペンギン"}},
    {"pig", {"pig", "ブタ"}},
    {"rabbit", {"rabbit", "うさぎ"}},
    {"rhinoceros", {"rhinoceros", "サイ"}},
    {"sheep", {"sheep", "ヒツジ"}},
    {"swan_goose", {"swan goose", "アヒル"}},
    {"tiger", {"tiger", "トラ"}},
    {"tucano_bird", {"tucano bird", "オオハシ"}},
    {"wildboar", {"wild boar", "イノシシ"}},
    {"wolf", {"wolf", "オオカミ"}},
    {"zebra", {"zebra", "シマウマ"}},
    {"hipo", {"hipo", "カバ"}},
    {"racoon", {"racoon", "アライグマ"}},
    {"giraffe", {"giraffe", "キリン"}},
    {"panda", {"panda", "パンダ"}},
    {"bear_golden", {"golden bear", "ゴールデンベアー"}},
    {"holstein", {"holstein", "ホルスタイン"}},
};

// Holds people as well as animals, and its keys do not all match the other lists: the boar is
// "wild_boar" here and "wildboar" there. The lists therefore can't be merged or swapped without
// changing quest keys.
constexpr Species kPlayable[] = {
    {"schoolBoy", {"SchoolBoy(Taichi)", "スクールボーイ(タイチ)"}},
    {"schoolGirl2", {"SchoolGirl2(Honoka)", "スクールガール２(ホノカ)"}},
    {"schoolGirl3", {"SchoolGirl3(Satomi)", "スクールガール３(サトミ)"}},
    {"penguin", {"penguin", "ペンギン"}},
    {"rabbit", {"rabbit", "うさぎ"}},
    {"pig", {"pig", "ブタ"}},
    {"chicken", {"chicken", "にわとり"}},
    {"chick", {"chick", "ヒヨコ"}},
    {"deer", {"deer", "シカ"}},
    {"goat", {"goat", "ヤギ"}},
    {"racoon", {"racoon", "アライグマ"}},
    {"tucano_bird", {"tucano bird", "オオハシ"}},
    {"bear", {"bear", "クマ"}},
    {"box_turtle", {"turtle", "カメ"}},
    {"camel", {"camel", "ラクダ"}},
    {"cape_buffalo", {"buffalo", "バッファロー"}},
    {"cattle", {"cattle", "うし"}},
    {"comodo_dragon", {"comodo dragon", "コモドオオトカゲ"}},
    {"crocodile", {"crocodile", "ワニ"}},
    {"horse", {"horse", "ウマ"}},
    {"leopard", {"leopard", "ヒョウ"}},
    {"rhinoceros", {"rhinoceros", "サイ"}},
    {"sheep", {"sheep", "ヒツジ"}},
    {"swan_goose", {"swan goose", "アヒル"}},
    {"tiger", {"tiger", "トラ"}},
    {"wild_boar", {"wild boar", "イノシシ"}},
    {"wolf", {"wolf", "オオカミ"}},
    {"zebra", {"zebra", "シマウマ"}},
    {"hipo", {"hipo", "カバ"}},
    {"indian_elephant", {"elephant", "ゾウ"}},
    {"frogman", {"frog man", "フロッグマン"}},
    {"soldier", {"Soldier", "兵隊"}},
    {"police", {"Police", "警察"}},
    {"doctor", {"Doctor", "教授"}},
    {"clown", {"Clown", "ピエロ"}},
    {"astronaut", {"Astronaut", "宇宙飛行士"}},
    {"panda", {"Panda", "パンダ"}},
    {"bear_golden", {"golden bear", "ゴールデンベアー"}},
    {"holstein", {"holstein", "ホルスタイン"}},
};

// The last number depends on how its list ends. Touch leaves out 3 of 30 species: giraffe, panda
// and holstein. Throwing leaves out 2 of 31, the golden bear and holstein, while the other users
// of that list leave out 4 and so add giraffe and panda. Play leaves out none.
constexpr Family kFamilies[] = {
    {"touch_", {"Touch the {}", "{}と触れ合う"}, 39, kTouchable, kAddMenuHint, 3},
    {"gattai_", {"Fusion the {}", "{}と合体"}, 55, kTargets, kAddMenuHint, 4},
    {"defeat_", {"Defeat {}", "{}を倒す"}, 77, kTargets, kDefeatHint, 4},
    {"throw_toward_", {"Throw toward the {}", "{}に向かって投げる"}, 55, kTargets, kAddMenuHint, 2},
    {"tapioka_hit_", {"Shoot a {} with tapioca", "{}にタピオカ当てる"}, 25, kTargets, kAddMenuHint, 4},
    {"play_", {"Play {}", "{}でプレイ"}, 39, kPlayable, kAvatarHint, 0},
};
// clang-format on

}  // namespace

// Appends without clearing, so the table may already hold other quests. Calling it twice on one
// table would give every key twice.
void AddSpeciesQuests(Table& table) {
    for (const Family& family : kFamilies) {
        for (std::size_t i = 0; i < family.species.size(); ++i) {
            const Species& species = family.species[i];
            // Adding on the left avoids an unsigned subtraction, which would wrap round if a list
            // were shorter than its count. With 30 species and a count of 3, index 26 is the last
            // with a hint, since 26 + 3 < 30 and 27 + 3 is not.
            const bool isHinted = i + family.unhintedCount < family.species.size();
            // The pattern comes from data, so fmt::runtime is needed to get past the compile-time
            // format check. The title is finished text from here on, whereas the hint is handed
            // over as a Localized, empty for the unhinted species.
            table.emplace_back(fmt::format(fmt::runtime(family.titleFormat.Get()), species.name.Get()),
                               fmt::format("{}{}", family.keyPrefix, species.key), family.coins,
                               isHinted ? family.hint : Localized{});
        }
    }
}

}  // namespace Quest
