/*
 * Taps through the motion panel and checks what its entries do to the avatar, its neighbours,
 * characters created later and the coin balance. Begin puts the avatar alone on the sports ground,
 * tests then spawn the figures they need, and an entry is started by its key through Perform or by
 * its row in Lang::_motionBtnNames through doMotion. Many effects last until Reset, so the tests
 * look at the state before and after it. Poses are judged by the animator's current state or by
 * the forced label a character carries.
 */
#include <set>

#include "catalogues/quest.h"
#include "core/motion_names.h"
#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/motion/motion_fixture.h"
#include "game/motions.h"
#include "game/registry.h"
#include "npc/chara_pop_data.h"
#include "playthroughs/balances.h"

namespace {

using GameManager::LivingCharas;
using testing::Contains;

// Both rows are included, so KeysOf(3, 79) yields 77 keys.
std::vector<std::string> KeysOf(int firstRow, int lastRow) {
    std::vector<std::string> keys;
    for (int row = firstRow; row <= lastRow; ++row) keys.emplace_back(Lang::_motionBtnNames[row].key);
    return keys;
}

TEST_F(MotionTest, EveryPoseReachesNeighboursAndNewcomersUntilReset) {
    Begin();
    std::vector<std::string> keys = KeysOf(3, 79);
    keys.insert(keys.end(), {"motionranranru", "motionkaraoke", "motionuchiwa"});
    std::erase_if(keys, [](const std::string& key) { return key == "Drunk" || key == "gaming"; });

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // An entry's animation state is its key in lower case, except that Sleep plays liedown and
        // an avatar that is not moving shows crawl_pause for Crawl.
        const std::string state = key == "Sleep" ? "liedown" : engine::ToLower(key);
        GoToField();
        const Handle<NPC> neighbour = Spawn(kStudent, 6);
        Perform(key);
        const Handle<NPC> newcomer = Spawn(kTownFigure, 8);
        EXPECT_EQ(Avatar()._anime->CurrentState(), key == "Crawl" ? "crawl_pause" : state);
        EXPECT_EQ(neighbour->_anime->CurrentState(), state);
        EXPECT_EQ(newcomer->_anime->CurrentState(), state);

        Reset();
        EXPECT_EQ(Avatar()._anime->CurrentState(), "idle");
        EXPECT_THAT(neighbour->_anime->CurrentState(), testing::AnyOf("walk", "idle"));
        Dismiss();
    }
    for (const char* quest : {"MotionSwim", "MotionEat", "MotionDrink", "pressZombieBtn"}) {
        EXPECT_TRUE(Quest::IsClear(quest)) << quest;
    }
}

TEST_F(MotionTest, ACrowdJoinsInOnlyInEveryoneMode) {
    Begin();
    for (int i = 0; i < 14; ++i) Spawn(kStudent, 3 + 0.8f * static_cast<float>(i));
    Perform("MotionGorilla");
    EXPECT_TRUE(Quest::IsClear("ManyMotion_motiongorilla"));

    // From here on the mode is off, so the avatar moves alone: a newcomer gets no label and the
    // crowd quest stays open.
    PressOnPanel("BtnMotionEveryone");
    Perform("motionmacho");
    EXPECT_EQ(Avatar()._anime->CurrentState(), "motionmacho");
    EXPECT_EQ(Spawn(kStudent, 2)->_anime_force_label, "");
    EXPECT_FALSE(Quest::IsClear("ManyMotion_motionmacho"));
}

TEST_F(MotionTest, ARecordTakesTheMotionOfTheMomentAndLosesACopiedOneAtReset) {
    Begin();
    const CharaPopData swimmer{._name = "Swimmer",
                               ._prefab = std::string(kStudent),
                               ._pos = Player::_m->Position() + Vec3(3, 0, 0),
                               ._motionName = "standSwim"};
    // As the touch menu plays it, with no cell of the panel tapped.
    const auto dance = std::ranges::find(Lang::_motionBtnNames, "Dance", &Lang::MotionName::key);
    GameManager::doMotion(static_cast<int>(dance - std::begin(Lang::_motionBtnNames)));
    // The running dance wins over the record's own standSwim.
    EXPECT_EQ(CharaPopData::Repop(swimmer)->_anime_force_label, "dance");

    // Hiding removes the swimmer and the reset brings it back from its record, so an empty label
    // shows that the dance was not kept there.
    Perform("hideAll");
    EXPECT_FALSE(Game().Object("Swimmer"));
    Reset();
    EXPECT_EQ(Meet("Swimmer")->_anime_force_label, "");
}

TEST_F(MotionTest, ADrawnSitDownIsTakenOnTheGround) {
    Begin();
    Perform("random");
    const Handle<NPC> npc = Spawn(kStudent);
    std::set<std::string> labels;
    for (int draw = 0; draw < 800; ++draw) {
        GameManager::SetMotionNPC(*npc);
        labels.insert(npc->_anime_force_label);
    }
    // 800 draws that yield over 60 labels make it unlikely that a sitdown was merely missed;
    // taikuzuwari, the sitting pose for the ground, has to turn up in its place.
    EXPECT_GT(labels.size(), 60);
    EXPECT_THAT(labels, Contains("taikuzuwari"));
    EXPECT_THAT(labels, testing::Not(Contains("sitdown")));
}

TEST_F(MotionTest, RandomDrawsMotionsOnlyAndMinusOneRepeatsTheLast) {
    Begin();
    std::set<std::string> labels;
    for (int i = 0; i < 300; ++i) {
        // Row 0 draws a random entry. Entries that change the look, such as silhouettes or the big
        // head, must not be among those drawn.
        GameManager::doMotion(0);
        labels.insert(Avatar()._anime_force_label);
    }
    EXPECT_GT(labels.size(), 60);
    EXPECT_TRUE(Avatar()._silhouetteType.empty() && !Avatar()._isBigHead);

    Perform("Dance");
    Reset();
    // Rows outside the table are ignored and do not replace the remembered entry, so -1 still
    // repeats the dance after a reset.
    for (const int outOfRange : {-2, 147}) GameManager::doMotion(outOfRange);
    EXPECT_EQ(Avatar()._anime_force_label, "");
    GameManager::doMotion(-1);
    EXPECT_EQ(Avatar()._anime_force_label, "dance");
}

TEST_F(MotionTest, EachSpeciesReplacesThePopulationUntilReset) {
    Begin();
    WarpTo("HIGH_SCHOOL_ENTRANCE");
    const auto speciesAround = [&] {
        Game().Wait(1.2);
        std::set<std::string> species;
        for (const Handle<NPC>& npc : LivingCharas()) {
            if (npc->_m->Name().starts_with("HighSchoolEntrance")) species.insert(npc->_templateKey);
        }
        return species;
    };
    for (const std::string& key : KeysOf(112, 140)) {
        Perform(key);
        // The species is what follows the first underscore; a key without one would be taken
        // whole, as npos + 1 wraps to 0. ElementsAre demands that no other species is left.
        EXPECT_THAT(speciesAround(), testing::ElementsAre(key.substr(key.find('_') + 1)));
    }
    Reset();
    EXPECT_THAT(speciesAround(), Contains(testing::StartsWith("Students/")));
    EXPECT_EQ(GameManager::_allNPCMap.size(), LivingCharas().size());
}

TEST_F(MotionTest, StoppedCharactersStandSilentUntilReset) {
    Begin();
    const Handle<NPC> npc = Spawn(kStudent, 5);
    // The figure has to be free to move, or its standing still would prove nothing about the
    // entry.
    npc->_isFreezUntilTouch = false;
    Perform("stopnpc");
    Game().Wait(1);
    const Vec3 place = npc->_t->Position();
    Game().Wait(5);
    EXPECT_LT(glm::distance(npc->_t->Position(), place), 0.05f);
    EXPECT_FALSE(npc->_fukidasi->IsActive());

    Reset();
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(npc->_t->Position(), place) > 0.5f; }));
}

TEST_F(MotionTest, TimesOfDayAlternateWithTheAfternoon) {
    Begin();
    // The same key twice returns to the afternoon's 0.85, while evening after night changes over
    // directly.
    const std::pair<const char*, float> steps[] = {
        {"night", 0.3f}, {"night", 0.85f}, {"night", 0.3f}, {"evening", 0.35f}, {"aftenoon", 0.85f}, {"evening", 0.35f},
    };
    for (const auto& [key, ambient] : steps) {
        Perform(key);
        EXPECT_EQ(engine::CurrentAtmosphere().ambientIntensity, ambient) << key;
        Game().Draw(0);
    }
    Reset();
    EXPECT_EQ(GameManager::_this->_dayIndex, GameManager::kAfternoon);
    EXPECT_EQ(Need("Directional Light_Main")->GetComponent<engine::Light>()->color, engine::kWhite);
}

TEST_F(MotionTest, AnEntryIsSoldOnlyToABalanceThatPaysForIt) {
    Begin();
    Press("BtnAction");
    Press("BtnMotionPrev");
    Press("BtnMotionPrev");
    for (const Balance& balance : BalancesAtTheLimits(100)) {
        SCOPED_TRACE(balance.before);
        Store().SetInt("coin", balance.before);
        // Takes back the purchase of the round before, so the entry is for sale again.
        Store().DeleteKey("isBuy_EquipHand_Negi");
        Press("BtnMotion_EquipHand_Negi");
        PressText("Buy");
        EXPECT_TRUE(Shows(balance.isPaid ? "Purchased!" : "You have not enough coin.."));
        Press("BtnOK");
        EXPECT_EQ(Store().GetInt("coin"), balance.after);
        EXPECT_EQ(Store().HasKey("isBuy_EquipHand_Negi"), balance.isPaid);
    }
}

TEST_F(MotionTest, AnEntryIsPaidForOnceAndOnlyWithEnoughCoins) {
    Begin();
    Store().SetInt("coin", 99);
    Press("BtnAction");
    Press("BtnMotionPrev");
    EXPECT_TRUE(Shows("9/9"));
    // Going back from the first page wraps to the ninth; the entry is on the eighth.
    Press("BtnMotionPrev");
    const auto tryBuying = [&](std::string_view answer) {
        Press("BtnMotion_EquipHand_Negi");
        EXPECT_TRUE(Shows("Would you like to buy a Negi button for 100 coins?"));
        // The entry is named as its cell shows it.
        const auto question = Need("DialogPanelOnly")->FindChild("Text")->GetComponent<ui::Text>();
        EXPECT_THAT(question->GetText(), testing::HasSubstr("a <size=15>Negi</size> button"));
        PressText("Buy");
        EXPECT_TRUE(Shows(answer));
        Press("BtnOK");
    };
    tryBuying("You have not enough coin..");
    EXPECT_FALSE(Avatar()._itemRightHand);

    Store().SetInt("coin", 100);
    tryBuying("Purchased!");
    EXPECT_TRUE(Avatar()._itemRightHand);

    // The balance is 0 by now, so the entry can only work again because it is already owned.
    Press("BtnMotionReset");
    Press("BtnMotion_EquipHand_Negi");
    EXPECT_TRUE(Avatar()._itemRightHand);
    EXPECT_EQ(Store().GetInt("coin"), 0);
}

TEST_F(MotionTest, AnAnimalAvatarIsRefusedHumanMotions) {
    Store().SetString("startModel", "Animal/Prefabs/bear");
    Begin();
    Perform("Dance");
    EXPECT_EQ(Avatar()._anime->CurrentState(), "idle");
    EXPECT_TRUE(WaitForText("only be set by humans"));
    Press("BtnAction");
    EXPECT_FALSE(Game().Object("BtnMotionEveryone"));
}

TEST_F(MotionTest, APyramidStandsUntilItsMembersAreBumped) {
    Begin();
    // A pyramid of n tiers has n * (n + 1) / 2 members, so 4 tiers take 10. Number 1 ends on top,
    // half a unit higher for each tier below it: 1.5 for 4 tiers.
    for (const auto& [tiers, members] : {std::pair{2, 3}, {3, 6}, {4, 10}}) {
        Dismiss();
        Perform("Piramid_" + std::to_string(tiers));
        Game().Wait(3);
        EXPECT_TRUE(Game().Object("Kumitaisou" + std::to_string(members)));
        EXPECT_FALSE(Game().Object("Kumitaisou" + std::to_string(members + 1)));
        EXPECT_NEAR(Need("Kumitaisou1")->Position().y - Player::_m->Position().y, 0.5 * (tiers - 1), 0.1);
    }
    const Handle<NPC> bumped = GameManager::FindNPC(Need("Kumitaisou10"));
    EXPECT_EQ(bumped->_anime->CurrentState(), "motion_kumitaisou_piramid");
    WalkInto(bumped->_m);
    EXPECT_FALSE(bumped->_isNotRotation);
    // Only the bumped figure is let go; the one on top keeps its stance.
    EXPECT_TRUE(GameManager::FindNPC(Need("Kumitaisou1"))->_isNotRotation);
}

TEST_F(MotionTest, TheOldestRoadConeMakesWayForTheFiftyFirst) {
    Begin();
    Perform("roadcone");
    const ObjectHandle first = Nearest("SankakuCone");
    for (int cone = 2; cone <= 51; ++cone) {
        // The first cone must still stand before each further one is set, so it has to survive the
        // fiftieth and go with the fifty-first.
        EXPECT_TRUE(first);
        GameManager::doMotion(-1);
        Game().Wait(0);
    }
    EXPECT_FALSE(first);
}

}  // namespace
