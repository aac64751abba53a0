/*
 * Starts the developer scenes by name and checks that they run, then checks what the share scene
 * leaves in the data directory when its capture succeeds and when it fails.
 */
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "playthroughs/game_fixture.h"

namespace {

class TestSceneTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(TestSceneTest, RunsWithoutAWarning) {
    _options.scene = GetParam();
    _options.settings = {"ads=reward"};
    Game().Wait(27);
    // TestGotoGame is the one scene that must have moved on by now, to "Game". The others must
    // still be showing themselves.
    EXPECT_EQ(Game().Scene(), GetParam() == "TestGotoGame" ? "Game" : GetParam());
}

INSTANTIATE_TEST_SUITE_P(Developer, TestSceneTest,
                         testing::Values("TestAds", "TestAnimalImg", "TestBodyShape", "TestGaming", "TestGotoGame",
                                         "TestLoadServer", "TestMove"),
                         [](const auto& info) { return info.param; });

TEST_F(GameTest, SharingSavesThePictureAndItsTextAndSaysWhere) {
    _options.scene = "TestShare";
    ASSERT_TRUE(WaitForText("shared/quorvel-001.png"));
    const auto picture = engine::Image::Decode(engine::ReadFile(_dataDir.Path() / "shared/quorvel-001.png"));
    EXPECT_EQ(picture.size, _options.size);
    EXPECT_EQ(engine::ReadFile(_dataDir.Path() / "shared/quorvel-001.txt"), "dovrin\n");
}

TEST_F(GameTest, TheShareTestEndsWhenTheCaptureFails) {
    _options.scene = "TestShare";
    // Writing a file below image.png makes a directory of that name, so the capture cannot write
    // its picture there.
    engine::WriteFile(_dataDir.Path() / "image.png/in-the-way", "");
    EXPECT_TRUE(WaitForText("could not be taken"));
    EXPECT_THAT(Game().Warnings(), testing::ElementsAre(testing::HasSubstr("screenshot")));
}

}  // namespace
