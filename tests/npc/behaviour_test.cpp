/*
 * Plays short scenes with characters in the running game and checks how they walk, speak, sleep,
 * sit, follow and keep their place. Each test enters the game, sets its scene, lets frames pass
 * through Game().Wait or WaitUntil, and then judges the characters by their own fields, positions
 * and velocities. Six of the scenes lie in the empty field, at offsets from kField; the classroom,
 * waitress and corridor scenes use places that the world already has. Shared static lists, such as
 * those of chairs and of spawn places, are filled or cleared before the wait in which characters
 * act on them.
 */
#include <fmt/core.h>

#include "core/objects.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/clock.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "npc/footing.h"
#include "npc/npc_fixture.h"
#include "npc/npc_manager.h"
#include "npc/species.h"
#include "player/social_motions.h"

namespace {

using BehaviourTest = NpcTest;

TEST_F(BehaviourTest, EveryoneWalksAtAnEasyPaceEvenAfterAPause) {
    EnterGame();
    GoToEmptyField();
    std::vector<std::string> kinds{NPCHuman::GetRandomHumanPrefab()};
    for (const Species& species : AllSpecies()) kinds.emplace_back(species.key);

    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        const Vec3 start = kField + Vec3(0, 0, 9);
        // The prefix alone picks the factory, so a human prefab kept under any other folder would
        // be handed to NPCAnimal::Add.
        const Handle<NPC> npc = kind.starts_with("Students/") ? Handle<NPC>(NPCManager::AddHuman(kind, start))
                                                              : Handle<NPC>(NPCAnimal::Add(kind, {}, start));
        float farthest = 0;
        float fastest = 0;
        for (int frame = 0; frame < 25 * Driver::kFramesPerSec; ++frame) {
            // Time stands still while the quotient is 3 and runs at its usual rate in the other
            // frames, the last ones included, so the next kind starts with the clock going. A
            // walker that made up for the pause with a burst would show it in `fastest`.
            engine::Time().SetScale(frame / Driver::kFramesPerSec == 3 ? 0 : 1);
            Game().Wait(0);
            // The peak is kept, not the final distance, so one that walks out and comes back still
            // counts as having walked.
            farthest = std::max(farthest, glm::distance(npc->_t->Position(), start));
            // The upward part is masked out, so dropping to the ground after being placed does not
            // count as walking speed.
            fastest = std::max(fastest, glm::length(npc->_rigidbody->Velocity() * Vec3(1, 0, 1)));
        }
        EXPECT_GT(farthest, 1);
        EXPECT_LT(fastest, 1.7f);
        npc->Destroy();
    }
}

TEST_F(BehaviourTest, NeighboursSpeakInBubblesThatDoNotCoverEachOther) {
    EnterGame();
    GoToEmptyField();
    std::vector<Handle<NPC>> crowd;
    for (const float aside : {-0.5f, 0.0f, 0.5f, 1.0f}) {
        // The offset moves a sheep both aside and away: -0.5 stands 3.5 ahead of kField and 1.0
        // stands 5 ahead, which crowds the four together at different depths.
        crowd.push_back(NPCAnimal::Add("sheep", {}, kField + Vec3(aside, 0, 4 + aside)));
        crowd.back()->_isDontMove = true;
    }
    Game().Wait(1);
    for (const Handle<NPC>& sheep : crowd) sheep->ShowFukidasi();
    Game().Wait(0.5);

    std::vector<ui::Box> bubbles;
    for (const Handle<NPC>& sheep : crowd) {
        ASSERT_TRUE(sheep->_fukidasi->IsActiveInHierarchy());
        bubbles.push_back(sheep->_fukidasi->GetComponent<ui::Rect>()->ScreenBounds());
    }
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
            const ui::Box &a = bubbles[i], &b = bubbles[j];
            // Two boxes are apart if one ends before the other begins, on either axis; a shared
            // edge passes. With four sheep this judges six pairs.
            EXPECT_TRUE(a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y)
                << i << " and " << j;
        }
    }
}

TEST_F(BehaviourTest, ABossGoesOnSpeakingWhenHitWithItsGaugeOverItsBubble) {
    EnterGame();
    GoToEmptyField();
    const Handle<NPC> boss = NPCAnimal::Add("pig", {}, kField + Vec3(0.5f, 0, 2.2f));
    boss->_isBoss = boss->_isDontMove = true;
    Game().Wait(8);
    // Starting from a hidden bubble matters: otherwise the check after the hit could pass on one
    // left open from before.
    ASSERT_TRUE(WaitUntil([&] { return !boss->_fukidasi->IsActive(); }, 6));

    boss->SetDamage(1);
    boss->_fukidasiStartSec = Com::GameTime() - 10;  // due to speak
    Game().Wait(0.2);
    EXPECT_TRUE(boss->_sliderParent->IsActive());
    ASSERT_TRUE(boss->_fukidasi->IsActive());
    const ui::Box bubble = boss->_fukidasi->GetComponent<ui::Rect>()->ScreenBounds();
    const ui::Box gauge = boss->_slider->Owner().GetComponent<ui::Rect>()->ScreenBounds();
    EXPECT_LE(gauge.max.y, bubble.min.y) << "the gauge would hide behind the bubble";
}

TEST_F(BehaviourTest, ACharacterSleepsWhileUnseenAndFarOff) {
    EnterGame();
    GoToEmptyField();
    const Vec3 behind = kField - Vec3(0, 0, 12);
    const Handle<NPC> horse = NPCAnimal::Add("horse", {}, behind);
    Game().Wait(15);
    EXPECT_LT(glm::distance(horse->_t->Position(), behind), 0.1f);

    // Only the player is moved, to face the horse 12 behind kField. The horse itself is left
    // untouched, so its setting off comes from being looked at.
    Game().Teleport(kField, 180);
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(horse->_t->Position(), behind) > 1; }, 20));
}

TEST_F(BehaviourTest, AStudentSitsOnAChairAndGetsUpAgain) {
    EnterGame();
    GoToEmptyField();
    const Vec3 place = kField + Vec3(0, 0, 5);
    // emplace_back returns the new entry, so this both lists the chair with the game and yields
    // the handle that the distances are measured from.
    const ObjectHandle chair =
        GameManager::_chairsList.emplace_back(Com::AddChild("Prefab/SchoolChair", {}, {}, place));
    chair->GetComponent<engine::RigidBody>()->SetFreeze(engine::Freeze::All);
    const Handle<NPC> student = NPCManager::AddHuman(NPCHuman::GetRandomHumanPrefab(), place + Vec3(1.2f, 0, 0));
    student->_isDontMove = true;

    // The student is told not to wander, yet has to cover the 1.2 to the chair to sit down, as the
    // check for less than 0.1 below confirms.
    ASSERT_TRUE(WaitUntil([&] { return student->_isSitting; }, 31));
    Game().Wait(5);
    EXPECT_EQ(student->_anime->CurrentState(), "sitdown");
    EXPECT_LT(glm::distance(student->_t->Position(), chair->Position()), 0.1f);

    // While seated the student is within 0.1 of the chair, so the place recorded for its return
    // has to be a different one, clear of the seat.
    EXPECT_GT(glm::distance(CharaPopData::From(*student)._pos, chair->Position()), 0.4f) << "would return inside it";

    EXPECT_TRUE(WaitUntil([&] { return !student->_isSitting; }, 4));
    EXPECT_TRUE(student->_rigidbody->IsLoose());
}

TEST_F(BehaviourTest, InAFullClassroomNobodyStandsOnADeskOrWalksOnTheSpot) {
    EnterGame();
    constexpr Vec3 kCorner{-2.7f, -1.25f, 11.3f};
    Game().Teleport(kCorner, 35);
    AnimalManager::_popPosList.clear();
    GameManager::_this->_isOnlyHuman = true;
    for (const ObjectHandle desk : GameManager::_desksList) {
        // The spawn places become just the desks within 2.9 of the room's middle, so that a crowd
        // gathers among the furniture.
        if (glm::distance(desk->Position(), Vec3(0, kCorner.y, 15)) < 2.9f) {
            AnimalManager::_popPosList.push_back(desk->Position());
        }
    }
    Game().Wait(4);
    const std::vector<Handle<NPC>> pupils = Within(3.5f, {0, kCorner.y, 15});
    ASSERT_GE(pupils.size(), 5U);
    for (const Handle<NPC> pupil : pupils) pupil->TakePose("walk");

    int walking = 0, onTheSpot = 0;
    for (int look = 0; look < 200; ++look) {
        Game().Wait(0.2);
        for (const Handle<NPC> pupil : pupils) {
            // A pupil may be gone before the 40 seconds of looks are over, leaving its handle
            // empty, and a seated one is not expected to be at floor height.
            if (!pupil || pupil->_isSitting) continue;
            ASSERT_LT(pupil->_t->Position().y, kCorner.y + 0.2f);
            if (pupil->_anime->CurrentState() != "walk") continue;
            ++walking;
            onTheSpot += glm::length(pupil->_rigidbody->Velocity()) < 0.1f;
        }
    }
    // Five pupils give at most 1000 samples in 200 looks. This floor keeps the share below from
    // being judged on a handful of them.
    EXPECT_GT(walking, 200);
    // Whole-number division: with 201 walking samples the limit is 50, so at most 49 may be on the
    // spot.
    EXPECT_LT(onTheSpot, walking / 4);
}

TEST_F(BehaviourTest, AWaitressKeepsHerPlaceAsSheWatchesThePlayer) {
    EnterGame();
    const Handle<NPC> waitress = Named("MaidCaffeWaitressRed");
    const Vec3 place = waitress->_t->Position();
    Game().Teleport(place + Vec3(0, 0, -2.5f), 0);
    Game().Wait(20);
    // The distance check alone would also pass for a character that was not running at all.
    EXPECT_TRUE(waitress->_isActive);
    EXPECT_LT(glm::distance(waitress->_t->Position(), place), 1);
}

/// A follower's own walk goes on beside the following: it bends the follower's way, or, one time in five, it stands.
TEST_F(BehaviourTest, FollowersGoOnWithTheirOwnWalkOrStandAsTheyFollow) {
    EnterGame();
    GoToEmptyField();
    std::vector<Handle<NPC>> followers;
    for (const float aside : {-2.0f, 0.0f, 2.0f}) {
        followers.push_back(NPCManager::AddHuman(NPCHuman::GetRandomHumanPrefab(), kField + Vec3(aside, 0, 4)));
        followers.back()->TakePose("walk");
    }
    Game().Wait(1);
    Btn::MotionFollow();

    int moving = 0, aslant = 0, standing = 0;
    for (int frame = 0; frame < 9 * Driver::kFramesPerSec; ++frame) {
        // The player keeps out of their reach, facing them.
        Vec3 middle(0);
        // The divisor is the number of followers made above and has to change with it, or the
        // player is placed off their middle.
        for (const Handle<NPC>& follower : followers) middle += follower->_t->Position() / 3.0f;
        Game().Teleport(middle - Vec3(0, 0, 5), 0);
        Game().Wait(0);

        for (const Handle<NPC>& follower : followers) {
            const Vec3 velocity = follower->_rigidbody->Velocity() * Vec3(1, 0, 1);
            // Slow moments are left out, since a velocity near zero has no direction worth
            // comparing with the facing.
            if (!follower->_follow || glm::length(velocity) < 1) continue;
            ++moving;
            const Vec3 facing = engine::Normalized(follower->_t->Forward() * Vec3(1, 0, 1));
            // The dot product of two unit vectors is the cosine of the angle between them, so a
            // smaller value means a wider angle. At 20 degrees it is about 0.94, below the 0.966
            // of 15 degrees, and counts as aslant.
            aslant += glm::dot(engine::Normalized(velocity), facing) < std::cos(glm::radians(15.0f));
            standing += follower->_anime->CurrentState() == "idle";
        }
    }
    EXPECT_GT(moving, 600);
    EXPECT_GT(aslant, moving / 5);
    EXPECT_GT(standing, 0);
    EXPECT_LT(standing, moving / 2);
}

/// A corridor walker goes straight along the corridor, whoever is in its way, and turns only beyond either end.
TEST_F(BehaviourTest, CorridorWalkersKeepToTheCorridorAndTurnOnlyBeyondItsEnds) {
    constexpr float kFloor = -1.25f;
    EnterGame();
    Game().Teleport({-5, kFloor, -3}, 0);
    AnimalManager::_popPosList.clear();
    Handle<NPC> walker;
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(walker = Named("RoukaHighSchool1Human_2")); }));

    // Steps until `arrived`, noting the first moment it leaves the corridor, faces across it or turns short of an end.
    std::string stray;
    // Returns whether `arrived` held by the end, while `stray` gathers faults across all the walks
    // and is judged once, at the end of the test.
    const auto walk = [&](const std::function<bool()>& arrived, double maxSec) {
        for (int frame = 0; frame < maxSec * Driver::kFramesPerSec && !arrived(); ++frame) {
            const bool wasFacingFront = std::abs(Footing::YawOf(walker->_t->Forward())) < 90;
            Game().Wait(0);
            const Vec3 at = walker->_t->Position();
            // Brings the yaw into 0 to 360, so that -90 reads as 270 and a walker facing front may
            // show as either 0.3 or 359.7.
            const float yaw = std::fmod(Footing::YawOf(walker->_t->Forward()) + 360, 360);
            const bool isFacingFront = yaw < 0.5f || yaw > 359.5f;
            const bool isAlong = isFacingFront || std::abs(yaw - 180) < 0.5f;
            const bool hasTurned = isFacingFront != wasFacingFront;
            // A turn is a fault only between z -6 and 70, but leaving the x band or facing across
            // the corridor is one at any z.
            const bool isAstray = at.x < -7.5f || at.x > -4.5f || !isAlong || (hasTurned && at.z > -6 && at.z < 70);
            if (isAstray && stray.empty()) stray = fmt::format("facing {:.0f} at ({:.2f}, {:.2f})", yaw, at.x, at.z);
        }
        return arrived();
    };

    // Somebody stands in its way, whichever way it goes, in front of a classroom door.
    const Vec3 blocked{-6, kFloor, 24};
    Game().Teleport({-5.5f, kFloor, 14}, 0);
    walker->_t->SetPosition(blocked);
    std::vector<Handle<NPC>> cows;
    for (const float ahead : {2.5f, -2.5f}) {
        cows.push_back(NPCAnimal::Add("cattle", {}, blocked + Vec3(0.1f, 0, ahead)));
        cows.back()->_rigidbody->SetFreeze(engine::Freeze::All);
        cows.back()->_isFreezUntilTouch = true;
    }
    Game().Wait(0.5);
    // The condition never holds, so this runs the full 10 seconds; its result is dropped because
    // only `stray` matters here.
    walk([] { return false; }, 10);

    // Beyond the front end it turns back, and beyond the back end it turns again.
    for (const Handle<NPC>& cow : cows) cow->Destroy();
    // The player goes near each end first, since a character that is unseen and far off sleeps.
    Game().Teleport({-5, kFloor, 60}, 0);
    walker->_t->SetPosition({-6, kFloor, 63});
    EXPECT_TRUE(walk([&] { return walker->_t->Position().z > 70; }, 10));
    EXPECT_TRUE(walk([&] { return walker->_t->Position().z < 66; }, 10));
    Game().Teleport({-5, kFloor, 6}, 180);
    walker->_t->SetPosition({-6, kFloor, 0});
    EXPECT_TRUE(walk([&] { return walker->_t->Position().z < -6; }, 10));
    EXPECT_TRUE(walk([&] { return walker->_t->Position().z > -2; }, 10));
    EXPECT_EQ(stray, "");
}

}  // namespace
