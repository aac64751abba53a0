/*
 * Works the settings panel as a player would, by tapping its buttons, and checks the stored
 * values, the labels and the state of the game behind the panel. Some buttons close the panel and
 * others leave it open, which decides whether a test has to open it again.
 */
#include "core/hub.h"
#include "engine/render/camera.h"
#include "game/game_manager.h"
#include "playthroughs/game_fixture.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, SwitchingTheLanguageTwiceBringsEveryLabelBack) {
    EnterHome();
    // Waits first, so that passing notices are gone from the texts, which are later compared as a
    // whole.
    const auto openSettings = [&] {
        Game().Wait(5);
        Game().Tap("BtnSetting");
        return Game().Texts();
    };
    const std::vector<std::string> english = openSettings();
    Game().Tap("BtnLang");
    EXPECT_TRUE(WaitForText("言語を日本語に設定しました"));
    EXPECT_EQ(Store().GetString("lang"), "jp");

    EXPECT_THAT(openSettings(), testing::Contains("あそび方"));
    Game().Tap("BtnLang");
    EXPECT_EQ(openSettings(), english);
}

TEST_F(SettingsTest, QualityCyclesEvenFromNonsenseAndGivesTheGameBack) {
    PresetReturningPlayer();
    Store().SetInt("quality", 99);
    EnterGame();
    // The stored 99 is no level, and the first tap turns it into 1. From there the taps go to 2, 3
    // and back to 1, each with its own view distance.
    for (const auto& [level, farClip] : {std::pair{1, 40}, {2, 100}, {3, 200}, {1, 40}}) {
        Game().Tap("UI_Param/BtnSetting");
        EXPECT_TRUE(GameManager::_isUI);
        Game().Tap("BtnQuality");
        EXPECT_EQ(Store().GetInt("quality"), level);
        EXPECT_EQ(Com::_camera->farClip, farClip);
        EXPECT_FALSE(GameManager::_isUI);
    }
}

TEST_F(SettingsTest, TheNoticeSwitchAndTheGuideLeaveThePanelOpen) {
    EnterHome();
    Game().Tap("BtnSetting");
    Game().Tap("BtnNotice");
    EXPECT_TRUE(Store().GetBool("isNoticeOff") && Store().GetBool("isNotificationOff"));

    Game().Tap("BtnHelp");
    // The second page is recognised by its heading, the others by their number.
    for (const char* page : {"Usage 1/5", "How to play", "Usage 3/5", "Usage 4/5", "Usage 5/5"}) {
        EXPECT_TRUE(Shows(page)) << page;
        Game().Tap("Dialog/BtnOK");
    }
    Game().Tap("SettingGameObject/BtnOK");
    // A tap on a covered button throws, so this one shows that the panel no longer lies over the
    // home screen.
    EXPECT_NO_THROW(Game().Tap("BtnShop"));
}

}  // namespace
