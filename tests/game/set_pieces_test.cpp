/*
 * Staged parts of the world are played through: furniture, two opponents, a roof jump, vehicles
 * and a locker. The fixture enters the game and quiets the district first, so that other
 * characters do not interfere. The tests then walk, press buttons or move objects, wait in game
 * time, and check positions, health, music and quests. Several of them show both that an event
 * happens and that a similar situation does not set it off.
 */
#include "catalogues/quest.h"
#include "core/objects.h"
#include "core/sound.h"
#include "engine/scene/scene.h"
#include "game/furniture.h"
#include "game/game_manager.h"
#include "game/place_map.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/play_fixture.h"

namespace {

class SetPiecesTest : public PlayTest {
protected:
    void SetUp() override {
        EnterGame();
        QuietenDistrict();
        Dismiss();
    }

    void AwaitBlow() {
        // The capture copies the health at the moment of the call, so a blow counts from then on.
        // Health has to be set before this is called.
        Await([hp = Player::_hp] { return Player::_hp < hp; }, "Nobody strikes");
    }

    void FinishOff(Handle<NPC> boss) {
        // Leaves little health so that the fight ends within the 30 swings. The target is
        // approached again before each swing, since it may have moved.
        boss->_hp = 2;
        for (int swing = 0; swing < 30 && !boss->_isDead; ++swing) {
            Player::_mutekiTime = 10;
            WalkInto(boss->_m);
            Press("BtnAttack");
            Game().Wait(0.6);
        }
        // A failed assertion leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(boss->_isDead);
    }
};

TEST_F(SetPiecesTest, TheFurnitureStaysInItsRooms) {
    Game().Wait(5);
    EXPECT_EQ(GameManager::_desksList.size(), 92u);
    EXPECT_EQ(GameManager::_chairsList.size(), 104u);
    for (const engine::SceneObject* piece : Need("SoukoP")->Children()) {
        const Vec3 p = piece->Position();
        EXPECT_TRUE(p.x > -8 && p.x < 0 && p.z > 68 && p.z < 81 && p.y > -1.5f && p.y < 1) << piece->Name();
    }
    for (const std::string_view name : {"Tire1", "Ball5"}) EXPECT_NEAR(Need(name)->Position().y, 5, 0.3f) << name;
    // Compared exactly, at 1.742, so even a slight push by physics would show.
    EXPECT_EQ(Need("SchoolDeskChair2_2/SchoolChair1_1_66")->Position().y, 3 - 1.258f);
}

TEST_F(SetPiecesTest, EveryClassroomDoorHasASpotInTheCorridor) {
    // Fills the array that the loop reads, so it has to run first.
    GameManager::InitAllFloorDoorPos();
    for (const Vec3 spot : GameManager::_allFloorFrontDoorPosArray) EXPECT_TRUE(GameManager::IsRouka.Contains(spot));
}

TEST_F(SetPiecesTest, TheFortiethAddedPieceRemovesTheFirst) {
    std::vector<ObjectHandle> pieces;
    // The removed piece is seen through its handle, which becomes empty, while the second piece
    // must still be alive.
    for (int i = 0; i < 40; ++i) GameManager::UpdateDeskChairCache(pieces.emplace_back(engine::CreateObject("Piece")));
    Game().Wait(0);
    EXPECT_FALSE(pieces[0]);
    EXPECT_TRUE(pieces[1]);
}

TEST_F(SetPiecesTest, TheYandereFightsFromATouchUntilSheIsDefeated) {
    const Handle<NPC> yandere = GameManager::_this->_yandereNPC;
    Com::Hide(Need("Door07aNazonoKobeya"));
    Fuse(Need("densetu_sword"));
    EXPECT_FALSE(GameManager::_isYandereMode);

    WalkInto(yandere->_m);
    EXPECT_EQ(yandere->_hp, 333);
    // Health and its maximum are both fixed at 100, so the strike can be checked as exactly 9
    // points.
    Player::_hp = Player::_maxHp = 100;
    AwaitBlow();
    EXPECT_EQ(Player::_hp, 91);
    EXPECT_EQ(Sound::_nowBGM, "BGM_boss");

    FinishOff(yandere);
    EXPECT_TRUE(Quest::IsClear("Human_yandere_defeat"));
    EXPECT_FALSE(GameManager::_isYandereMode);
    EXPECT_EQ(Sound::_nowBGM, "BGM_game");
}

TEST_F(SetPiecesTest, AYandereWhoFellUntouchedStartsNoFight) {
    const Handle<NPC> yandere = GameManager::_this->_yandereNPC;
    // Damage equal to her full health fells her before the player has touched her. Touching her
    // afterwards still counts as finding her.
    yandere->SetDamage(yandere->_hp);
    WalkInto(yandere->_m);
    EXPECT_TRUE(Quest::IsClear("Human_yandere_find"));
    EXPECT_FALSE(GameManager::_isYandereMode);
}

TEST_F(SetPiecesTest, TheFallenWarriorWaitsAndHitsBack) {
    const Handle<NPC> warrior = GameManager::_this->_ochimusyaNPC;
    Player::_hp = Player::_maxHp = 100;
    WalkInto(warrior->_m);
    EXPECT_FALSE(warrior->_isAttackMode);
    Press("BtnAttack");
    warrior->_isEternalAngry = true;  // Or she may miss once and calm down.
    AwaitBlow();
    EXPECT_EQ(warrior->_hp, 49);
    EXPECT_EQ(Player::_hp, 91);

    FinishOff(warrior);
    EXPECT_TRUE(Quest::IsClear("OchimusyaGirl_defeat"));
}

// A warp from the roof also takes the vehicle from high to low in an instant. The test first shows
// that this never counts, then rides over the edge and expects a single count.
TEST_F(SetPiecesTest, OnlyARideOffTheRoofIsAJump) {
    const auto goUp = [&] {
        Game().Teleport({-4, 7.75f, 50}, 270);
        Game().Wait(2);
    };
    Fuse(Need("Gentuki"));

    // A warp at every phase of the checks.
    for (int frames = 0; frames < Driver::kFramesPerSec; frames += 4) {
        goUp();
        Game().Wait(static_cast<double>(frames) / Driver::kFramesPerSec);
        WarpTo("1-1");
        Game().Wait(2);
    }
    EXPECT_FALSE(Quest::IsClear("jumpOffRoofTopScooter"));

    goUp();
    // The stick stays forward through all six jumps, so that the hops carry the vehicle across the
    // roof and off it.
    Game().Stick({0, 1});
    for (int jump = 0; jump < 6; ++jump) {
        Press("BtnJump");
        Game().Wait(0.3);
    }
    Game().Stick({0, 0});
    Game().Wait(3);
    EXPECT_EQ(Quest::LoadQuestClearCount("jumpOffRoofTopScooter"), 1);
}

TEST_F(SetPiecesTest, ASunkVehicleIsLiftedOutAndOneThatIsRiddenLeftAlone) {
    const ObjectHandle bus = Need("SchoolBus");
    const float parkedY = bus->Position().y;
    Com::PosY(bus, parkedY - 10);
    Game().Wait(3);
    EXPECT_NEAR(bus->Position().y, parkedY, 0.05f);

    Fuse(bus);
    // Once the bus is fused, its height is compared in local coordinates and exactly, so a lift of
    // any size would show.
    Com::PosY(bus, -2);
    Game().Wait(2);
    EXPECT_EQ(bus->LocalPosition().y, -2);
}

TEST_F(SetPiecesTest, TheCarDrivesItsRoundUntilItIsTaken) {
    const ObjectHandle car = Need("NormalCar");
    const Vec3 start = car->Position();
    GoToField();
    Game().Wait(4.2 + 30);
    // The car is caught at the far part of its round and, 40 seconds later, back where it started.
    EXPECT_NEAR(car->Position().x, -178, 1);
    Game().Wait(40);
    EXPECT_LT(glm::distance(car->Position(), start), 1);

    Game().Wait(2);
    // The player stands still in the car's way, so contact depends on the car driving up.
    Game().Teleport(car->Position() + Vec3(-6, 0, 0), 90);
    Await([&] { return Player::_preGetItem == car; }, "The car does not reach the player");
    PressText("Fusion");
    // The position is taken relative to the carrier once fused. Had the car kept following its
    // route, this offset would change during the wait.
    const Vec3 seat = car->LocalPosition();
    Game().Wait(2);
    EXPECT_TRUE(Player::_this->IsCarried(car));
    EXPECT_EQ(car->LocalPosition(), seat);
}

TEST_F(SetPiecesTest, TheLockerHoldsTenChickens) {
    const Vec3 door = Need("LockerEternal")->Position();
    const auto countWithin = [&](float distance, int seconds) {
        int chickens = 0;
        for (int second = 0; second < seconds; ++second) {
            Game().Teleport(door + Vec3(0, 0, -distance), 0);
            Game().Wait(1);
            // The condition counts as it selects: a chicken raises the counter and is destroyed,
            // so it is not counted again in the next second. Other characters give false and stay.
            GameManager::DestroyCharas([&](const NPC& npc) { return npc._isChicken && ++chickens; });
        }
        return chickens;
    };
    EXPECT_EQ(countWithin(1.2f, 6), 0);
    EXPECT_EQ(countWithin(0.7f, 6), 2);
    // Two chickens in 6 seconds would mean about 16 in 50. Getting 8 shows that the supply ends,
    // with ten in total.
    EXPECT_EQ(countWithin(0.7f, 50), 8);
}

}  // namespace
