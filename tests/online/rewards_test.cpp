/*
 * Checks how coins and gems are paid for logging in and for watching videos, and when
 * interstitials and banners come and go. The login tests move the server's clock and the device's
 * clock apart to see which of the two counts. The video tests follow the drawn amount from
 * rewardCoin in the store to the coin total. The sums start from a store with 1000 coins and 10
 * gems.
 */
#include "online/rewards.h"

#include <climits>

#include <fmt/core.h>

#include "core/main.h"
#include "core/text.h"
#include "engine/audio/audio.h"
#include "engine/time/clock.h"
#include "online/banner_manager.h"
#include "online/online_fixture.h"
#include "platform/ads/ad_network.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kDaySec = 86400;

TEST_F(OnlineTest, TheLoginBonusGoesByTheServersClockAndDoublesByVideo) {
    PresetReturningPlayer();
    Store().SetBool("isSaveServerTime", true);
    Store().SetInt("adsRate", 2);
    // The server stands one second short of a full day while the device is 30 days ahead, so a
    // bonus here would mean that the device's clock was believed. One more second on the server
    // then makes it due.
    _serverUnixSec += kDaySec - 1;
    Game().Skip(30 * kDaySec);
    EnterHome();
    EXPECT_FALSE(WaitForText("login bonuse", 4));

    ++_serverUnixSec;
    Game().Suspend();
    Game().Resume();
    ASSERT_TRUE(WaitForText("login bonuse", 1));
    const int bonus = Store().GetInt("coin") - 1000;
    EXPECT_THAT(bonus, AllOf(Ge(1000), Le(1999)));
    EXPECT_EQ(Store().GetLong("lastLogoutSec"), _serverUnixSec);

    Game().TapText("Movie");
    ASSERT_TRUE(WaitForText("have x3!"));
    // The video pays the bonus times the rate of 2 on top of what was already paid: a bonus of
    // 1200 gives 2200 at first and 2200 + 2400 = 4600 after the video. Gems go the same way, 10 +
    // 11 + 22 = 43.
    EXPECT_EQ(Store().GetInt("coin"), 1000 + 3 * bonus);
    EXPECT_EQ(Store().GetInt("gem"), 10 + 3 * 11);
    EXPECT_FALSE(Store().HasKey("rewardCoin"));
}

TEST_F(OnlineTest, TheFirstBonusGoesByTheDeviceAndIsStampedByTheServer) {
    PresetReturningPlayer();
    Game().Skip(kDaySec);
    _serverUnixSec += 77;
    EnterHome();
    EXPECT_TRUE(Shows("login bonuse"));
    EXPECT_EQ(Store().GetLong("lastLogoutSec"), _serverUnixSec);
    EXPECT_TRUE(Store().HasKey("isSaveServerTime"));
}

TEST_F(OnlineTest, ABonusDecidedAfterTheGameBeganToLoadWaitsForTheNextVisit) {
    EnterHome();
    Store().SetBool("isSaveServerTime", true);
    _serverUnixSec += kDaySec;
    // The check is started just before the game loads, so its outcome comes too late for the home
    // scene to show it. The unchanged lastLogoutSec shows that the bonus is still unclaimed.
    Com::CheckDailyLoginBonus();
    Main::_Main->LoadGame({}, "");
    ASSERT_TRUE(WaitForScene("Game"));
    Game().Wait(4);
    EXPECT_EQ(Store().GetLong("lastLogoutSec"), kNowUnixSec);

    Main::_Main->LoadEdit();
    EXPECT_TRUE(WaitForText("login bonuse"));
}

class AdsTest : public GameTest {
protected:
    AdsTest() { _options.settings = {"ads=reward"}; }

    // The draw is already in rewardCoin when this returns, so the tests read it there while the
    // video runs. A failed assertion here leaves this helper, not the test that called it.
    void StartVideo() {
        Com::ShowRewardBanner();
        Game().TapText("OK");
        Game().Wait(1);
        ASSERT_TRUE(platform::Ads().IsCoveringGame());
    }
};

TEST_F(AdsTest, AVideoHoldsTheGameStillAndPaysOnlyWhenWatchedToItsEnd) {
    EnterHome();
    StartVideo();
    const double gameSec = engine::Time().GameSec();
    Game().Suspend();
    Game().Resume();
    Game().Wait(2);
    EXPECT_EQ(engine::Time().GameSec(), gameSec);
    EXPECT_EQ(engine::Audio().MasterVolume(), 0);

    Game().Tap("BtnCloseAd");
    Game().Wait(1);
    EXPECT_EQ(engine::Audio().MasterVolume(), 1);
    EXPECT_EQ(Store().GetInt("coin"), 1000);

    StartVideo();
    const int drawn = Store().GetInt("rewardCoin");
    EXPECT_THAT(drawn, AllOf(Ge(255), Le(777)));
    ASSERT_TRUE(WaitForText("coins from CM!"));
    Game().TapText("OK");
    EXPECT_EQ(Store().GetInt("coin"), 1000 + drawn);

    // A draw of 255 or more times this rate goes past what an int holds, and the total must stop
    // at the limit instead of wrapping.
    Store().SetInt("adsRate", INT_MAX);
    StartVideo();
    ASSERT_TRUE(WaitForText("coins from CM!"));
    EXPECT_EQ(Store().GetInt("coin"), INT_MAX);
}

// Near the most coins a store holds, the receipt tells what was paid and why the rest was not.
TEST_F(AdsTest, AVideosReceiptTellsWhatReachedTheCoinsUpToTheirLimit) {
    EnterHome();
    Store().SetInt("adsRate", 1);
    for (const bool isEnglish : {true, false}) {
        for (const int before : {1000, INT_MAX - 10}) {
            SCOPED_TRACE(testing::Message() << before << (isEnglish ? " in English" : " in Japanese"));
            Com::_isEn = isEnglish;
            Store().SetInt("coin", before);
            StartVideo();
            const int drawn = Store().GetInt("rewardCoin");
            ASSERT_TRUE(WaitForText(Tr("coins from CM!", "CMを見て")));
            const int after = Store().GetInt("coin");
            // Added in 64 bits, as INT_MAX - 10 plus a draw of at least 255 does not fit an int.
            // In that case just 10 coins are paid and the receipt says 10. From 1000 with a draw
            // of 300 it says 300 x1 = 300, and the total goes to 1300.
            EXPECT_EQ(after, std::min<std::int64_t>(std::int64_t{before} + drawn, INT_MAX));
            const std::string amount = after == INT_MAX ? "10" : fmt::format("{} x1 = {}", drawn, drawn);
            std::string receipt =
                isEnglish
                    ? fmt::format("You get {}coins from CM!\n{} → {}coin", amount, before, after)
                    : fmt::format("CMを見て\n\n{}コイン\n\nゲットしました！\n{} → {}コイン", amount, before, after);
            if (after == INT_MAX) receipt += "\n" + kCoinsAtLimit.Get();
            EXPECT_TRUE(Shows(receipt));
            Game().TapText("OK");
        }
    }
}

TEST_F(AdsTest, AGameKilledDuringAVideoPaysOnceAtTheNextLaunch) {
    PlayAndKill([&] {
        EnterHome();
        StartVideo();
    });
    PlayAndKill([&] {
        const int owed = Store().GetInt("rewardCoin");
        ASSERT_GE(owed, 255);
        // Kept in the store because that outlasts the kill, so the third launch can tell that no
        // second payment was made.
        Store().SetInt("expectedCoins", 1000 + owed);
        ASSERT_TRUE(WaitForText("OK"));
        Game().TapText("OK");
        Game().Wait(0.1);
    });
    EnterHome();
    EXPECT_EQ(Store().GetInt("coin"), Store().GetInt("expectedCoins"));
}

TEST_F(AdsTest, BothWaysHomeShowAnInterstitialOnceAMinuteHasPassed) {
    const std::vector<std::string_view> ways[] = {{"BtnRetire", "BtnOK"}, {"BtnAction", "BtnDead", "BtnHome"}};
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    for (const auto& taps : ways) {
        SCOPED_TRACE(taps.back());
        EnterGame();
        Game().Skip(61);
        for (const std::string_view button : taps) {
            Game().Tap(button);
            Game().Wait(0.7);
        }
        EXPECT_TRUE(WaitUntil([] { return platform::Ads().IsCoveringGame(); }));
        EXPECT_EQ(Game().Scene(), "Game");
        ASSERT_TRUE(WaitForScene("Start"));
        EXPECT_EQ(engine::Audio().MasterVolume(), 1);
    }
}

TEST_F(AdsTest, ARectangleBannersVeilClosesItOnlyAfterSevenSeconds) {
    EnterHome();
    int closeCount = 0;
    BannerManager::ShowRectangleBanner(
        "CENTER", [&] { ++closeCount; }, true);
    // The same tap comes twice: at once, when it must do nothing, and after the 7 seconds waited
    // at the end of the first round, when it must close the banner.
    for (const int expected : {0, 1}) {
        Game().Pointer(engine::PointerEvent::Kind::Down, {640, 100});
        Game().Pointer(engine::PointerEvent::Kind::Up, {640, 100});
        EXPECT_EQ(closeCount, expected);
        Game().Wait(7);
    }
    EXPECT_FALSE(Game().Object("RectangleBannerBase"));
}

class InterstitialTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(InterstitialTest, OverlappingRequestsEachEndOnce) {
    _options.settings = {"ads=" + GetParam()};
    EnterHome();
    std::array<int, 3> endCounts{};
    BannerManager::ShowInterstitialBanner([&] { ++endCounts[0]; }, 60);
    BannerManager::ShowInterstitialBanner([&] { ++endCounts[1]; });
    BannerManager::ShowInterstitialBanner([&] { ++endCounts[2]; }, 60);
    Game().Wait(1);
    // After one second just the last request has ended, while the first two are still open. Those
    // end within another 20 seconds, and a count of 2 would mean that a callback ran twice.
    EXPECT_THAT(endCounts, testing::ElementsAre(0, 0, 1));
    EXPECT_EQ(platform::Ads().IsCoveringGame(), GetParam() != "none");

    Game().Wait(20);
    EXPECT_THAT(endCounts, testing::Each(1));
    EXPECT_FALSE(Game().Object("SimpleLoading"));
    EXPECT_EQ(engine::Audio().MasterVolume(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, InterstitialTest, testing::Values("reward", "none"),
                         [](const auto& info) { return info.param; });

}  // namespace
