#include "core/main.h"
#include "online/online_fixture.h"
#include "platform/links.h"

namespace {

using testing::ElementsAre;

constexpr const char* kStoreUrl = "https://example.org/store";
constexpr const char* kChannelUrl = "https://example.org/channel";

class PromptsTest : public OnlineTest {
protected:
    PromptsTest() {
        _options.settings.push_back(std::string("android_store_url=") + kStoreUrl);
        _options.settings.push_back(std::string("video_channel_url=") + kChannelUrl);
    }

    void VisitHomeAgain() {
        Main::_Main->LoadEdit();
        Game().Wait(2);
    }
};

TEST_F(PromptsTest, TheRatingAndTheChannelAreAskedForOnceAndNotAtLaunch) {
    PresetReturningPlayer();
    Store().SetInt("inGameDate", 3);
    for (const char* key : {"isEndYouTubeDialog", "isEndAndroidRequestStoreReview"}) Store().DeleteKey(key);
    EnterHome();
    EXPECT_FALSE(Shows("★"));

    VisitHomeAgain();
    Game().TapText("Evaluate");
    Game().TapText("OK");
    ASSERT_TRUE(WaitForText("You get 500 coins"));
    EXPECT_THAT(platform::Links().Opened(), ElementsAre(kStoreUrl, kChannelUrl));
    EXPECT_EQ(Store().GetInt("coin"), 1500);

    VisitHomeAgain();
    EXPECT_FALSE(Shows("★"));
}

TEST_F(PromptsTest, ANewerVersionMakesTheVersionLabelALinkToTheStore) {
    _server.Announce("latestVer\t99.5");
    EnterHome();
    Game().Tap("VerTxt");
    EXPECT_THAT(platform::Links().Opened(), ElementsAre(kStoreUrl));
    EXPECT_EQ(Store().GetInt("AndroidStore"), 1);
}

}  // namespace
