/*
 * Drives whole games from entry to game over, retry, retire and sharing, and checks that play,
 * time and money are in the right state after each step. What shapes a game, such as the day count
 * or the ad settings, is put in place before the game is entered; then the tests tap buttons and
 * let game time run. Most tests enter through EnterQuietGame, and many end the game with GiveUp
 * and use IsPlaying to prove that control came back.
 */
#include "catalogues/quest.h"
#include "core/timers.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "game/game_over.h"
#include "game/hud.h"
#include "game/sharing.h"
#include "game/snack_time.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

namespace {

class GameFlowTest : public GameTest {
protected:
    /// With nobody about, so that nothing but the test can end the game.
    void EnterQuietGame(int previousDays = 1) {
        PresetReturningPlayer();
        Store().SetString("showAnimalHuman", "NoChara");
        // Entering adds a day, so 0 makes the game that follows the first day and the default 1
        // the second.
        Store().SetInt("inGameDate", previousDays);
        EnterGame();
    }

    void GiveUp() {
        Game().Tap("BtnAction");
        Game().Tap("BtnDead");
        Game().Wait(0.6);
    }

    // Demands more than a living avatar: a panel that closes but leaves the buttons hidden or time
    // scaled fails here too.
    bool IsPlaying() {
        return !Player::_isDead && !GameManager::_isUI && GameManager::_GameBtn->IsActiveInHierarchy() &&
               GameManager::_UI_Param->FindChild("BtnWarp")->IsActiveInHierarchy() && engine::Time().Scale() == 1;
    }
};

TEST_F(GameFlowTest, StartingCountsTheDayAndTheAvatar) {
    PresetReturningPlayer();
    Store().SetInt("isMyGolden", 1);
    EnterGame();

    EXPECT_EQ(Store().GetInt("inGameDate"), 2);
    EXPECT_EQ(Store().GetInt("gamePlayCount"), 11);
    EXPECT_TRUE(Quest::IsClear("gotoSchoolWednesday"));
    EXPECT_TRUE(Quest::IsClear("playGoldenAoi")) << "although no character was ever chosen";
}

TEST_F(GameFlowTest, SnackTimeCountsDownStopsTheGameAndComesAgain) {
    EnterQuietGame();
    // The break is due after 300 seconds, which puts the notices near 240 and 297; the waits of
    // 235 and 45 stop short of each.
    Game().Wait(235);
    EXPECT_TRUE(WaitForText("1 minutes before snack time"));
    Game().Wait(45);
    EXPECT_TRUE(WaitForText("3 sec before snack time", 15));
    ASSERT_TRUE(WaitForText("Snack time!"));
    EXPECT_TRUE(Store().HasKey("savePos"));

    const float stoppedAt = Com::GameTime();
    Game().Wait(5);
    EXPECT_EQ(Com::GameTime(), stoppedAt);
    EXPECT_EQ(Store().GetInt("gem"), 11);

    Game().TapText("OK");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(GameManager::GetNextSnackLimit(), 300);
}

TEST_F(GameFlowTest, APasserByAppearsEveryTenSecondsInTownOnly) {
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "Human");
    EnterGame();
    Game().Wait(12);
    EXPECT_FALSE(Game().Object("Akiba_Human_1"));

    Game().Teleport({-75.47, -1.19, -110.07}, 148);
    ASSERT_TRUE(WaitUntil([&] { return bool(Game().Object("Akiba_Human_1")); }));
    EXPECT_NEAR(glm::distance(Game().Object("Akiba_Human_1")->Position(), GameManager::_player->Position()), 17, 1);
    // Nine seconds after the first passer-by is too early for the second, eleven is enough, which
    // brackets the ten-second interval.
    Game().Wait(9);
    EXPECT_FALSE(Game().Object("Akiba_Human_2"));
    Game().Wait(2);
    EXPECT_TRUE(Game().Object("Akiba_Human_2"));
}

TEST_F(GameFlowTest, NoSnackBreakOpensOverGameOverOrRightAfterARetry) {
    EnterQuietGame();
    GiveUp();
    // 305 seconds run past the 300-second limit while the game is over, so the break falls due
    // behind the panel and has to be put off to about a minute after the retry.
    Game().Wait(305);
    EXPECT_FALSE(Shows("Snack time!"));

    Game().Tap("BtnRetry");
    EXPECT_NEAR(GameManager::GetNextSnackLimit(), 59, 1);
}

TEST_F(GameFlowTest, TheFirstDayRevivesOnceAndARetryThenCostsCoins) {
    EnterQuietGame(0);
    const int coins = Store().GetInt("coin");
    GiveUp();
    EXPECT_TRUE(Shows("Remaining life x1"));
    Game().TapText("OK");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Store().GetInt("coin"), coins);
    EXPECT_EQ(Store().GetInt("gameOverCount"), 0);

    // The free life is used up, so this second end counts as a game over and its retry takes 100
    // coins.
    GiveUp();
    EXPECT_TRUE(WaitForText("Knock down"));
    Game().Tap("BtnRetry");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Player::_hp, Player::_maxHp);
    EXPECT_EQ(Store().GetInt("coin"), coins - 100);
    EXPECT_EQ(Store().GetInt("gameOverCount"), 1);
}

TEST_F(GameFlowTest, ARetryWithoutCoinsIsPaidFromAVideo) {
    _options.settings = {"ads=reward"};
    EnterQuietGame();
    // One coin short of the retry's price, so the tap on retry leaves the avatar dead until the
    // video has paid.
    Store().SetInt("coin", 99);
    GiveUp();
    Game().Tap("BtnRetry");
    EXPECT_TRUE(Player::_isDead);

    Game().Tap("BtnOK");
    ASSERT_TRUE(WaitUntil([] { return !Player::_isDead; }, 15));
    // The 99 coins plus the reward, less 100 for the retry: 254 means a reward of 255 and 776 one
    // of 777.
    EXPECT_THAT(Store().GetInt("coin"), testing::AllOf(testing::Ge(254), testing::Le(776)));
}

TEST_F(GameFlowTest, TheGameOverBannerNeverShowsOverAGameAlreadyRetried) {
    _options.settings = {"ads=reward"};
    EnterQuietGame();
    GiveUp();
    Game().Wait(2);
    EXPECT_TRUE(engine::Find("AdBanner"));
    Game().Tap("BtnRetry");

    GiveUp();
    // This retry comes before the two seconds after which the banner was seen above, so a banner
    // still on its way must be dropped.
    Game().Tap("BtnRetry");
    Game().Wait(2);
    EXPECT_FALSE(engine::Find("AdBanner"));
}

TEST_F(GameFlowTest, EveryPanelGivesTheGameBackWhenClosedOrWhenTheGameEndsBehindIt) {
    const std::pair<std::vector<std::string_view>, std::vector<std::string_view>> panels[] = {
        {{"UI_Param/BtnQuest"}, {"BtnCloseQuest"}},
        {{"UI_Param/BtnWarp"}, {"BtnCloseWarp"}},
        {{"UI_Param/BtnSetting"}, {"Setting/BtnOK"}},
        {{"BtnAction", "BtnTabAdd"}, {"BtnCloseAddPanel", "BtnTabClose"}},
    };
    EnterQuietGame();
    for (const auto& [opening, closing] : panels) {
        // The first closing button also names the case, and at the end its being hidden shows that
        // the panel went away.
        SCOPED_TRACE(closing[0]);
        for (const std::string_view button : opening) Game().Tap(button);
        EXPECT_TRUE(GameManager::_isUI);
        for (const std::string_view button : closing) Game().Tap(button);
        EXPECT_TRUE(IsPlaying());

        for (const std::string_view button : opening) Game().Tap(button);
        GameManager::ShowGameOver({});
        Game().Wait(0.6);
        Game().Tap("BtnRetry");
        EXPECT_TRUE(IsPlaying());
        EXPECT_FALSE(Game().Object(closing[0])->IsActiveInHierarchy());
    }
}

TEST_F(GameFlowTest, HomeAndRetireBothLeadHomeAndANewGameStartsClean) {
    _options.settings = {"ads=reward"};
    EnterGame();
    Game().Wait(61);
    GiveUp();
    Game().Tap("BtnHome");
    EXPECT_TRUE(Shows("Hint:"));

    EnterGame();
    EXPECT_TRUE(IsPlaying());
    Game().Tap("BtnRetire");
    Game().TapText("Cancel");
    EXPECT_TRUE(IsPlaying());
    Game().Tap("BtnRetire");
    Game().TapText("OK");
    EXPECT_TRUE(WaitForScene("Start"));
    EXPECT_EQ(Store().GetInt("retire"), 1);
    // A timer of the retired game that outlived it would show its text on the start scene during
    // this wait.
    EXPECT_FALSE(WaitForText("Next quest", 110));
}

TEST_F(GameFlowTest, SharingPaysOnceADay) {
    EnterQuietGame();
    Game().Tap("UI_Param/BtnShare");
    ASSERT_TRUE(WaitForText("1000 → 1050coin"));
    EXPECT_TRUE(IsPlaying());

    const auto shareAgain = [&] {
        Btn::ShareScreenshot();
        Game().Wait(1);
        return Store().GetInt("coin");
    };
    EXPECT_EQ(shareAgain(), 1050);
    Game().Skip(24 * 3600);
    EXPECT_EQ(shareAgain(), 1100);
}

TEST_F(GameFlowTest, SharesInQuickSuccessionEachGetAPictureOfTheirOwn) {
    EnterQuietGame();
    // Three calls with no wait in between must still end in three numbered files, none overwriting
    // another.
    Btn::ShareScreenshot();
    Btn::ShareScreenshot();
    Btn::ShareScreenshot();
    // The pictures are written beside the game, at the machine's pace.
    ASSERT_TRUE(WaitForText("shared/quorvel-003.png", 60));
    for (const char* name : {"quorvel-001", "quorvel-002", "quorvel-003"}) {
        const auto file = [&](const char* extension) {
            return _dataDir.Path() / "shared" / (name + std::string(extension));
        };
        EXPECT_EQ(engine::Image::Decode(engine::ReadFile(file(".png"))).size, _options.size) << name;
        EXPECT_THAT(engine::ReadFile(file(".txt")), testing::HasSubstr("#Quorvel")) << name;
    }
}

}  // namespace
