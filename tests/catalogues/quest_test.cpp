/*
 * Follows quests from the report that clears them, through the notice and the list, to the coins
 * and gems they pay. The progress tests call Quest directly and read the count back from the
 * store. The list tests run once per language: Open prepares the store, enters the home scene and
 * taps the list open, and the test then taps rows by their number and reads the balances. Opening
 * the list clears a quest itself, so its reward is part of the sums.
 */
#include "catalogues/quest.h"

#include <limits>

#include "core/scroll.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "playthroughs/balances.h"
#include "playthroughs/game_fixture.h"

namespace {

using QuestProgressTest = GameTest;

TEST_F(QuestProgressTest, OnlyTheFirstReportOfACataloguedKeyClearsAQuest) {
    EnterHome();
    Store().SetInt("toukouCount", 3);
    EXPECT_EQ(Quest::GetEndQuestCount(), 2) << "the first play, and three school days";

    // The result counts the reports of this exact key, so "Ride" starts again at 1. The stored
    // total goes from 2 to 3 with the first "ride"; neither the repeat nor the key in other
    // letters raises it.
    EXPECT_EQ(Quest::SaveQuestData("ride"), 1);
    EXPECT_EQ(Quest::SaveQuestData("ride"), 2);
    EXPECT_EQ(Quest::SaveQuestData("Ride"), 1);
    EXPECT_EQ(Store().GetInt("endQuestCount"), 3);
    EXPECT_TRUE(WaitForText("Quest\"FUSION!\" cleared!\nYou can get QuestCompRate: 3/577"));

    EXPECT_EQ(Quest::GetNextQuest(), "Go to high school");
    // Skipping row 1 and clearing another quest both take a row out of the running for the next
    // one. With each row skipped there is no next quest, which is nullopt and not an empty text.
    Quest::Skip(Quest::_questArray[1]);
    Quest::SaveQuestData("gotoClassRoom");
    EXPECT_EQ(Quest::GetNextQuest(), "Attack to desk");
    for (const QuestData& quest : Quest::_questArray) Quest::Skip(quest);
    EXPECT_EQ(Quest::GetNextQuest(), std::nullopt);
}

TEST_F(QuestProgressTest, AReportBeforeAnySceneIsCounted) {
    // The stored 7 is believed as long as nothing is reported. After the report the total is 2 and
    // not 8, so it is counted afresh instead of being raised by one.
    Store().SetInt("endQuestCount", 7);
    EXPECT_EQ(Quest::GetEndQuestCount(), 7);
    Quest::SaveQuestData("playGekimuzu");
    Quest::showQuestRewardTxt();
    EXPECT_EQ(Store().GetInt("endQuestCount"), 2);
}

TEST_F(QuestProgressTest, NewsOfTheGameShowsOverTheQuestList) {
    EnterGame();
    Quest::SaveQuestData("ride");
    ASSERT_TRUE(WaitForText("FUSION!\" cleared!"));

    Game().Tap("UI_Param/BtnQuest");
    // Checked without waiting, since the notice already on the screen must survive the opening of
    // the list. The later notices get 2.1 to take its place, and the last check shows that the
    // list stays open beneath them.
    EXPECT_TRUE(Shows("FUSION!\" cleared!")) << "the notice that was on the screen";
    EXPECT_TRUE(WaitForText("Open the QUEST\" cleared!", 2.1)) << "the notice of the list's first opening";
    Quest::SaveQuestData("drop");
    EXPECT_TRUE(WaitForText("Drop Elephant's horn\" cleared!", 2.1));
    EXPECT_TRUE(Shows("Comp rate"));
}

/// The list of the home scene, in the language of the parameter.
class QuestListTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void Open(int coins, std::initializer_list<const char*> cleared) {
        PresetReturningPlayer();
        Store().SetString("lang", GetParam());
        Store().SetInt("coin", coins);
        // The clear counts are written straight to the store instead of being reported, and before
        // the home scene is entered, so the list finds them when it opens.
        for (const char* key : cleared) Store().SetInt(Quest::getQuestSaveKey(key), 1);
        EnterHome();
        Game().Tap("Btns/BtnQuest");
    }

    // The short wait lets the list fill its cells for the new offset before a test looks for a
    // row.
    void ScrollTo(float offset) {
        Scroll::_prebScroll->GetComponent<ui::ScrollView>()->SetOffset(offset);
        Game().Wait(0.1);
    }

    std::pair<int, int> CoinsAndGems() { return {Store().GetInt("coin"), Store().GetInt("gem")}; }
    static std::string GetAllLabel(int coins) {
        return Tr("No1 Get all!\n", "No1 全部GET！\n") + std::to_string(coins);
    }
};

// The first play, the opening of the list and "ride" make three rewards, one too few for the "Get
// all" cell. The second tap on the same row must add nothing. A claim brings 10 gems, so 20 means
// that the player started with 10.
TEST_P(QuestListTest, AClaimPaysOnceAndThreeRewardsNeedNoGetAll) {
    Open(0, {"ride"});
    EXPECT_FALSE(Shows(Tr("Get all!", "全部GET")));
    Game().TapText("No1 ");
    Game().TapText("No1 ");
    EXPECT_EQ(CoinsAndGems(), std::pair(100, 20));
    EXPECT_TRUE(Shows("1/577（0.17%）"));
    EXPECT_TRUE(WaitForText(Tr("quest is always cleard.", "クリアして報酬獲得済みです")));
}

TEST_P(QuestListTest, GetAllPaysExactlyWhatIsLeftOfItsOwnRows) {
    // With the first play and the opening of the list: 100 + 10 + 10 + 3 × 39.
    Open(0, {"ride", "drop"});
    // Six rewards add up to 237 though two keys were preset, because several rows share the label
    // "drop" and are cleared together.
    EXPECT_TRUE(Shows(GetAllLabel(237)));

    ScrollTo(200);
    Game().TapText("No460 ");
    EXPECT_EQ(CoinsAndGems(), std::pair(39, 20));
    EXPECT_FALSE(Shows(Tr("Get all!", "全部GET"))) << "its cell shows another row now";
    // Since rows share a label, the claim key carries the row index as well, 459 for the row shown
    // as No460. The plain key must stay unused, or one claim would settle the other rows of that
    // label.
    EXPECT_TRUE(Store().HasKey("isQuestRewardEnd_drop_459"));
    EXPECT_FALSE(Store().HasKey("isQuestRewardEnd_drop"));

    Quest::SaveQuestData("gotoHighSchool");
    Game().TapText("No2 ");
    EXPECT_EQ(CoinsAndGems(), std::pair(49, 30));

    ScrollTo(0);
    // The label has dropped from 237 to 198 by the 39 already claimed, and the 10 of No2 is not in
    // it. The second tap pays nothing, nor does No5, whose reward went with the rest: 49 + 198 =
    // 247 coins, and 30 + 5 × 10 = 80 gems.
    Game().TapText(GetAllLabel(198));
    Game().TapText(GetAllLabel(198));
    Game().TapText("No5 ");
    EXPECT_EQ(CoinsAndGems(), std::pair(247, 80));
    EXPECT_EQ(Quest::GetQuestRewardCount(), 0);
    EXPECT_TRUE(Shows("7/577"));
}

TEST_P(QuestListTest, AHintCostsAHundredCoinsOnlyWhenThereIsOne) {
    struct Case {
        int coins;
        std::string_view row;
        Localized answer;
        Localized closeButton;
        int coinsLeft;
    };
    // A row without a hint leaves the 100 coins alone, 99 coins are one short and stay, and
    // exactly 100 are enough and leave 0.
    constexpr Case kCases[] = {
        {100, "No2 ", {"currently no hints", "ヒントはありません"}, {"OK", "OK"}, 100},
        {99, "No3 ", {"Coin is not enough..", "コインが足りません"}, {"Close", "閉じる"}, 99},
        {100, "No3 ", {"You can find from worp", "ワープから行けます"}, {"OK", "OK"}, 0},
    };
    Open(0, {});
    for (const Case& hint : kCases) {
        SCOPED_TRACE(hint.answer.en);
        Store().SetInt("coin", hint.coins);
        Game().TapText(hint.row);
        Game().TapText(Tr("Hint", "ヒント"));
        EXPECT_TRUE(Shows(hint.answer.Get()));
        Game().TapText(hint.closeButton.Get());
        EXPECT_EQ(Store().GetInt("coin"), hint.coinsLeft);
    }
}

TEST_P(QuestListTest, AHintIsSoldOnlyToABalanceThatPaysForIt) {
    Open(0, {});
    // Each balance brings its own expected outcome: whether the price of 100 can be paid, and what
    // is left afterwards. A refused sale must leave the balance as the helper states it, too.
    for (const Balance& balance : BalancesAtTheLimits(100)) {
        SCOPED_TRACE(balance.before);
        Store().SetInt("coin", balance.before);
        Game().TapText("No3 ");
        Game().TapText(Tr("Hint", "ヒント"));
        EXPECT_TRUE(Shows(balance.isPaid ? Tr("You can find from worp", "ワープから行けます")
                                         : Tr("Coin is not enough..", "コインが足りません")));
        Game().TapText(balance.isPaid ? "OK" : Tr("Close", "閉じる"));
        EXPECT_EQ(Store().GetInt("coin"), balance.after);
        // A hint is followed by an ad.
        ASSERT_TRUE(WaitUntil([] { return !engine::Find("SimpleLoading"); }));
    }
}

// Clearing the skipped quest does not bring it back to its old place; it is found and claimed at
// the far end, which the offset of 1e6 is meant to overshoot.
TEST_P(QuestListTest, ASkippedQuestGoesToTheEndAndStillPays) {
    Open(0, {});
    Game().TapText("No2 ");
    Game().TapText(Tr("Skip", "スキップ"));
    EXPECT_FALSE(Shows("No2 "));

    Quest::SaveQuestData("gotoHighSchool");
    ScrollTo(1e6);
    Game().TapText("No2 ");
    EXPECT_EQ(CoinsAndGems(), std::pair(10, 20));
}

// Near the most coins or stones a store holds, a reward pays what fits, and its toast tells what was paid and why the
// rest was not.
TEST_P(QuestListTest, AClaimTellsWhatReachedTheCoinsAndStonesUpToTheirLimits) {
    struct Claim {
        const char* row;
        int coins;
        int gems;
        Localized toast;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    // With 2,147,483,643 coins there is room for 4 more, so 4 are paid and the toast names the
    // limit. Adding the full reward first would overflow an int. Coins and gems are cut
    // separately: No14 pays no coins but still 7 gems, and No2 pays its 10 coins but no gems.
    const Claim claims[] = {
        {"No1 ",
         1000,
         0,
         {"You get 100coin!\n1,000 to 1,100coin\nschool stone+10",
          "100コインをゲットしました！\n1,000 → 1,100コイン\n学校石+10"}},
        {"No5 ",
         kMost - 4,
         0,
         {"You get 4coin!\n2,147,483,643 to 2,147,483,647coin\nschool stone+10\nThe rest did not fit: your coins are "
          "at their limit.",
          "4コインをゲットしました！\n2,147,483,643 → 2,147,483,647コイン\n学校石+10\n"
          "コインが上限に達しているため、残りは受け取れませんでした。"}},
        {"No14 ",
         kMost,
         kMost - 7,
         {"You get 0coin!\n2,147,483,647 to 2,147,483,647coin\nschool stone+7\nThe rest did not fit: your coins are "
          "at their limit.\nThe rest did not fit: your school stones are at their limit.",
          "0コインをゲットしました！\n2,147,483,647 → 2,147,483,647コイン\n学校石+7\n"
          "コインが上限に達しているため、残りは受け取れませんでした。\n"
          "学校石が上限に達しているため、残りは受け取れませんでした。"}},
        {"No2 ",
         1000,
         kMost,
         {"You get 10coin!\n1,000 to 1,010coin\nschool stone+0\nThe rest did not fit: your school stones are at "
          "their limit.",
          "10コインをゲットしました！\n1,000 → 1,010コイン\n学校石+0\n"
          "学校石が上限に達しているため、残りは受け取れませんでした。"}},
    };
    Open(0, {"ride"});
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.row);
        // A fourth reward once the first three are claimed, so that never enough are due for "Get all".
        if (std::string_view(claim.row) == "No2 ") Quest::SaveQuestData("gotoHighSchool");
        // Both balances are set anew before each claim, so no case depends on what the one before
        // it paid.
        Store().SetInt("coin", claim.coins);
        Store().SetInt("gem", claim.gems);
        Game().TapText(claim.row);
        EXPECT_TRUE(WaitForText(claim.toast.Get()));
        // The text is searched for within what is shown, so a needless extra line after it would
        // go unnoticed. Asking for the same text with a line break behind it catches that.
        EXPECT_FALSE(Shows(claim.toast.Get() + "\n"));
    }
}

// The values are what Open stores under "lang", so each list test runs once in English and once in
// Japanese.
INSTANTIATE_TEST_SUITE_P(Languages, QuestListTest, testing::Values("en", "jp"));

}  // namespace
