/*
 * Plays the drops of treasure chests and trophies in the running game and checks what the player
 * gains by them. Before each test the fixture enters the game and moves to the field. Chests come
 * out either by real walking or by setting the walk time by hand and calling PopTakara, and are
 * then found under the name TakaraDrop. Gains are read from the store, the quest counters and the
 * text on screen, and outcomes that vary are judged over many repeats.
 */
#include "game/treasure.h"

#include <set>

#include "catalogues/quest.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/play_fixture.h"

namespace {

class TreasureTest : public PlayTest {
protected:
    void SetUp() override {
        EnterGame();
        QuietenDistrict();
        GoToField();
    }

    // Goes back to the field first, because walking into the chest before may have left the player
    // elsewhere.
    ObjectHandle BringOutChest() {
        GoToField();
        GameManager::_this->_takaraWalkTime = 46;
        GameManager::PopTakara();
        Game().Wait(1);
        return Need("TakaraDrop");
    }
};

TEST_F(TreasureTest, WalkingBringsOutOneChestAtATime) {
    // Turns the player about each second, 90 then 270, so that walking time adds up while the
    // player stays near one spot.
    const auto pace = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Game().Teleport(Player::_m->Position(), second % 2 == 0 ? 90 : 270);
            Walk(1);
        }
    };
    // Standing must not count: after these 12 seconds and 9 of walking there is still no chest,
    // though 12 of walking bring one.
    Game().Wait(12);
    pace(9);
    EXPECT_FALSE(Game().Object("TakaraDrop"));
    pace(3);
    const ObjectHandle first = Need("TakaraDrop");

    // The first chest is still there after 9 + 3 + 27 = 39 seconds of walking. By 57 it is gone,
    // which empties its handle, and another has taken its place.
    pace(27);
    EXPECT_TRUE(first);
    pace(18);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Game().Object("TakaraDrop"));
}

TEST_F(TreasureTest, ChestsHoldCoinsOrGemsThatGrowWithTheQuestsCleared) {
    constexpr int kChests = 40;
    // Green gems are told from blue by being more than 10, so half the cleared quests must be at
    // least 10. With 60 cleared, a green chest gives 31 to 60.
    for (int i = 0; i < 60; ++i) Quest::SaveQuestData(Quest::_questArray[i]._label);

    std::set<std::string_view> kinds;
    for (int number = 1; number <= kChests; ++number) {
        // Read anew for each chest, as collecting chests clears quests too.
        const int quests = Quest::GetEndQuestCount();
        // From zero, the balances afterwards are just what this chest held.
        Store().SetInt("coin", 0);
        Store().SetInt("gem", 0);
        const ObjectHandle chest = BringOutChest();
        // The size has to be read before the chest is collected.
        const bool isSmall = chest->LocalScale().x < 1;
        WalkInto(chest);
        ASSERT_TRUE(Shows(std::to_string(number) + "th Treasure Chest!"));

        const int gems = Store().GetInt("gem");
        EXPECT_EQ(Store().GetInt("coin"), isSmall ? 10 : 0);
        EXPECT_EQ(gems == 0, isSmall);
        EXPECT_FALSE(isSmall && number <= 2);
        EXPECT_TRUE(gems <= 10 || (gems > quests / 2 && gems <= quests)) << gems << " of " << quests;
        kinds.insert(isSmall ? "coins" : gems > 10 ? "green" : "blue");
    }
    EXPECT_EQ(kinds.size(), 3u);
    // Forty chests go well past 25, yet the quest is counted once.
    EXPECT_EQ(Quest::LoadQuestClearCount("getTakara_25"), 1);
    EXPECT_FALSE(Quest::IsClear("getTakara_26"));
}

TEST_F(TreasureTest, AChestComesOutInTheOpenOnThePlayersSide) {
    struct Case {
        const char* where;
        Vec3 position;
        float yawDeg;
    };
    constexpr Vec3 kClassroom{-5.24f, -1.248f, -1.92f};
    // clang-format off
    constexpr Case kCases[] = {
        {"a classroom, towards the corridor", kClassroom,                    90},
        {"a classroom, towards the next",     kClassroom,                    0},
        {"a classroom, towards the board",    kClassroom,                    180},
        {"the entrance",                      {-29.341f, -1.3f, 26.89204f},  86.54f},
        {"the gym",                           {-83.52f, -0.8f, 82.87f},      37.5f},
        {"the field",                         {-107, -1.3f, 165},            0},
    };
    // clang-format on
    const engine::QueryFilter scenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};
    // Returns whatever Object finds, since one call below expects no chest.
    const auto pop = [&](Vec3 position, float yawDeg) {
        Game().Teleport(position, yawDeg);
        Game().Wait(0.5);
        GameManager::_this->_takaraWalkTime = 46;
        GameManager::PopTakara();
        Game().Wait(3);
        return Game().Object("TakaraDrop");
    };
    for (const auto& [where, position, yawDeg] : kCases) {
        SCOPED_TRACE(where);
        const ObjectHandle chest = pop(position, yawDeg);
        ASSERT_TRUE(chest);
        // Raised by 0.3, a sphere of radius 0.2 stays 0.1 above the chest's origin, so the ground
        // it stands on does not count as burying it.
        const Vec3 middle = chest->Position() + engine::kUp * 0.3f;
        const Vec3 eye = Player::_m->Position() + engine::kUp * 1.2f;
        EXPECT_FALSE(engine::Raycast(eye, middle - eye, glm::distance(eye, middle), scenery)) << "behind a wall";
        EXPECT_TRUE(engine::OverlapSphere(middle, 0.2f, scenery).empty()) << "buried";
        // Removed at once, so that the next case cannot find this chest in place of its own.
        chest->DestroyNow();
    }

    const Vec3 eye = kClassroom + engine::kUp;
    const auto wall = engine::Raycast(eye, {1, 0, 0}, 20, scenery);
    ASSERT_TRUE(wall);
    // One unit short of the wall: if the ray runs 4, the player stands 3 along x from the start.
    const Vec3 nearWall = kClassroom + Vec3(wall->distance - 1, 0, 0);
    EXPECT_FALSE(pop(nearWall, 90)) << "no room before the wall";
    EXPECT_TRUE(pop(nearWall, 270));
}

TEST_F(TreasureTest, OneDefeatInFifteenLeavesTheTrophyOfItsKind) {
    // clang-format off
    constexpr std::pair<std::string_view, std::string_view> kTrophies[] = {
        {"bear",                                         "dropBearSkin"},
        {"bear_golden",                                  "dropGoldenBearSkin"},
        {"panda",                                        "dropPandaPaws"},
        {"chick",                                        "dropChickFur"},
        {"chicken",                                      "dropChickenCockscomb"},
        {"penguin",                                      "drop"},
        {"leopard",                                      "drop"},
        {"Students/Aoi/Models Rigform/f02_blazer_000_l", "dropShcoolGirlAoi"},
        {"PrefabHuman/man-chef_Rig",                     "dropBearSkin"},
    };
    // clang-format on
    for (const auto& [model, questKey] : kTrophies) {
        const Handle<NPC> npc = Spawn(model);
        // Some models share a key, such as the bear and the chef, so only the increase belongs to
        // this model.
        const int before = Quest::LoadQuestClearCount(questKey);
        for (int defeat = 0; defeat < 600; ++defeat) GameManager::CheckDropItem(*npc);
        const int total = Quest::LoadQuestClearCount(questKey);
        // 600 / 15 = 40, and the margin accepts 18 to 62 drops.
        EXPECT_NEAR(total - before, 40, 22) << model;

        Game().Wait(1);
        EXPECT_TRUE(Shows("Total " + std::to_string(total))) << model;
        npc->Destroy();
        Game().Wait(4);
    }
}

}  // namespace
