/*
 * Puts avatars into vehicles, drives them, fires the tank's cannon and throws the vehicles off
 * again, checking that the avatar gets its own speed, height and view back. The tests begin with
 * StartAs, and Enter then does the fusing and returns to the field, where there is room to
 * measure.
 */
#include "core/hub.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "npc/npc.h"
#include "player/player_fixture.h"

namespace {

// The factor multiplies the avatar's own walking speed: in the SchoolBus the boy goes 6 * 3 = 18
// and the chick 3 * 3 = 9.
struct Vehicle {
    std::string_view name;
    float speedFactor;
};

// clang-format off
constexpr Vehicle kVehicles[] = {
    {"SchoolBus",    3},
    {"Ambulance",    3},
    {"PatoCar",      3},
    {"NormalCar",    3},
    {"Helicopter",   3},
    {"Gentuki",      1},
    {"TankSensya",   1},
    {"CardboardBox", 1},
};
// clang-format on

class RidingTest : public PlayerTest {
protected:
    // The box is made from its template, while the others are looked up in the scene. The tank's
    // oil flag has to be raised before Take, or the avatar is refused and rides nothing.
    ObjectHandle Enter(std::string_view name) {
        const ObjectHandle vehicle = name == "CardboardBox" ? Put(name) : Need(name);
        if (name == "TankSensya") {
            Avatar()._isOkTankOil = true;
            Take(vehicle);
        } else {
            Fuse(vehicle);
        }
        GoToField();
        Dismiss();
        return vehicle;
    }

    // Transforms the collider's local bounds by the world matrix, so position, turn and scale all
    // count. The object itself must carry the BoxCollider.
    static float BottomOf(ObjectHandle thing) {
        const auto box = thing->GetComponent<engine::BoxCollider>();
        return box->LocalBounds().Transformed(thing->WorldMatrix()).min.y;
    }
};

TEST_F(RidingTest, EachVehicleIsEnteredMovedAndLeftByAvatarsOfAnySize) {
    const std::pair<std::string_view, float> avatars[] = {
        {kBoy, 6}, {"Animal/Prefabs/chick", 3}, {"Animal/Prefabs/hipo", 6}};
    for (const auto& [model, walkingSpeed] : avatars) {
        StartAs(model);
        Player::_mutekiTime = 1000;
        Game().Wait(1);
        const float groundY = Here().y;
        // Taken before the first ride, as the view that must return after each throw.
        const Vec3 ownView = Com::_camera->Owner().LocalPosition();

        for (const auto& [name, speedFactor] : kVehicles) {
            SCOPED_TRACE(std::string(model) + " in " + std::string(name));
            const ObjectHandle vehicle = Enter(name);
            Game().Wait(3);
            Game().Stick({0, 1});
            EXPECT_NEAR(MeasureSpeed(), walkingSpeed * speedFactor, 0.3);
            Game().Stick({0, 0});
            EXPECT_TRUE(vehicle->IsWithin(*Player::_m));
            if (name == "Helicopter") {
                // The helicopter must hover more than 3 units up, while the rest stay within 0.05
                // of the ground.
                EXPECT_GT(BottomOf(vehicle), groundY + 3);
            } else {
                EXPECT_NEAR(BottomOf(vehicle), groundY, 0.05);
            }

            PressText("Throw");
            Game().Wait(3);
            EXPECT_GT(glm::distance(vehicle->Position(), Here()), 5);
            EXPECT_NEAR(Here().y, groundY, 0.05);
            EXPECT_NEAR(Avatar()._fbx->Position().y, groundY, 0.05);
            EXPECT_TRUE(Avatar()._smr->IsRunning());
            EXPECT_LT(glm::distance(Com::_camera->Owner().LocalPosition(), ownView), 0.01);
            Game().Stick({0, -1});
            // The vehicle's factor must be gone by now: the boy is back at 6, not 18.
            EXPECT_NEAR(MeasureSpeed(), walkingSpeed, 0.1);
            Game().Stick({0, 0});
            // Gone at once, so that it cannot get in the way of the next vehicle in the loop.
            vehicle->DestroyNow();
        }
    }
}

TEST_F(RidingTest, TheTankNeedsFuelAndItsCannonHitsWhatIsAhead) {
    StartAs();
    // The oil flag has not been raised yet, so this attempt must end with the message and an empty
    // ride list.
    Take(Need("TankSensya"));
    EXPECT_TRUE(WaitForText("Gas is not enough.."));
    EXPECT_TRUE(Avatar()._rideList.empty());

    const ObjectHandle tank = Enter("TankSensya");
    const ObjectHandle desk = Put("SchoolDesk", 8);
    const Vec3 place = desk->Position();
    const Handle<NPC> pig = Spawn("pig", 12);
    Press("BtnAttack");
    Game().Wait(0.5);
    // One shot reaches both the desk at 8 and the pig at 12, and costs the pig a single point.
    EXPECT_EQ(pig->_hp, pig->_maxHp - 1);
    EXPECT_GT(glm::distance(desk->Position(), place), 2);
    EXPECT_LT(glm::distance(tank->Position(), Here()), 0.5);
}

// The blast counts colliders, so a body with two takes two blows; what the avatar carries is kept in its hold.
TEST_F(RidingTest, TheCannonBlowsEveryColliderAndSparesWhatIsCarried) {
    StartAs();
    const ObjectHandle tank = Enter("TankSensya");
    const ObjectHandle chair = Put("SchoolChair");
    // Taken from inside the tank, so the chair is carried when the cannon fires.
    Take(chair);
    const Handle<NPC> goat = Spawn("goat", 10);
    const Handle<NPC> pig = Spawn("pig", 12);
    pig->_m->AddComponent<engine::SphereCollider>();
    Press("BtnAttack");
    Game().Wait(0.5);
    // The goat gets no extra collider, which makes its loss of 1 the measure for the pig's 2.
    EXPECT_EQ(goat->_hp, goat->_maxHp - 1);
    EXPECT_EQ(pig->_hp, pig->_maxHp - 2);
    EXPECT_TRUE(chair->IsWithin(*Player::_m));
    EXPECT_LT(glm::distance(chair->Position(), Here()), 3);
    EXPECT_LT(glm::distance(tank->Position(), Here()), 0.5);
}

TEST_F(RidingTest, AnAttackThrowsOffTheBox) {
    StartAs();
    Enter("CardboardBox");
    EXPECT_FALSE(Avatar()._smr->IsRunning());
    Press("BtnAttack");
    Game().Wait(0.1);
    EXPECT_TRUE(Avatar()._smr->IsRunning());
    EXPECT_FALSE(Offers("Throw"));
}

TEST_F(RidingTest, RetiringInACarLeavesNothingToTheNextGame) {
    StartAs();
    Enter("PatoCar");
    // Starting again with a player present retires the current game first, here with the avatar
    // still in the car.
    StartAs();
    Game().Stick({0, 1});
    EXPECT_NEAR(MeasureSpeed(), 6, 0.1);
    EXPECT_FALSE(Player::_getItem);
    EXPECT_FALSE(Offers("Throw"));
}

}  // namespace
