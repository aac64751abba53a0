/*
 * Plays the daily mission, the notice board's daily gem and the daily present in the running game
 * and checks that each pays once a day. The fixture enters the game as a returning player before
 * each test, and ReachTheGoal replaces the randomly drawn goal with one fixed place. Days pass by
 * skipping the game's clock, while payments are read back from the store and from the text on
 * screen.
 */
#include <set>

#include "catalogues/quest.h"
#include "engine/scene/scene.h"
#include "game/daily_mission.h"
#include "game/game_manager.h"
#include "game/warp_table.h"
#include "playthroughs/play_fixture.h"

namespace {

constexpr double kDaySec = 24 * 3600;

class DailyTest : public PlayTest {
protected:
    void SetUp() override {
        PresetReturningPlayer();
        Store().SetLong("removeAdsEndTime", kNowUnixSec * 2);
        EnterGame();
    }

    /// Sets the sports ground as the goal, and gets there from the dojo.
    void ReachTheGoal() {
        Store().SetString("dailyMissionGoal", "GroundRoomIn");
        // Leaving the ground first makes the arrival a fresh one, even when a test calls this a
        // second time.
        Game().Teleport({-65, -1.29f, 18}, 0);
        Game().Wait(1.1);
        GoToField();
        Game().Wait(1.1);
    }

    int Gems() { return Store().GetInt("gem"); }
};

TEST_F(DailyTest, EveryGoalThatIsDrawnIsAPlaceThatReportsItself) {
    std::set<std::string> goals;
    // If all 30 goals are equally likely, the chance that 500 draws miss one of them is about one
    // in a million.
    for (int draw = 0; draw < 500; ++draw) {
        GameManager::UpdateDailyMission();
        goals.insert(Store().GetString("dailyMissionGoal"));
    }
    EXPECT_EQ(goals.size(), 30u);

    QuietenDistrict();
    std::vector<Vec3> places{{-12, -1.25f, 26.5f}};
    for (const float y : {1.75f, 4.75f}) {
        for (const float z : {2, 14, 32, 46, 60}) places.emplace_back(-3, y, z);
    }
    for (const Warp::Destination& destination : Warp::kDestinations) places.push_back(destination.position);
    places.emplace_back(-89, -1.29f, 15);
    for (const Vec3 place : places) {
        Game().Teleport(place, 0);
        Game().Wait(1.1);
    }
    // A goal's name is also its quest's key, so the visit to its place must have cleared it.
    for (const std::string& goal : goals) EXPECT_TRUE(Quest::IsClear(goal)) << goal;
}

TEST_F(DailyTest, TheMissionPaysOnceADay) {
    EXPECT_THAT(GameManager::GetDailyMission(), testing::StartsWith("\n4 / 10's daily mission\nGo to "));
    ReachTheGoal();
    // The balance starts at 10 and the mission pays 10, so whatever exceeds 20 came from quests
    // cleared on the way.
    const int quests = Gems() - 20;
    EXPECT_TRUE(Shows("quest clear count " + std::to_string(quests) + " +10"));
    EXPECT_GT(Store().GetInt("coin"), 1000);
    EXPECT_EQ(Store().GetString("dailyMissionStr"), "");
    Press("BtnOK");

    ReachTheGoal();
    EXPECT_EQ(Gems(), 20 + quests);
    EXPECT_EQ(GameManager::UpdateDailyMission(), "");
    WalkInto("BBS_plane_front");
    Press("BtnOK");
    EXPECT_TRUE(Shows("Daily missionToday's daily mission is already cleared.\n"));

    Game().Skip(kDaySec);
    ReachTheGoal();
    EXPECT_TRUE(Shows("Daily mission clear!"));
}

TEST_F(DailyTest, AWarpForfeitsTheMissionUntilTheNextGame) {
    WarpTo("1-1");
    Game().Wait(1);
    ReachTheGoal();
    EXPECT_FALSE(GameManager::IsEndDailyMission());

    Retire();
    StartGame();
    ReachTheGoal();
    EXPECT_TRUE(GameManager::IsEndDailyMission());
}

TEST_F(DailyTest, TheBoardGivesOneGemADayToWhoeverReadsOn) {
    const auto read = [&](int pages) {
        WalkInto("BBS_plane_front");
        // Touching the board opens page one, so three pages take two presses.
        for (int page = 1; page < pages; ++page) Press("BtnOK");
    };
    read(2);
    EXPECT_TRUE(Shows("without warp"));
    GoToField();
    EXPECT_FALSE(Shows("without warp"));
    EXPECT_EQ(Gems(), 10);

    // The rows build on each other: a gem on the first full reading, none on the second the same
    // day, another after a day.
    for (const auto& [skipSec, gems, text] :
         {std::tuple{0.0, 11, "10 → 11gem"}, {0.0, 11, "gift is over"}, {kDaySec, 12, "11 → 12gem"}}) {
        Game().Skip(skipSec);
        read(3);
        EXPECT_TRUE(Shows(text)) << text;
        EXPECT_EQ(Gems(), gems);
        GoToField();
    }
}

TEST_F(DailyTest, ThePresentIsGivenOnceHoweverOftenItIsTouched) {
    Store().SetString("dailyMissionGoal", "");
    Store().SetInt("inGameDate", 41);
    WalkInto("PresentMyHome");
    ASSERT_TRUE(WaitForText("Daily present"));
    const int gems = Gems();
    // With 3 quests ended this is 10 + (3 + 41) / 2 + 10 = 42; the halving drops a remainder.
    EXPECT_EQ(gems, 10 + (Quest::GetEndQuestCount() + 41) / 2 + 10);

    GoToField();
    WalkInto("PresentMyHome");
    Game().Wait(1);
    Press("BtnOK");
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Game().Object("PresentMyHome"));

    GameManager::Init_PresentMyHome();
    EXPECT_FALSE(Game().Object("PresentMyHome"));
    Game().Skip(kDaySec);
    GameManager::Init_PresentMyHome();
    EXPECT_TRUE(Game().Object("PresentMyHome"));
}

}  // namespace
