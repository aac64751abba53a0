/*
 * Runs the drinks machine: touching it shows a menu, and leaving it closes the dialog. ShowMenu
 * sells just the juice on the first school day and the whole table later. Buy charges the price
 * and then plays out the purchase on timers, ending in TakeEffect, which resizes the player and
 * saves the quest. _dialog holds the menu or the shortage message, so that either goes away with
 * the contact.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/shops.h"
#include "game/shops/till.h"

namespace GameManager {
namespace {

struct Drink {
    Localized name;
    int price;
    float growth;  ///< What it multiplies the player's size by.
    std::string_view questKey;
    Localized effect;
};

// clang-format off
constexpr Drink kDrinks[] = {
    {{"Orange juice", "オレンジジュース"}, 30, 1,     "DrinkOrangeJuice", {"Rich in vitamin C and delicious!", "ビタミンC豊富で美味しい！"}},
    {{"Giant drink", "オオキクナール"},    50, 1.5f,  "BecomeLarger",     {"Your scale become larger!", "大きくなりました！"}},
    {{"Dwarf drink", "チイサクナール"},    50, 0.75f, "BecomeSmaller",    {"Your scale become smaller！", "小さくなりました！"}},
};
// clang-format on

/// Before this school day only the first drink is in stock.
constexpr int kFullStockDay = 2;

constexpr float kStepSec = 0.3f;
constexpr float kGrowSec = 0.5f;
constexpr int kToastSize = 18;

ObjectHandle _dialog;

void TakeEffect(const Drink& drink) {
    Sound::SndSE("SE_syakin");
    // Multiplies the present size, so effects add up: two giant drinks give 2.25 times, and a
    // giant and a dwarf drink 1.125 times. A factor of 1 starts no tween.
    if (drink.growth != 1) engine::TweenScale(_player, _player->LocalScale() * drink.growth, kGrowSec);
    Com::AddAnimeTxt(Sized(kToastSize, Yellow(drink.effect.Get())));
    Quest::SaveQuestData(drink.questKey);
}

void Buy(const Drink& drink) {
    if (!Till::Charge(drink.price)) {
        // Kept like the menu, so leaving the machine closes this message too.
        _dialog = Till::ShowShortage();
        return;
    }
    Sound::SndSE("SE_bending_pi_gachan");
    const std::string name = Yellow(drink.name.Get());
    Com::AddAnimeTxt(Sized(kToastSize, White(Tr("You bought " + name + "!\nsmall fullness recovery!",
                                                name + "を購入して飲みました！\n満腹率が小回復！"))));
    After(kStepSec, [] { Sound::SndSE("SE_canOpen"); });
    // The can opens after 0.3 seconds and the drink works after 0.6. The reference stays valid
    // because drinks come from the constant table.
    After(2 * kStepSec, [&drink] { TakeEffect(drink); });
}

std::string Menu(bool isFullStock) {
    std::string menu = Tr("Please choose the juice", "ジュースを選んでください") + Sized(9, "\n\n") +
                       fmt::format("1. {} {}coin", kDrinks[0].name.Get(), kDrinks[0].price);
    // The first drink is written above with its price in either case. The others show theirs only
    // with full stock, and i + 1 makes the numbering start at 1.
    for (std::size_t i = 1; i < std::size(kDrinks); ++i) {
        const std::string offer =
            isFullStock ? fmt::format("{}coin", kDrinks[i].price) : Tr("Arrival tomorrow", "明日入荷");
        menu += fmt::format("\n{}. {}　{}", i + 1, kDrinks[i].name.Get(), offer);
    }
    return isFullStock ? menu : menu + "\n\n" + Tr("Do you buy orange juice?", "オレンジジュースを買いますか?");
}

void ShowMenu() {
    Sound::SndSE("SE_dodon");
    // A repeated touch replaces the old dialog instead of stacking a second one on it.
    engine::Destroy(_dialog);
    if (Com::LoadLocalInt("toukouCount") < kFullStockDay) {
        _dialog = Com::ShowDialog(Menu(false), [] { Buy(kDrinks[0]); }, {.is2Btn = true});
        return;
    }
    std::vector<ActionData> choices;
    // One choice for each drink in table order, so the choices agree with the numbers that Menu
    // prints.
    for (const Drink& drink : kDrinks) choices.push_back({[&drink] { Buy(drink); }});
    _dialog = Com::ShowDialog(Menu(true), {}, {.callBacks = std::move(choices)});
}

}  // namespace

void InitZihanki() {
    HitTest::Add("Zihanki", ShowMenu, [] { engine::Destroy(_dialog); });
}

}  // namespace GameManager
