/*
 * Goes through the home screen as a player does, by taps and typing, from the first choice of
 * language to the start of the game. The checks read the store, the texts shown and the scene. The
 * start itself runs once for each way past the video.
 */
#include "core/main.h"
#include "engine/scene/scene_object.h"
#include "playthroughs/game_fixture.h"

namespace {

using HomeTest = GameTest;

TEST_F(HomeTest, ANewPlayerIsNamedAndFindsTheShopLocked) {
    ASSERT_TRUE(WaitForText("English"));
    Game().TapText("English");
    ASSERT_TRUE(WaitForText("You can change it later", 30));

    Game().Tap("NameSetting/InputField");
    // The size is in bytes, so a letter of three bytes gets three presses; there are enough for a
    // name in any script.
    for (std::size_t letters = Store().GetString("charaName").size(); letters > 0; --letters) {
        Game().Key("backspace", true);
        Game().Key("backspace", false);
    }
    // 22 characters are typed. The first 20 are kept, which drops the 8 and 9, and then the wide
    // space in front is trimmed, leaving 19.
    Game().Type("\u3000<b>さくら</b> 0123456789");
    Game().Tap("BtnNameOK");
    EXPECT_EQ(Store().GetString("charaName"), "<b>さくら</b> 01234567");
    EXPECT_TRUE(Shows("<b>さくら</b>"));

    for (const char* button : {"BtnShop", "BtnQuest", "BtnReward"}) Game().Tap(button);
    EXPECT_TRUE(WaitForText("数回プレイでアンロック"));
    EXPECT_FALSE(Game().Object("Btns/BtnTwitter")->IsActive());

    Game().Tap("BtnStart");
    EXPECT_TRUE(Shows("NowQuality : "));
    Game().Tap("BtnOK");
    EXPECT_TRUE(WaitForText("After CM, game start!"));
}

TEST_F(HomeTest, TheModePanelStoresItsChoices) {
    EnterHome();
    Game().Tap("BtnMode");
    Game().Tap("BtnAnimalOnly");
    Game().Tap("BtnNoChara");
    EXPECT_EQ(Store().GetString("showAnimalHuman"), "Animal");

    // The mode is refused on day 2 and accepted on day 3, so the tap after the loop finds it on
    // and turns it off.
    for (const int day : {2, 3}) {
        Store().SetInt("inGameDate", day);
        Game().Tap("BtnGekimuzu");
        Game().Tap("BtnOK");
        EXPECT_EQ(Store().GetBool("isGekimuzu"), day == 3);
    }
    Game().Tap("BtnGekimuzu");
    EXPECT_TRUE(Shows("VeryHard\nOFF"));
    Game().Tap("BtnStart2");
    EXPECT_FALSE(Shows("Select mode"));
}

// One way from the start button into the game; `needsNext` marks those where the player must tap
// NEXT.
struct WayIn {
    const char* name;
    const char* ads;
    bool isAdFree;
    bool needsNext;

    friend void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }
};

class GameStartTest : public GameTest, public testing::WithParamInterface<WayIn> {};

TEST_P(GameStartTest, LoadsTheGameOnce) {
    const WayIn& way = GetParam();
    _options.settings = {way.ads};
    PresetReturningPlayer();
    if (way.isAdFree) Store().SetLong("removeAdsEndTime", kNowUnixSec + 1000);
    EnterHome();
    Game().Wait(3);
    Game().Tap("BtnStart");

    if (way.needsNext) {
        // Shows that the game does not go on without the tap.
        Game().Wait(10);
        ASSERT_EQ(Game().Scene(), "Start");
        Game().TapText("NEXT");
    }
    ASSERT_TRUE(WaitForScene("Game", way.isAdFree ? 2 : 10));
    // Leaves time for a second load, which would push the counters past 2 and 11.
    Game().Wait(10);
    EXPECT_EQ(Main::_nowGameCount, 2);
    EXPECT_EQ(Store().GetInt("gamePlayCount"), 11);
    EXPECT_FALSE(Game().Object("LoadSkipBtn"));
}

INSTANTIATE_TEST_SUITE_P(Ways, GameStartTest,
                         testing::Values(WayIn{"Video", "ads=reward", false, false},
                                         WayIn{"VideoClosedEarly", "ads=close-early", false, true},
                                         WayIn{"NoVideo", "ads=none", false, true},
                                         WayIn{"AdFree", "ads=reward", true, false}));

}  // namespace
