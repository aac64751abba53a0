/*
 * Plays through menus and buttons what an avatar can do with the things it touches: fuse with
 * them, carry, arrange, throw and lose them. Each test begins with StartAs, puts or spawns things,
 * and compares what the screen offers with the state behind it, above all the avatar's _rideList,
 * the shaders and the positions. Static members of Player are set directly where a test needs a
 * known start.
 */
#include <algorithm>

#include "characters/looks.h"
#include "core/motion_names.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/hud.h"
#include "npc/npc.h"
#include "player/player_fixture.h"

namespace {

using testing::ElementsAre;
using FusionTest = PlayerTest;

// Returns a copy, so a shader read before a touch can be compared with the one after it. The
// renderer and its material are used unchecked: the thing must have both.
engine::Shader ShaderOf(ObjectHandle thing) {
    return thing->GetComponentInChildren<engine::Renderer>()->FirstMaterial()->shader;
}

TEST_F(FusionTest, TwoThingsAreTouchedCarriedAndThrownOldestFirst) {
    StartAs();
    const ObjectHandle tire = Put("SmallTire");
    // Read before Fuse, since walking into a thing swaps its shader for Highlight.
    const engine::Shader plain = ShaderOf(tire);
    Fuse(tire);
    const Handle<NPC> pig = Spawn("pig");
    Fuse(pig->_m);
    ASSERT_THAT(Avatar()._rideList, ElementsAre(tire, pig->_m));
    EXPECT_TRUE(GameManager::_BtnFormation->IsActive());

    GoToField();
    Walk(0.5);
    EXPECT_LT(glm::distance(tire->Position(), Here()), 2);

    PressText("Throw");
    Game().Wait(0.5);
    EXPECT_GT(tire->Position().z, Here().z + 5);
    EXPECT_EQ(ShaderOf(tire), plain);
    EXPECT_TRUE(pig->_isPlayerHand) << "The pig is not what was thrown";

    PressText("Throw");
    Game().Wait(0.5);
    EXPECT_GT(pig->_m->Position().z, Here().z + 5);
    EXPECT_FALSE(pig->_isPlayerHand);
    // The value was read from the tire, so this also relies on pig and tire sharing a shader while
    // untouched.
    EXPECT_EQ(ShaderOf(pig->_m), plain);
    EXPECT_FALSE(GameManager::_BtnFormation->IsActive());
    EXPECT_FALSE(Offers("Throw"));
}

TEST_F(FusionTest, WalkingAwayTakesBackTheOfferAndTheHighlight) {
    StartAs();
    const ObjectHandle tire = Put("SmallTire");
    const engine::Shader plain = ShaderOf(tire);
    WalkInto(tire);
    EXPECT_TRUE(Offers("Fusion"));
    EXPECT_EQ(ShaderOf(tire), engine::Shader::Highlight);

    // At the walking speed of 6 units a second, 1.5 seconds lead about 9 units away, well out of
    // touch.
    Game().Stick({0, -1});
    Game().Wait(1.5);
    EXPECT_FALSE(Offers("Fusion"));
    EXPECT_EQ(ShaderOf(tire), plain);
}

TEST_F(FusionTest, AThrownAnimalKeepsItsColourAndTheLookItWasGivenMeanwhile) {
    constexpr Color kBlue{0, 0, 1, 1};
    StartAs();
    const Handle<NPC> pig = Spawn("pig");
    const engine::Shader plain = ShaderOf(pig->_m);
    pig->Dye("", kBlue);
    Take(pig->_m);
    Player::GetAndThrow(true);
    EXPECT_EQ(pig->_smr->FirstMaterial()->color, kBlue);

    // The silhouette goes on before the pig is taken and ends while it is carried. A throw that
    // put back the shader found at the taking would leave the pig a shadow for good.
    Com::SetSilhouette(*pig, "shadow");
    Take(pig->_m);
    Com::EndSilhouette(*pig);
    Player::GetAndThrow(true);
    EXPECT_EQ(ShaderOf(pig->_m), plain);
}

TEST_F(FusionTest, WithTenThingsOnlyOneMoreObjectIsOffered) {
    StartAs();
    for (int i = 0; i < 10; ++i) Take(Put("SmallTire"));
    WalkInto(Spawn("pig")->_m);
    // This shows that the pig's menu is open, so the missing Fusion is a refusal and not a menu
    // that never came. Size does the same for the tire below.
    EXPECT_TRUE(Offers("Greet"));
    EXPECT_FALSE(Offers("Fusion"));

    Dismiss();
    Fuse(Put("SmallTire"));
    // Ten taken and one fused: an object is still accepted at ten, and refused at eleven.
    EXPECT_EQ(Avatar()._rideList.size(), 11u);
    WalkInto(Put("SmallTire"));
    EXPECT_TRUE(Offers("Size"));
    EXPECT_FALSE(Offers("Fusion"));
}

TEST_F(FusionTest, AHumanWhoIsTouchedJoinsInTheNextMotion) {
    StartAs();
    const Handle<NPC> friendly = Spawn(kBoy);
    WalkInto(friendly->_m);
    // A fixed start lets the last check see the index move on by exactly one, from 3 to 4.
    Player::_randomMotionIndex = 3;
    PressText("Motion");
    Game().Wait(0.5);
    EXPECT_NE(State(), "idle");
    EXPECT_EQ(friendly->_anime->CurrentState(), State());
    EXPECT_EQ(Player::_randomMotionIndex, 4);
}

TEST_F(FusionTest, AMotionWithoutAPoseLeavesThePartnerAWalk) {
    StartAs();
    const Handle<NPC> friendly = Spawn(kBoy);
    WalkInto(friendly->_m);
    const auto& motions = Lang::_motionBtnNames;
    // Looked up by key, so the test does not depend on the order of the motions.
    Player::_randomMotionIndex = std::ranges::find(motions, "bighead", &Lang::MotionName::key) - motions.begin();
    PressText("Motion");
    // The premise of the test: this motion forces no label on the avatar, so there is none for the
    // partner to copy.
    ASSERT_EQ(Avatar()._anime_force_label, "");
    EXPECT_EQ(friendly->_now_walk_motion, "walk");
}

TEST_F(FusionTest, FormationsTurnWithTheAvatar) {
    StartAs();
    Game().Teleport(Here(), 90);
    const ObjectHandle first = Put("SchoolChair");
    Take(first);
    const ObjectHandle second = Put("SchoolChair");
    Take(second);

    // Facing +x, the avatar has +z to its left.
    const std::pair<Vec3, Vec3> directions[] = {
        {engine::kUp, engine::kUp}, {{0, 0, 1}, {0, 0, -1}}, {{-1, 0, 0}, {-1, 0, 0}}};
    // Each row takes one press, so the rows must stand in the order in which the button steps
    // through the formations: both above, one on each side, both behind. A dot product of unit
    // vectors above 0.95 allows about 18 degrees of error. The distance check keeps the two apart
    // where they share a direction.
    for (const auto& [toFirst, toSecond] : directions) {
        Press("BtnFormation");
        EXPECT_GT(glm::dot(glm::normalize(first->Position() - Here()), toFirst), 0.95);
        EXPECT_GT(glm::dot(glm::normalize(second->Position() - Here()), toSecond), 0.95);
        EXPECT_GT(glm::distance(first->Position(), second->Position()), 0.1);
    }
    // The fourth press brings the second thing to the avatar's own position.
    Press("BtnFormation");
    EXPECT_LT(glm::distance(second->Position(), Here()), 0.01);
}

TEST_F(FusionTest, WhatIsDestroyedIsForgotten) {
    StartAs();
    const Handle<NPC> carried = Spawn("pig");
    Fuse(carried->_m);
    carried->Destroy();
    Game().Wait(0.2);
    EXPECT_TRUE(Avatar()._rideList.empty() && Avatar()._rideNPCMap.empty() && !Player::_getItem);
    EXPECT_FALSE(Offers("Throw"));
    EXPECT_FALSE(GameManager::_BtnFormation->IsActive());

    const Handle<NPC> offered = Spawn("pig");
    WalkInto(offered->_m);
    // Destroyed while its offer is still pending; a tap that comes too late must not add a dead
    // handle to the list.
    offered->Destroy();
    Game().TapText("Fusion");
    EXPECT_TRUE(Avatar()._rideList.empty());
}

TEST_F(FusionTest, AFourthConeStaysWhereItWas) {
    StartAs();
    for (int i = 0; i < 3; ++i) Take(Put("SankakuCone"));
    const ObjectHandle fourth = Put("SankakuCone");
    const Vec3 place = fourth->Position();
    Take(fourth);
    Game().Wait(0.5);
    EXPECT_LT(glm::distance(fourth->Position(), place), 0.01);
}

TEST_F(FusionTest, AfterAHitTheMenuIsTheAttackersAndItIsLetGoAgain) {
    StartAs("Animal/Prefabs/indian_elephant");
    const Handle<NPC> goat = Spawn("goat", 1.5f);
    // Turned round to face the avatar, so that its blow can land.
    goat->_m->SetEuler({0, 180, 0});
    goat->AttackNPC();
    Await([] { return Player::_hp < Player::_maxHp; }, "The goat misses");
    EXPECT_TRUE(Shows(std::to_string(Player::_hp) + "/16"));

    PressText("Size");
    PressText("Larger");
    // The avatar is the elephant, so a changed scale on the goat shows whose menu this is.
    EXPECT_FLOAT_EQ(goat->_m->LocalScale().x, 1.25f);
    EXPECT_TRUE(WaitUntil([&] { return !goat->_isStop; }, 2));
}

TEST_F(FusionTest, TheSwordStaysInTheBossAndIsNoLongerCarried) {
    StartAs();
    Player::_mutekiTime = 100;
    // What is fused with is the desk, but what is then carried is the sword alone.
    Fuse(Need("SchoolDesk_LegendSword"));
    const ObjectHandle sword = Need("densetu_sword");
    ASSERT_THAT(Avatar()._rideList, ElementsAre(sword));

    const ObjectHandle boss = Need("Human_yandere");
    WalkInto(boss);
    // Mere contact hands the sword over: it becomes a child of the boss and leaves the list
    // without a throw.
    EXPECT_EQ(sword->Parent(), boss);
    EXPECT_TRUE(Avatar()._rideList.empty());
}

}  // namespace
