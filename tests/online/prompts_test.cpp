/*
 * Checks the home scene's invitations to visit the store and the channel, and how the version
 * label reacts to what the server announces. The fixture adds both addresses to the options before
 * the game starts, and the tests then compare them with the opened links that platform::Links has
 * noted.
 */
#include "core/main.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "home/edit_manager.h"
#include "online/online_fixture.h"
#include "online/upload.h"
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
    // Clearing both keys puts the two requests back to not yet made, whatever the preset stored.
    for (const char* key : {"isEndYouTubeDialog", "isEndAndroidRequestStoreReview"}) Store().DeleteKey(key);
    EnterHome();
    EXPECT_FALSE(Shows("★"));

    VisitHomeAgain();
    Game().TapText("Evaluate");
    Game().TapText("OK");
    ASSERT_TRUE(WaitForText("You get 500 coins"));
    // The order matters: Evaluate opens the store first, and OK then opens the channel. The 500
    // coins announced take the total from 1000 to 1500.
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

TEST_F(PromptsTest, TheVersionLabelShowsAnyLatestVersionAsPlainTextWithinItsBox) {
    struct Case {
        std::string latest;
        std::string shown;
        bool isHighlighted;
    };
    // Markup must come through as plain letters, and a long version is cut: of the 20 characters
    // in the size=300 case the first 11 stay, followed by an ellipsis. The highlight is expected
    // for 1.6 and for the long 9.999, but not for the long 1.000, which is no newer than version
    // 1.
    const Case cases[] = {
        {"1.6", "Ver 1　Latest1.6", true},
        {"<size=300>1.6</size>", "Ver 1　Latest<size=300>1…", false},
        {"<color=#00000000>2", "Ver 1　Latest<color=#000…", false},
        {std::string(5000, '9'), "Ver 1　Latest99999999999…", false},
        {"1." + std::string(5000, '0'), "Ver 1　Latest1.000000000…", false},
        {"9." + std::string(5000, '9'), "Ver 1　Latest9.999999999…", true},
    };
    EnterHome();
    const auto label = EditManager::_Btns->FindChild("VerTxt")->GetComponent<engine::ui::Text>();
    for (const Case& version : cases) {
        SCOPED_TRACE(version.shown);
        _server.Announce("latestVer\t" + version.latest);
        // Saving makes the game contact the server again, and the answer brings the announced
        // version to the label.
        Com::SaveSaver("Test");
        ASSERT_TRUE(WaitUntil([&] { return label->VisibleText() == version.shown; }, 3)) << label->VisibleText();
        const engine::ui::TextLayout& lines = label->Lines();
        EXPECT_EQ(
            std::ranges::any_of(lines.letters, [](const auto& placed) { return placed.letter.color.has_value(); }),
            version.isHighlighted);
        EXPECT_LE(lines.size.x, label->Layout().Size().x);
        EXPECT_LE(lines.size.y, label->Layout().Size().y);
        for (const engine::ui::PlacedLetter& placed : lines.letters) EXPECT_GE(placed.letter.size, 11);
    }
}

}  // namespace
