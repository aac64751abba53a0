/*
 * Exercises the shared helpers that the scenes build on: timers, counters in the store, dialogs,
 * button rows and scroll lists. The tests call them directly inside a running scene and read the
 * outcome from callbacks, from the store or from the texts on screen.
 */
#include <climits>

#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/scroll.h"
#include "core/text.h"
#include "core/timers.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/rect.h"
#include "playthroughs/game_fixture.h"

namespace {

using testing::ElementsAre;
using ServicesTest = GameTest;

TEST_F(ServicesTest, RepeatingTimersEndWithTheirCountTheirIdOrTheScene) {
    EnterHome();
    // Stops scaled time, so the counts below also show that these timers run on while the game is
    // paused.
    engine::Time().SetScale(0);
    int counted = 0, endless = 0, selfEnding = 0, oneShot = 0;
    Com::SetInterval([&] { ++counted; }, 1, {.count = 3});
    Com::SetInterval([&] { ++endless; }, 1);
    // Declared before the call because the callback needs the id that the call returns. It is read
    // on the third run, when the assignment is long done.
    int id = -1;
    id = Com::SetInterval2([&] { ++selfEnding == 3 ? Com::EndInterval(id) : void(); }, 1);
    Com::SetTimeout([&] { ++oneShot; }, 10);
    Game().Wait(5.1);
    // The first call comes at once: in 5.1 seconds the endless timer runs at 0, 1, 2, 3, 4 and 5,
    // six times. A count of 3 means three repeats after the first call, hence 4.
    EXPECT_THAT((std::array{counted, endless, selfEnding}), ElementsAre(4, 6, 3));

    Main::_Main->LoadEdit();
    Game().Wait(6);
    // The new scene ended the endless timer at 6, but the timeout, due after 10 seconds, still ran
    // within the 11.1 that have passed.
    EXPECT_EQ(endless, 6);
    EXPECT_EQ(oneShot, 1);
}

TEST_F(ServicesTest, CountersSaturateAndSpentCoinsAreCounted) {
    Store().SetInt("coin", 50);
    // A balance may fall below zero: 50 - 100 = -50. The 100 count as spent, and the stones taken
    // next do not add to them.
    EXPECT_EQ(Com::AddLocal("coin", -100), -50);
    Com::AddLocal("gem", -3);
    EXPECT_EQ(Store().GetInt("consumeCoin"), 100);

    // Both sums would overflow an int: -50 + INT_MIN stays at INT_MIN, and the spent total of 100
    // + 2147483648 stops at INT_MAX.
    EXPECT_EQ(Com::AddLocal("coin", INT_MIN), INT_MIN);
    EXPECT_EQ(Store().GetInt("consumeCoin"), INT_MAX);
}

TEST_F(ServicesTest, ADialogBlocksWhatIsBeneathAndRunsOneCallback) {
    EnterHome();
    std::string log;
    // Makes a callback that adds its mark to the log, so the final "2f" proves both the order and
    // that no other callback ran.
    const auto note = [&](char mark) { return [&log, mark] { log += mark; }; };

    Com::ShowDialog("Pick", note('x'), {.callBack2 = note('c'), .callBacks = {{note('1')}, {note('2')}, {note('3')}}});
    EXPECT_THROW(Game().Tap("BtnStart"), std::runtime_error);
    Game().Tap("Dialog3/Btn2");

    // Two labels but one callback: tapping "B" closes the dialog and runs nothing.
    Com::ShowDialog2("Short list", {"A", "B"}, {note('a')});
    Game().TapText("B");

    Com::ShowDialogFade("Fading", note('f'), {.showSec = 0.5f});
    Game().Wait(3);
    EXPECT_EQ(log, "2f");
    EXPECT_FALSE(Shows("Pick") || Shows("Short list") || Shows("Fading"));

    Com::_dialogPrefabPath = "Prefab/NoSuchDialog";
    EXPECT_FALSE(Com::ShowDialog("Lost"));
    EXPECT_EQ(Game().Warnings().size(), 1U);
    // The path is not restored here, so the failed call itself must have put the usual one back.
    EXPECT_TRUE(Com::ShowDialog("Found"));
}

TEST_F(ServicesTest, AFadingNoticeKeepsTheBaseOfItsTemplateUnlessGivenASize) {
    EnterHome();
    const auto baseOf = [](ObjectHandle dialog) {
        const Vec2 size = dialog->FindChild("Base")->GetComponent<ui::Rect>()->Size();
        return std::pair(size.x, size.y);
    };
    const ObjectHandle plain = Com::AddChild("Prefab/DialogFade");
    const std::pair templateSize = baseOf(plain);
    // Removed at once, so that the search by name in the loop finds the notice and not this
    // template.
    plain->DestroyNow();

    const std::pair<std::optional<Vec2>, std::pair<float, float>> kCases[] = {{std::nullopt, templateSize},
                                                                              {Vec2(250, 50), {250, 50}}};
    for (const auto& [size, base] : kCases) {
        Com::ShowDialogFade(Sized(18, "You can jump continuously!"), {}, {.size = size});
        const ObjectHandle notice = engine::Find("DialogFade");
        EXPECT_EQ(baseOf(notice), base);
        notice->DestroyNow();
    }
}

TEST_F(ServicesTest, ARowButtonMayOfferANewRow) {
    EnterGame();
    // The callback adds a row while the tapped one is still being handled. Clearing the old row
    // must not take the new one with it. Indexes start at 0, so "Two" gives "After 1".
    Com::AddBtn({"One", "Two"}, [](int i) { Com::AddBtn({"After " + std::to_string(i)}, [](int) {}); });
    Game().TapText("Two");
    EXPECT_TRUE(Shows("After 1") && !Shows("One"));
}

TEST_F(ServicesTest, AShortListFillsOnlyItsRowsAndGivesTheHeaderBack) {
    EnterHome();
    std::vector<int> filled;
    Scroll::Add("ScrollQuest", 3, [&](int row, ObjectHandle) { filled.push_back(row); }, {});
    Game().Wait(0.5);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));
    // The header with the player's name is hidden while the list is open and returns with
    // DestroyAll.
    EXPECT_FALSE(Shows("Mia"));

    Scroll::DestroyAll();
    EXPECT_TRUE(Shows("Mia"));
}

}  // namespace
