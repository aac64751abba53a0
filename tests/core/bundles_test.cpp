/*
 * Follows the chain that downloads motion bundles one after another, and checks that a chain
 * stopped by a bad answer or a scene change goes on in the next scene. Com::_clipMap shows which
 * clips have arrived, and the recorded requests show what was asked for and how often.
 */
#include "core/clips.h"
#include "core/main.h"
#include "engine/scene/scene_loader.h"
#include "online/online_fixture.h"

namespace {

using BundleTest = OnlineTest;

// Stands for the end of the chain: once this clip is there, the ones before it have had their
// turn.
bool HasLastMotion() { return FindClip(Com::_clipMap, "motionkyonsea") != nullptr; }

struct Failure {
    const char* name;
    platform::HttpAnswer answer;

    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class FailedBundleTest : public OnlineTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailedBundleTest, StopsTheChainUntilTheNextSceneAndIsNotCached) {
    Misanswer("dl/Android/motionranranru", GetParam().answer);
    EnterHome();
    EXPECT_THAT(Game().Warnings(), testing::ElementsAre(testing::HasSubstr("motionranranru")));
    EXPECT_TRUE(FindClip(Com::_clipMap, "motionkaraoke"));
    // This bundle comes after the failed one, so a request for it would mean that the chain had
    // run on.
    EXPECT_TRUE(RequestsFor("dl/Android/motionhandsup").empty());

    Main::_Main->LoadEdit();
    EXPECT_TRUE(WaitUntil(HasLastMotion));
    // The clip that arrived is not fetched again, while the failed one is asked for a second time,
    // even where its first answer had status 200.
    EXPECT_EQ(RequestsFor("dl/Android/motionkaraoke").size(), 1U);
    EXPECT_EQ(RequestsFor("dl/Android/motionranranru").size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(, FailedBundleTest,
                         testing::Values(Failure{"Missing", {404}}, Failure{"Empty", {200, ""}},
                                         Failure{"Damaged", {200, "glTF and then nothing"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BundleTest, AChainCutOffByASceneChangeIsTakenUpAgain) {
    PresetReturningPlayer();
    ASSERT_TRUE(WaitUntil([] { return FindClip(Com::_clipMap, "motionuchiwa") != nullptr; }));
    engine::Scenes().Load("Start");
    // Makes sure that the scene change really came before the end of the chain.
    EXPECT_FALSE(HasLastMotion());
    EXPECT_TRUE(WaitUntil(HasLastMotion));
}

}  // namespace
