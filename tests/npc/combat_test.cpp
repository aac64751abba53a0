/*
 * Stages fights and checks what they leave behind: hit points, win counts, coins, quests, messages
 * and the states a fighter passes through. Damage comes from SetDamage, the Defeat helper, an
 * attack box moved by hand or the characters' own attacks. Where saved values shape the fight, as
 * in very hard mode and with the Beast Master, they are written to the Store before the game is
 * entered.
 */
#include "catalogues/quest.h"
#include "core/objects.h"
#include "core/sound.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "npc/npc_fixture.h"
#include "npc/npc_manager.h"

namespace {

using CombatTest = NpcTest;

TEST_F(CombatTest, ADefeatPaysOutOnce) {
    EnterGame();
    GoToEmptyField();
    // Nine wins beforehand make this defeat the tenth, the one that clears "defeat_10".
    Store().SetInt("winCount", 9);
    const Handle<NPC> boar = NPCAnimal::Add("wild_boar", {}, kField + Vec3(0, 0, 3));
    ASSERT_TRUE(Defeat(boar));
    EXPECT_EQ(Sound::_nowBGM, "BGM_battle");
    EXPECT_TRUE(WaitForText("Wild boar  is knock down!"));

    // A blow to one already beaten must not pay again: the count stays at 10, not 11.
    boar->SetDamage(1);
    EXPECT_EQ(Store().GetInt("winCount"), 10);
    EXPECT_EQ(Quest::LoadQuestClearCount("defeat_wildboar"), 1);
    EXPECT_TRUE(Quest::IsClear("defeat_10"));
}

TEST_F(CombatTest, ASwingCostsEveryoneItTouchesOneHitPointHoweverOftenItComesBack) {
    EnterGame();
    GoToEmptyField();
    std::vector<Handle<NPC>> herd;
    for (const float aside : {-0.6f, 0.6f}) {
        herd.push_back(NPCAnimal::Add("deer_male", {}, kField + Vec3(aside, 0, 4)));
        herd.back()->_rigidbody->SetFreeze(engine::Freeze::All);
    }
    Game().Wait(1);
    const Vec3 between = kField + Vec3(0, 0.5f, 4);

    // Each swing is a new box that touches the herd three times. After the first a deer is down by
    // 1, not 3, and after the second by 2.
    for (int swing = 1; swing <= 2; ++swing) {
        const ObjectHandle box = Com::AddChild("Prefab/Attack", {}, "Attack_Player", kField - Vec3(0, 0, 5));
        box->SetLocalScale({1.5f, 1, 1});
        for (int touch = 0; touch < 3; ++touch) {
            box->SetPosition(between);
            Game().Wait(0.2);
            // The box has to leave the deer completely, so that its next return is a fresh touch.
            box->SetPosition(between - Vec3(0, 0, 4));
            Game().Wait(0.2);
        }
        engine::Destroy(box);
        for (const Handle<NPC>& deer : herd) EXPECT_EQ(deer->_hp, deer->_maxHp - swing);
    }
}

TEST_F(CombatTest, InVeryHardModeEvenARespawnedCharacterAttacks) {
    PresetReturningPlayer();
    Store().SetBool("isGekimuzu", true);
    Store().SetString("showAnimalHuman", "Both");
    EnterHome();
    Game().Tap("BtnStart");
    ASSERT_TRUE(WaitForText("NEXT"));
    Game().TapText("NEXT");
    ASSERT_TRUE(WaitForText("Very hard mode selected!"));
    Game().Tap("Dialog/BtnOK");
    Game().Tap("BtnOpOk");

    GoToEmptyField();
    const int hp = Player::_hp;
    // The hen comes in through the list of characters to bring back, not through NPCAnimal::Add,
    // since the respawn is what is tested.
    GameManager::_charaPopDataList.push_back(
        {._name = "Hen", ._prefab = "chicken", ._isAnimal = true, ._pos = kField + Vec3(0, 0, 5)});
    EXPECT_TRUE(WaitUntil([&] { return Player::_hp < hp; }, 40));
    EXPECT_TRUE(Named("Hen")->_isAttackMode);
    EXPECT_TRUE(WaitUntil([] { return NPC::_attackCubeList.empty(); }));
}

TEST_F(CombatTest, AnAngryStudentRunsUpAndIsSeenToStrike) {
    EnterGame();
    GoToEmptyField();
    const Handle<NPC> student = NPCManager::AddHuman(NPCHuman::GetRandomHumanPrefab(), kField + Vec3(0, 0, 9));
    student->TakePose("sitdown");
    student->_isAttackMode = student->_isEternalAngry = true;
    // The states are awaited in this order, each wait starting where the last ended, so a punch
    // seen before the run does not count.
    for (const char* state : {"run", "kamae", "punch"}) {
        EXPECT_TRUE(WaitUntil([&] { return student->_anime->CurrentState() == state; }, 15)) << state;
    }
}

class BeastMasterTest : public NpcTest {
protected:
    Handle<NPC> MeetOnDay(int day) {
        PresetReturningPlayer();
        // The stored date is one behind: for day 2 it holds 1, and once the game is entered she
        // speaks of 2 times.
        Store().SetInt("inGameDate", day - 1);
        Store().SetInt("beastMasterLv", 2);
        EnterGame();
        const Handle<NPC> boss = Named("DojoGirl");
        AnimalManager::_popPosList.clear();
        Game().Teleport(boss->_t->Position() + Vec3(0, 0, 2), 180);
        Game().Wait(0.5);
        Game().Stick({0, 0.5f});
        // An ASSERT returns without a value, which a function that returns a handle does not
        // allow, so a failed meeting is only noted and the test goes on.
        EXPECT_TRUE(WaitUntil([&] { return boss->_isHitPlayer; }));
        Game().Stick({0, 0});
        return boss;
    }
};

TEST_F(BeastMasterTest, TurnsABeginnerAway) {
    const Handle<NPC> boss = MeetOnDay(2);
    EXPECT_TRUE(WaitForText("after going to school 3 times. Now 2times"));
    boss->SetDamage(100);
    // A blow of 100 would far exceed her 5 hit points, so keeping all 5 shows that it was ignored.
    EXPECT_EQ(boss->_hp, 5);
}

TEST_F(BeastMasterTest, ThrowsHerLevelsAnimalsAndThenMovesUpALevel) {
    const Handle<NPC> boss = MeetOnDay(3);
    Game().TapText("Fight Beast");
    EXPECT_TRUE(Named("AnimalFromBeastMaster")->_isChicken);
    EXPECT_FALSE(boss->_OnFirstHit) << "the first hit would refill her animals";

    ASSERT_TRUE(Defeat(boss));
    ASSERT_TRUE(WaitForText("BeastMaster Lv2\ndefeated!"));
    EXPECT_TRUE(Quest::IsClear("defeatBeastMasterLv2"));
    EXPECT_EQ(std::pair(Store().GetInt("coin"), Store().GetInt("gem")), std::pair(1100, 11));
    Game().Tap("Dialog/BtnOK");
    EXPECT_TRUE(Shows("BeastMaster Lv3"));
    // The label shows the new level on screen; this checks that it was stored too.
    EXPECT_EQ(Store().GetInt("beastMasterLv"), 3);
}

}  // namespace
