#include "game/treasure.h"

#include <set>

#include "catalogues/quest.h"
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

    ObjectHandle BringOutChest() {
        GoToField();
        GameManager::_this->_takaraWalkTime = 46;
        GameManager::PopTakara();
        Game().Wait(1);
        return Need("TakaraDrop");
    }
};

TEST_F(TreasureTest, WalkingBringsOutOneChestAtATime) {
    const auto pace = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Game().Teleport(Player::_m->Position(), second % 2 == 0 ? 90 : 270);
            Walk(1);
        }
    };
    Game().Wait(12);
    pace(9);
    EXPECT_FALSE(Game().Object("TakaraDrop"));
    pace(3);
    const ObjectHandle first = Need("TakaraDrop");

    pace(27);
    EXPECT_TRUE(first);
    pace(18);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Game().Object("TakaraDrop"));
}

TEST_F(TreasureTest, ChestsHoldCoinsOrGemsThatGrowWithTheQuestsCleared) {
    constexpr int kChests = 40;
    for (int i = 0; i < 60; ++i) Quest::SaveQuestData(Quest::_questArray[i]._label);

    std::set<std::string_view> kinds;
    for (int number = 1; number <= kChests; ++number) {
        const int quests = Quest::GetEndQuestCount();
        Store().SetInt("coin", 0);
        Store().SetInt("gem", 0);
        const ObjectHandle chest = BringOutChest();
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
    EXPECT_EQ(Quest::LoadQuestClearCount("getTakara_25"), 1);
    EXPECT_FALSE(Quest::IsClear("getTakara_26"));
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
        const int before = Quest::LoadQuestClearCount(questKey);
        for (int defeat = 0; defeat < 600; ++defeat) GameManager::CheckDropItem(*npc);
        const int total = Quest::LoadQuestClearCount(questKey);
        EXPECT_NEAR(total - before, 40, 22) << model;

        Game().Wait(1);
        EXPECT_TRUE(Shows("Total " + std::to_string(total))) << model;
        npc->Destroy();
        Game().Wait(4);
    }
}

}  // namespace
