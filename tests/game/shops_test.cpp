/*
 * Purchases and paid games are made by walking up to a shop and pressing its buttons, and the
 * coins, quests and dialogs are then checked. The fixture enters the game as a returning player
 * with a chosen number of earlier days. Shops respond to an approach, so the helpers go back to
 * the field before visiting again. A table of sales runs the same refusal and payment checks for
 * several shops, and the tests after it cover what is special to one shop, with the cash machine's
 * deposits tested up to the limits of time and coins.
 */
#include <optional>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/text.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "online/unix_time.h"
#include "player/player.h"
#include "playthroughs/balances.h"
#include "playthroughs/play_fixture.h"

namespace {

constexpr Vec3 kAtTheCounter{-135.2f, -0.79f, 119.75f};

class ShopsTest : public PlayTest {
protected:
    void GoToTheCounter() {
        Game().Teleport(kAtTheCounter, 270);
        Game().Wait(1.1);
    }

    void Enter(int earlierDays = 1) {
        PresetReturningPlayer();
        // Stored before the game is entered. With 0 earlier days it is the first day, when the
        // drinks machine sells less.
        Store().SetInt("toukouCount", earlierDays);
        EnterGame();
        QuietenDistrict();
    }

    void Revisit(std::string_view shop) {
        // Leaving first makes the walk a new approach, even when the player is already standing at
        // the shop.
        GoToField();
        WalkInto(shop);
    }

    int Coins() { return Store().GetInt("coin"); }
};

// One row describes a purchase from approach to refusal: where to go, what to press, what it
// costs, which quest it clears and how a refusal is closed.
struct Sale {
    std::string_view name;
    std::string_view shop;  ///< Empty for the cafeteria.
    std::string_view button;
    int price;
    std::string_view questKey;
    std::string_view dismissRefusal;  ///< Empty when it is a toast.
};

// The name also becomes the suffix of the generated test through PrintToStringParamName, so names
// must be unique and made of letters, digits or underscores.
void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.name; }

// clang-format off
constexpr Sale kSales[] = {
    {"Juice",   "Zihanki",        "Btn1",       30,  "DrinkOrangeJuice", "BtnCancel"},
    {"Giant",   "Zihanki",        "Btn2",       50,  "BecomeLarger",     "BtnCancel"},
    {"Dwarf",   "Zihanki",        "Btn3",       50,  "BecomeSmaller",    "BtnCancel"},
    {"Tank",    "TankSensya",     "BtnActive",  50,  "rentalTank",       "BtnCancel"},
    {"Food",    "",               "BtnOK",      50,  "eatGakusyoku",     "BtnCancel"},
    {"Deposit", "ConbiniATM",     "BtnOK",      100, "depositCoinATM",   "BtnOK"},
    {"Tapioca", "TapiocaPenguin", "BtnActive1", 50,  "buyTapiocaDrink",  ""},
};
// clang-format on

class SaleTest : public ShopsTest, public testing::WithParamInterface<Sale> {
protected:
    void TryToBuyWith(int coins) {
        Store().SetInt("coin", coins);
        // A previous attempt may have left the player at the shop. Going away for a moment lets
        // the next approach bring the offer again.
        GoToField();
        Game().Wait(1.1);
        if (GetParam().shop.empty()) {
            GoToTheCounter();
        } else {
            WalkInto(GetParam().shop);
        }
        Press(GetParam().button);
        Game().Wait(1);
    }
};

TEST_P(SaleTest, IsRefusedOneCoinShortAndMadeWithTheExactPrice) {
    const Sale& sale = GetParam();
    Enter();

    // For the juice at 30 coins, this tries with 29, which must remain untouched, and then with
    // 30, which must leave 0.
    TryToBuyWith(sale.price - 1);
    EXPECT_TRUE(WaitForText("Coin is not enough"));
    EXPECT_EQ(Coins(), sale.price - 1);
    EXPECT_FALSE(Quest::IsClear(sale.questKey));
    // A dialog would stay open during the next attempt and has to be closed; a toast needs no
    // press.
    if (!sale.dismissRefusal.empty()) Press(sale.dismissRefusal);

    TryToBuyWith(sale.price);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Quest::LoadQuestClearCount(sale.questKey), 1);
}

// Most sales are made once a game, so this one is made with the most coins a store can hold.
TEST_P(SaleTest, IsRefusedToEveryShortBalanceAndMadeWithTheMostCoins) {
    const Sale& sale = GetParam();
    Enter();
    for (const Balance& balance : BalancesAtTheLimits(sale.price)) {
        if (balance.isPaid) continue;
        SCOPED_TRACE(balance.before);
        TryToBuyWith(balance.before);
        EXPECT_TRUE(WaitForText("Coin is not enough"));
        EXPECT_EQ(Coins(), balance.before);
        if (!sale.dismissRefusal.empty()) Press(sale.dismissRefusal);
    }
    EXPECT_FALSE(Quest::IsClear(sale.questKey));

    TryToBuyWith(std::numeric_limits<int>::max());
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max() - sale.price);
    EXPECT_EQ(Quest::LoadQuestClearCount(sale.questKey), 1);
}

INSTANTIATE_TEST_SUITE_P(, SaleTest, testing::ValuesIn(kSales), testing::PrintToStringParamName());

TEST_F(ShopsTest, OnTheFirstDayTheMachineHasOnlyJuiceAndClosesWhenLeft) {
    Enter(0);
    WalkInto("Zihanki");
    EXPECT_TRUE(Shows("Giant drink　Arrival tomorrow"));
    GoToField();
    EXPECT_FALSE(Shows("Please choose the juice"));

    WalkInto("Zihanki");
    Press("BtnOK");
    // The first day's juice is bought with the dialog's OK button and costs the usual 30 of the
    // 1000 starting coins.
    EXPECT_EQ(Coins(), 970);
}

TEST_F(ShopsTest, DrinksMultiplyThePlayersSize) {
    Enter();
    // The drinks multiply the current size: 1 × 1.5 = 1.5, then × 1.5 = 2.25, then × 0.75 =
    // 1.6875. Had they set a fixed size, the second drink would change nothing.
    for (const auto& [button, scale] : {std::pair{"Btn2", 1.5f}, {"Btn2", 2.25f}, {"Btn3", 1.6875f}}) {
        Revisit("Zihanki");
        Press(button);
        Game().Wait(1.5);
        EXPECT_NEAR(Player::_m->LocalScale().y, scale, 0.001f);
    }
}

TEST_F(ShopsTest, TheTankIsPaidForOnceAGame) {
    Enter();
    WalkInto("TankSensya");
    EXPECT_FALSE(Shows("Fusion"));
    PressText("RideTank");
    EXPECT_TRUE(Player::_this->_isTank);

    ThrowAll();
    Game().Wait(5);
    // On the return the tank is taken with the ordinary Fusion button. The final 950 coins show a
    // single payment of 50.
    WalkInto("TankSensya");
    EXPECT_FALSE(Shows("RideTank"));
    PressText("Fusion");
    EXPECT_TRUE(Player::_this->_isTank);
    EXPECT_EQ(Coins(), 950);
}

TEST_F(ShopsTest, FoodIsOfferedOnceAnApproachUntilItIsEaten) {
    Enter();
    const auto isOfferedOnReturn = [&] {
        GoToField();
        Game().Wait(1.1);
        GoToTheCounter();
        return Shows("\n\n50coin");
    };
    ASSERT_TRUE(isOfferedOnReturn());
    Press("BtnCancel");
    // The player has not moved since cancelling, so the offer must stay away until the next
    // approach.
    EXPECT_FALSE(WaitForText("\n\n50coin", 3));

    ASSERT_TRUE(isOfferedOnReturn());
    // The name is noted before buying, so that the same dish can be found again afterwards in the
    // player's right hand.
    const std::string dish = Nearest("Food_")->Name();
    Press("BtnOK");
    EXPECT_EQ(Need(dish)->Parent(), Player::_this->_RightHand);
    EXPECT_FALSE(isOfferedOnReturn());
}

TEST_F(ShopsTest, ADepositPaysOnceAfterEightHours) {
    Enter();
    WalkInto("ConbiniATM");
    Press("BtnOK");
    GoToField();
    Game().Wait(1.1);
    EXPECT_FALSE(Shows("You have deposited"));

    // Skips 28,770 of the 28,800 seconds, so slightly less than 30 seconds are left by the time
    // the machine is reached. The text "00:00:2" matches any remainder from 20 to 29 seconds.
    Game().Skip(8 * 3600 - 30);
    WalkInto("ConbiniATM");
    EXPECT_TRUE(Shows("00:00:2"));
    EXPECT_EQ(Coins(), 900);
    Press("BtnOK");

    Game().Skip(30);
    Revisit("ConbiniATM");
    // The 100 deposited left 900 coins. With the principal returned the balance is 1000 again, and
    // whatever lies above that is interest.
    const int interest = Coins() - 1000;
    EXPECT_THAT(interest, testing::AllOf(testing::Ge(50), testing::Le(1000)));
    EXPECT_TRUE(Shows("interest of " + std::to_string(interest) + " coins"));
    Press("BtnOK");
    Press("BtnCancel");

    Revisit("ConbiniATM");
    EXPECT_TRUE(Shows("If you deposit"));
    // The same balance on the next visit shows that the payout was not repeated.
    EXPECT_EQ(Coins(), 1000 + interest);
}

TEST_F(ShopsTest, ADepositStoredAtAnyTimeEitherPaysOrCountsAsJustMade) {
    Enter();
    const std::int64_t now = Com::GetUnixTime();
    // The rows cover a start at both ends of the 64-bit range, at zero and an hour ahead.
    // Subtracting the lowest value from the current time does not fit in 64 bits, so that row
    // tests more than a long wait. A start in the future must show the full eight hours again.
    for (const auto& [startTime, shown] : {std::pair{std::numeric_limits<std::int64_t>::lowest(), "interest of "},
                                           {0L, "interest of "},
                                           {now + 3600, "08:00:00\n\nremaining up to 8 hours"},
                                           {std::numeric_limits<std::int64_t>::max(), "08:00:00"}}) {
        SCOPED_TRACE(startTime);
        Store().SetBool("isSetATM", true);
        Store().SetLong("StartATMTime", startTime);
        Revisit("ConbiniATM");
        EXPECT_TRUE(Shows(shown));
        Press("BtnOK");
        // After a payout the machine goes straight on to offer a new deposit. If it has not, the
        // deposit is still running, so eight hours are skipped and it is collected. In both cases
        // the row ends at the offer, which is cancelled, and nothing is carried into the next one.
        if (!Shows("If you deposit")) {
            Game().Skip(8 * 3600);
            Revisit("ConbiniATM");
            EXPECT_TRUE(Shows("interest of "));
            Press("BtnOK");
        }
        Press("BtnCancel");
    }
}

// Near the most coins a store holds, the principal comes back first and then as much interest as fits; the dialog
// tells what was paid and why the rest was not.
TEST_F(ShopsTest, APayoutTellsWhatReachedTheCoinsUpToTheirLimit) {
    struct Payout {
        int before;
        std::optional<int> interest;  ///< None when all that was drawn is paid.
        int principal;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    // With 120 coins of room, the principal takes 100 and the interest gets the remaining 20. With
    // no room, both are 0.
    const Payout payouts[] = {{1000, {}, 100}, {kMost - 120, 20, 100}, {kMost, 0, 0}};
    Enter();
    for (const auto& [before, paidInterest, principal] : payouts) {
        for (const bool isEnglish : {true, false}) {
            SCOPED_TRACE(testing::Message() << before << (isEnglish ? " in English" : " in Japanese"));
            Com::_isEn = isEnglish;
            Store().SetInt("coin", before);
            Store().SetBool("isSetATM", true);
            Store().SetLong("StartATMTime", 0);
            Revisit("ConbiniATM");

            // Where no amount is given, the interest is worked out from the new balance, and the
            // dialog text below must then name that same amount.
            const int interest = paidInterest.value_or(Coins() - before - principal);
            // Summed in 64 bits, so that a wrong expectation near the limit could not overflow.
            EXPECT_EQ(Coins(), std::int64_t{before} + interest + principal);
            // The arrow shows the step made by the interest alone; the principal has its own line
            // in the dialog.
            const std::string change = engine::WithCommas(before) + "→" + engine::WithCommas(before + interest);
            std::string text =
                isEnglish
                    ? fmt::format("8 hours have passed!\nYou got an interest of {} coins.\n\n{}\n+{}coin principal",
                                  interest, change, principal)
                    : fmt::format("8時間経過しました！\nあなたは{}コインの利子を得ました。\n\n{}\n+{}コイン返却",
                                  interest, change, principal);
            if (paidInterest) {
                text += isEnglish ? "\nThe rest did not fit: your coins are at their limit."
                                  : "\nコインが上限に達しているため、残りは受け取れませんでした。";
            }
            EXPECT_THAT(Game().Texts(), testing::Contains(text));
            Press("BtnOK");
            Press("BtnCancel");
        }
    }
}

TEST_F(ShopsTest, ASecondTapiocaAddsShotsButNoCup) {
    Enter();
    WalkInto("TapiocaPenguin");
    PressText("Buy");
    // The handle is kept so that the second purchase can be shown to leave the same cup in place
    // while the shots go up to 50.
    const ObjectHandle cup = Player::_this->_tapiocaDrink;
    PressText("Buy");
    EXPECT_EQ(Player::_this->_tapiocaShell, 50);
    EXPECT_TRUE(cup && cup == Player::_this->_tapiocaDrink);

    GoToField();
    EXPECT_FALSE(Shows("Buy\n"));
}

TEST_F(ShopsTest, RockPaperScissorsPaysByTheRulesAndNeedsAGem) {
    // The text is matched against the screen as it stands, including the space after "You
    // Scissors".
    struct Result {
        std::string_view hands;
        int gems;
    };
    // clang-format off
    constexpr Result kResults[] = {
        {"You Rock\nRock-Paper-Scissors Box Rock", 0},       {"You Rock\nRock-Paper-Scissors Box Scissors", 1},      {"You Rock\nRock-Paper-Scissors Box Paper", -1},
        {"You Scissors \nRock-Paper-Scissors Box Rock", -1}, {"You Scissors \nRock-Paper-Scissors Box Scissors", 0}, {"You Scissors \nRock-Paper-Scissors Box Paper", 1},
        {"You Paper\nRock-Paper-Scissors Box Rock", 1},      {"You Paper\nRock-Paper-Scissors Box Scissors", -1},    {"You Paper\nRock-Paper-Scissors Box Paper", 0},
    };
    // clang-format on
    constexpr int kGames = 24;

    Enter();
    int wins = 0;
    for (int game = 0; game < kGames; ++game) {
        // The stake is put back to one before each game, so a loss to 0 does not prevent the next
        // game and the change can be read directly from the balance.
        Store().SetInt("gem", 1);
        Revisit("ZyankenCube");
        PressText("Rock-Paper-");
        // The player's hand runs through the three buttons in turn, eight games each. The box's
        // hand is not known in advance, so the result is looked up from what the screen shows.
        Press("BtnActive" + std::to_string(game % 3 + 1));
        const auto result = std::ranges::find_if(kResults, [&](const Result& row) { return Shows(row.hands); });
        ASSERT_NE(result, std::end(kResults));
        EXPECT_EQ(Store().GetInt("gem"), 1 + result->gems) << result->hands;
        wins += result->gems > 0;
        Press("BtnOK");
    }
    EXPECT_EQ(Store().GetInt("zyankenWinCount"), wins);

    Store().SetInt("gem", 0);
    Revisit("ZyankenCube");
    PressText("Rock-Paper-");
    // Without a gem no hand is offered, and the number of games played stays at 24.
    EXPECT_FALSE(Com::_addBtn1);
    EXPECT_TRUE(WaitForText("School Stone is not enough"));
    EXPECT_EQ(Store().GetInt("zyankenCount"), kGames);
}

}  // namespace
