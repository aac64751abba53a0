/*
 * Ragdolls and model swaps are started in a running game, and the outcome is then read from the
 * scene graph. The helpers turn a pose into numbers: a joint count, the head's height above the
 * root and the length of an upper arm. The tests set a state with buttons or GameManager calls,
 * let game time pass, measure, and then undo the state the same way. Waiting between the action
 * and the measurement matters, because bodies need time to fall or stand up.
 */
#include "game/rag_doll.h"

#include "characters/props.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "game/model_swap.h"
#include "game/motion/motion_fixture.h"

namespace {

// Taken relative to the root, so it measures the pose and not the height of the floor the
// character stands on.
float HeadHeight(const Chara& chara) { return chara._headBone_t->Position().y - chara._t->Position().y; }

std::size_t JointCount(const Chara& chara) {
    return chara._fbx->GetComponentsInChildren<engine::CharacterJoint>().size();
}

float UpperArmLength(const Chara& chara) {
    return glm::distance(chara._fbx->FindDescendant("LeftArm")->Position(),
                         chara._fbx->FindDescendant("LeftForeArm")->Position());
}

TEST_F(MotionTest, ARagDollFallsOnItsJointsWhereItStoodAndStandsUpAgain) {
    Begin();
    const Handle<NPC> student = Spawn(kStudent);
    student->TakePose("idle");
    Game().Wait(0.5);
    const Vec3 place = student->_t->Position();
    const Chara* dolls[] = {&Avatar(), student.Get()};
    const float standing = HeadHeight(Avatar());

    Perform("Drunk");
    // The avatar is toggled by its action and the student by a direct call. The same pair of calls
    // further down ends both ragdolls.
    GameManager::SetRagDoll(*student);
    Game().Wait(3);
    // The root has to stay where it was while the bones drop; otherwise the head heights below
    // would be measured from a moving base.
    EXPECT_LT(glm::distance(student->_t->Position(), place), 0.1f);
    for (const Chara* doll : dolls) {
        EXPECT_EQ(JointCount(*doll), 10);
        EXPECT_LT(HeadHeight(*doll), standing - 0.3f);
        // Joints that failed to hold would let the arm stretch or collapse, which a lower head
        // alone would not reveal.
        EXPECT_NEAR(UpperArmLength(*doll), 0.238f, 0.02f);
    }

    Perform("Drunk");
    GameManager::SetRagDoll(*student);
    Game().Wait(1);
    for (const Chara* doll : dolls) {
        EXPECT_EQ(JointCount(*doll), 0);
        EXPECT_NEAR(HeadHeight(*doll), standing, 0.08f);
    }
}

TEST_F(MotionTest, AnAnimalEndsItsBerserkUpright) {
    Store().SetString("startModel", "Animal/Prefabs/pig");
    Begin();
    Press("BtnVirus");
    EXPECT_TRUE(WaitUntil([] { return Avatar()._fbx->Up().y < 0; }));
    Press("BtnVirus");
    Game().Wait(0.5);
    EXPECT_GT(Avatar()._fbx->Up().y, 0.99f);
}

TEST_F(MotionTest, AModelSwapEndsTheRagDollAndKeepsBelongingsAndEffects) {
    Store().SetString("equipBack", "Prefab/AngelWing_White");
    Begin();
    const Handle<NPC> carried = Spawn(kStudent);
    Fuse(carried->_m);
    Avatar()._tapiocaDrink = Com::AddHand("Prefab/TapiocaDrink");
    // These leave marks that are checked after the swap: a neck scale of 2, a black material and
    // an active ragdoll. The first two must carry over to the new model and the ragdoll must not.
    for (const char* key : {"bighead", "EquipHand_Negi", "shadow", "Drunk"}) Perform(key);
    Game().Wait(1);
    const Vec3 carriedPlace = carried->_t->Position();

    GameManager::ChangeFbx("Students/Aoi/Models Rigform/f02_swimwear_10_l");
    Game().Wait(0.5);
    const engine::SceneObject& model = *Avatar()._fbx;
    EXPECT_EQ(model.Name(), "f02_swimwear_10_l");
    EXPECT_FALSE(Avatar()._isRagDoll);
    for (const ObjectHandle kept : {carried->_m, Avatar()._tapiocaDrink, Avatar()._itemRightHand, Need("equipBack")}) {
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->IsWithin(model)) << kept->Name();
    }
    EXPECT_LT(glm::distance(carried->_t->Position(), carriedPlace), 0.01f);
    EXPECT_EQ(model.FindDescendant("Neck")->LocalScale(), Vec3(2));
    EXPECT_EQ(Avatar()._smr->FirstMaterial()->color, engine::kBlack);

    // The reset has to undo effects on a model that was not yet there when they were switched on.
    Reset();
    EXPECT_EQ(model.FindDescendant("Neck")->LocalScale(), Vec3(1));
    EXPECT_EQ(Avatar()._smr->FirstMaterial()->color, engine::kWhite);
}

}  // namespace
