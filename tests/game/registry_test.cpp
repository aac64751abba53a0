/*
 * Characters are added, culled, carried and destroyed, and the tests compare the global list, the
 * map and the stored records with what should remain. The fixture first empties a stretch of road,
 * so that list contents and their order can be checked exactly. Characters come either from direct
 * calls at a chosen distance or from the add panel, which also takes coins. The last tests use the
 * same empty road for contact hooks and for the camera hiding objects in its way.
 */
#include "game/registry.h"

#include "core/hub.h"
#include "core/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/layers.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "player/player.h"
#include "playthroughs/balances.h"
#include "playthroughs/game_fixture.h"

using namespace GameManager;

namespace {

class RegistryTest : public GameTest {
protected:
    /// Starts a game on a stretch of open road, with nobody in it.
    void SetUp() override {
        PresetReturningPlayer();
        Store().SetString("showAnimalHuman", "NoChara");
        EnterGame();
        Game().Teleport({-100, -1.3, 54}, 90);
        Game().Wait(0.5);
        // The order matters: the characters the game started with are destroyed first, and then
        // the record list is emptied, so that a test counts records of its own making.
        DestroyCharas([](NPC&) { return true; });
        _charaPopDataList.clear();
        // The preset kept characters out while the game started. The flag has to be lowered again,
        // because the add panel adds and charges nothing while it is set.
        _this->_isNoChara = false;
        _this->_isHideAllChara = true;
    }

    static Vec3 Ahead(float distance) { return _player->Position() + _player->Forward() * distance; }
    static Handle<NPC> AddPig(float distance) { return NPCAnimal::Add("pig", "Pig", Ahead(distance)); }

    static void Carry(const NPC& npc) {
        // GetAndThrow is given no target; it picks up whatever is stored here, so this assignment
        // has to come first.
        Player::_preGetItem = npc._m;
        Player::GetAndThrow(false);
    }
};

TEST_F(RegistryTest, CullingKeepsARecordOfWhoeverIsNeitherNearFixedNorCarried) {
    // The first two distances lie on either side of the culling radius of 30. The pigs are created
    // from left to right, which is the order the list checks expect.
    const auto near = AddPig(29.9f), far = AddPig(30.1f), fixed = AddPig(40), carried = AddPig(1);
    fixed->_isKoteiChara = true;
    // An unusual health value identifies the record: finding 2 in it shows that it was made from
    // the far pig and kept its state.
    far->_hp = 2;
    Carry(*carried);

    RemoveFarChara(30);
    EXPECT_THAT(_allNPCList, testing::ElementsAre(near, fixed, carried));
    ASSERT_EQ(_charaPopDataList.size(), 1u);
    EXPECT_EQ(_charaPopDataList[0]._hp, 2);

    // Distance no longer counts here, so the near pig goes too, while the fixed and the carried
    // one stay.
    RemoveAllChara();
    EXPECT_THAT(_allNPCList, testing::ElementsAre(fixed, carried));
    EXPECT_EQ(_allNPCMap.size(), 2u);
}

TEST_F(RegistryTest, TheCapDropsTheFarthestForGoodButSparesBosses) {
    // Pig i stands 2 × (i + 1) units away when counted from index 0, so the list runs from 2 to 20
    // units and the boss at index 9 is the farthest.
    for (int i = 1; i <= 10; ++i) AddPig(2.0f * i);
    const std::vector<Handle<NPC>> pigs = _allNPCList;
    pigs[9]->_isBoss = true;

    RemoveMaxFarChara(5);
    EXPECT_EQ(_allNPCList, pigs) << "half would have gone";
    // The pigs at 16 and 18 units go. The boss at 20 units is farther away but is kept.
    RemoveMaxFarChara(6);
    EXPECT_THAT(_allNPCList,
                testing::ElementsAre(pigs[0], pigs[1], pigs[2], pigs[3], pigs[4], pigs[5], pigs[6], pigs[9]));
    // Unlike culling by distance, this removal leaves no record to bring the characters back from.
    EXPECT_TRUE(_charaPopDataList.empty());
}

TEST_F(RegistryTest, ADestroyedCharacterIsNoLongerCarriedNorChasing) {
    const auto boss = AddPig(1);
    Carry(*boss);
    ASSERT_EQ(Player::_this->_rideList.size(), 1u);
    // Both the pig's own flag and the global mode are set, so that destroying the pig has to end
    // the mode as well.
    boss->_isYandere = _isYandereMode = true;

    DestroyCharas([](NPC&) { return true; });
    EXPECT_TRUE(Player::_this->_rideList.empty());
    EXPECT_TRUE(Player::_this->_rideNPCMap.empty());
    EXPECT_TRUE(_allNPCMap.empty());
    EXPECT_FALSE(_isYandereMode);
}

TEST_F(RegistryTest, EveryOfferOfTheAddPanelAppearsAndIsChargedOnlyThen) {
    constexpr int kOfferCount = 35;
    constexpr int kFurnitureCount = 3;
    Game().Tap("BtnAction");
    Game().Tap("BtnTabAdd");
    _this->_isStopChara = true;
    // A button's name is the offer's index followed by a 1, so index 4 gives BtnAddChara41 and
    // index 31 gives BtnAddChara311.
    for (int i = 0; i < kOfferCount; ++i) Game().Tap("BtnAddChara" + std::to_string(i) + "1");

    // Of the 35 offers, 32 join the character list and three are furniture, which is looked up in
    // the scene by name. All 35 cost 10 coins, so 650 of the 1000 remain.
    EXPECT_EQ(std::ssize(_allNPCList), kOfferCount - kFurnitureCount);
    for (const char* name : {"AddedDesk", "AddedChair", "AddedHasigo"}) EXPECT_TRUE(engine::Find(name)) << name;
    EXPECT_EQ(Store().GetInt("coin"), 1000 - 10 * kOfferCount);

    Store().SetInt("coin", 10);
    // The balance would cover the price exactly, so an unchanged balance shows that nothing is
    // charged when no character may appear.
    _this->_isNoChara = true;
    Game().Tap("BtnAddChara41");
    EXPECT_EQ(Store().GetInt("coin"), 10);

    Store().SetInt("coin", 9);
    Game().Tap("BtnAddChara311");
    EXPECT_TRUE(Shows("Coin is not enough"));
    EXPECT_EQ(Store().GetInt("coin"), 9);
}

TEST_F(RegistryTest, AnAddedAnimalIsNamedAndCountedApartFromTheDistrictsAnimals) {
    Store().SetInt("coin", 100);
    Store().SetInt("Animal_Room_F100R100_penguin_AppearCount", 1);  // the tapioca penguin, met before
    struct Case {
        const char* button;
        const char* objectName;
        const char* countedName;
    };
    const Case cases[] = {{"BtnAddChara211", "Animal_Room_F0R0_penguin", "1 Penguin"},
                          {"BtnAddChara51", "Animal_Room_F0R0_deer_male", "1 Deer"}};
    Game().Tap("BtnAction");
    Game().Tap("BtnTabAdd");
    for (const Case& added : cases) Game().Tap(added.button);
    Game().Tap("BtnCloseAddPanel");
    ASSERT_EQ(_allNPCList.size(), std::size(cases));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& added = cases[i];
        SCOPED_TRACE(added.objectName);
        const Handle<NPC> animal = _allNPCList[i];
        EXPECT_EQ(animal->_m->Name(), added.objectName);

        animal->_isDontMove = true;
        // Places the player 1.5 units short of the animal, facing it, and walks at half speed
        // until the encounter is saved. The animal is held still first so that it cannot wander
        // off.
        Game().Teleport(animal->_t->Position() - Vec3(0, 0, 1.5f), 0);
        Game().Stick({0, 0.5f});
        EXPECT_TRUE(WaitUntil([&] { return animal->_isSaveCount; }, 5));
        Game().Stick({0, 0});
        EXPECT_EQ(animal->_charaName, added.countedName);
        EXPECT_EQ(Store().GetInt(std::string(added.objectName) + "_AppearCount"), 1);
    }
    // Meeting the added penguin must not raise the count stored for the other one, whose key
    // differs in its room numbers.
    EXPECT_EQ(Store().GetInt("Animal_Room_F100R100_penguin_AppearCount"), 1);
}

TEST_F(RegistryTest, ACharacterIsAddedOnlyForABalanceThatPaysForIt) {
    Game().Tap("BtnAction");
    Game().Tap("BtnTabAdd");
    for (const Balance& balance : BalancesAtTheLimits(10)) {
        SCOPED_TRACE(balance.before);
        Store().SetInt("coin", balance.before);
        const std::size_t before = _allNPCList.size();
        Game().Tap("BtnAddChara01");
        // The flag adds as a number: one more character when the balance pays, none when it does
        // not.
        EXPECT_EQ(_allNPCList.size(), before + balance.isPaid);
        if (!balance.isPaid) {
            EXPECT_TRUE(Shows("Coin is not enough"));
            Game().Tap("BtnCancel");
        }
        EXPECT_EQ(Store().GetInt("coin"), balance.after);
    }
}

class PaidRegistryTest : public RegistryTest {
protected:
    void SetUp() override {
        // Options are read while the game starts, so they must be set before the base SetUp enters
        // it.
        _options.settings = {"ads=reward"};
        RegistryTest::SetUp();
    }
};

TEST_F(PaidRegistryTest, AVideosCoinsThatStillFallShortAddNoCharacter) {
    Game().Tap("BtnAction");
    Game().Tap("BtnTabAdd");
    // From the lowest possible balance, no reward in the accepted range of 255 to 777 can reach
    // the price of 10, so the purchase must still be refused after the video.
    Store().SetInt("coin", std::numeric_limits<int>::lowest());
    Game().Tap("BtnAddChara01");
    Game().Tap("BtnOK");
    Game().TapText("OK");
    ASSERT_TRUE(WaitForText("coins from CM!"));
    const int paid = Store().GetInt("coin") - std::numeric_limits<int>::lowest();
    EXPECT_THAT(paid, testing::AllOf(testing::Ge(255), testing::Le(777)));
    EXPECT_TRUE(_allNPCList.empty());
    EXPECT_TRUE(Shows("10 coins are required"));
}

TEST_F(RegistryTest, AHookFeelsOnlyThePlayerAndCanEndItself) {
    const ObjectHandle wall = engine::CreateObject("Wall");
    wall->SetPosition(Ahead(2));
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 3});
    int touches = 0, leaves = 0, onceTouches = 0;
    HitTest::Add(
        "Wall", [&] { ++touches; }, [&] { ++leaves; });
    // The callback captures the handle by reference and runs later, when the player touches the
    // wall. By then the handle has been assigned, so the hook can destroy itself from inside its
    // own call.
    Handle<HitTest> once = HitTest::Add(wall, [&] {
        ++onceTouches;
        once->DestroyNow();
    });

    // A loose chair is dropped from above onto the wall. It gives the hooks a body other than the
    // player's to ignore, which the zero touches below confirm.
    Com::AddChild("Prefab/SchoolChair", {}, {}, Ahead(2) + engine::kUp * 2.0f)
        ->GetComponent<engine::RigidBody>()
        ->SetFreeze({});
    Game().Wait(1);
    EXPECT_EQ(touches, 0);
    // Walking forward, back and forward again makes two touches with one departure between them.
    // The hook that destroys itself counts the first touch and misses the second.
    for (const float direction : {1, -1, 1}) {
        Game().Stick({0, direction});
        Game().Wait(direction > 0 ? 1.5 : 0.5);
    }
    EXPECT_EQ(std::tuple(touches, leaves, onceTouches), std::tuple(2, 1, 1));

    // No object has this name, so the handle comes back empty and one warning is logged.
    EXPECT_FALSE(HitTest::Add("Nowhere", [] {}));
    EXPECT_EQ(Game().Warnings().size(), 1u);
}

TEST_F(RegistryTest, TheCameraHidesWhatCoversThePlayerAndShowsOnlyThatAgain) {
    const auto addCover = [] {
        // The chair is put halfway between camera and player and made kinematic, so that it hangs
        // there and keeps blocking the view.
        const ObjectHandle chair =
            Com::AddChild("Prefab/SchoolChair", {}, {}, glm::mix(Com::_camera->Owner().Position(), Ahead(0), 0.5f));
        chair->GetComponent<engine::RigidBody>()->SetKinematic(true);
        SetLayer(chair, Layer::kMiddleObject);
        return chair->GetComponent<engine::Renderer>();
    };
    const auto shown = addCover(), hidden = addCover();
    // Switched off before the camera meets it. It must still be off after the player leaves, or
    // the camera would be revealing things it did not hide.
    hidden->SetEnabled(false);
    Game().Wait(0.2);
    EXPECT_FALSE(shown->IsEnabled());

    Game().Teleport(Ahead(6), 90);
    Game().Wait(0.2);
    EXPECT_TRUE(shown->IsEnabled());
    EXPECT_FALSE(hidden->IsEnabled());
}

}  // namespace
