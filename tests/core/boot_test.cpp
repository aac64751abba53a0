#include "playthroughs/game_fixture.h"

namespace {

using BootTest = GameTest;

TEST_F(BootTest, TheFirstLaunchWritesTheDefaultsAndAsksForTheLanguage) {
    ASSERT_TRUE(WaitForText("日本語"));
    EXPECT_EQ(Store().GetInt("coin"), 500);
    EXPECT_EQ(Store().GetString("firstBootDate"), "2024/04/10 12:00:00");
    EXPECT_THAT(Store().GetString("uid"), testing::MatchesRegex("[0-9a-f]{10}"));

    Game().Tap("BtnLanguageJapanese");
    ASSERT_TRUE(WaitForScene("Start"));
    EXPECT_EQ(Store().GetString("lang"), "jp");
    EXPECT_THAT(Store().GetString("charaName"), testing::MatchesRegex("スクールガール[0-9]{1,4}"));
    EXPECT_EQ(Store().GetInt("bootCount"), 1);
}

TEST_F(BootTest, AnUnpaidVideoRewardIsPaidBeforeItsDialogIsClosed) {
    PresetReturningPlayer();
    Store().SetInt("rewardCoin", 300);
    ASSERT_TRUE(WaitForText("Make up for the video bonus!\n\n+300 coins"));
    Game().Wait(2);
    EXPECT_EQ(Game().Scene(), "Boot");
    EXPECT_FALSE(Shows("gems") || Store().HasKey("rewardCoin"));
    EXPECT_EQ(Store().GetInt("coin"), 1300);

    Game().Tap("BtnOK");
    EXPECT_TRUE(WaitForScene("Start"));
}

}  // namespace
