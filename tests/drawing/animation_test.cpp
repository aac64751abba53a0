/*
 * Plays clips on a small figure and checks where its hand ends up in the world, which shows the
 * combined effect of hips, arm and hand. Models and clips are first encoded and then parsed again,
 * so the file format is exercised along with the Animator. Spawn builds the figure with its clips,
 * the tests move time on with RunSec or RunFrames, and HasHandAt compares the result with
 * positions worked out by hand.
 */
#include "drawing/models.h"
#include "engine/animation/animator.h"
#include "engine/assets/gltf_model.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Hips at height 1, the arm 0.5 to the right and the hand 1 further. With the arm turned by 90
// degrees, that last 1 points up instead.
constexpr Vec3 kHandAtRest{1.5f, 1, 0};
constexpr Vec3 kHandRaised{0.5f, 2, 0};

class AnimationTest : public EngineTest {
protected:
    // Clips are registered under the names they carry in the file, so tests can play "raise" and
    // "hop" straight away.
    static Handle<Animator> Spawn(const art::Model& model = FigureModel()) {
        const auto animator = Instantiate(*ParseModel(AsText(art::EncodeModel(model))))->AddComponent<Animator>();
        for (const ClipPtr& clip : ParseClips(FigureClips())) animator->AddClip(clip->name, clip);
        return animator;
    }

    // The name must exist below the figure, since the result is dereferenced unchecked.
    static SceneObject& Bone(Handle<Animator> figure, const char* name) {
        return *figure->Owner().FindDescendant(name);
    }
    static auto HasHandAt(Vec3 place) {
        return testing::ResultOf([](Handle<Animator> figure) { return Bone(figure, "Hand").Position(); },
                                 IsNear(place, 0.01f));
    }
};

TEST_F(AnimationTest, StatesHoldOrLoopAndAreNotRestartedByAskingAgain) {
    const auto figure = Spawn();
    figure->Play("raise");
    RunSec(0.5);
    // Half a second in, neither the same state nor an unknown one may disturb the clip. A restart
    // would leave the arm only halfway up after the next half second.
    figure->Play("raise");
    figure->CrossFade("missing", 0.1f);
    RunSec(0.5);
    EXPECT_THAT(figure, HasHandAt(kHandRaised));
    EXPECT_EQ(figure->CurrentState(), "raise");
    EXPECT_EQ(figure->LengthSec("raise"), 1);
    EXPECT_EQ(figure->LengthSec("missing"), 0);

    RunSec(0.7);
    EXPECT_THAT(figure, HasHandAt(kHandRaised));

    figure->Play("hop");
    RunSec(1.3);
    // The hop lasts one second, so 1.3 seconds leave it 0.3 into its second round.
    EXPECT_THAT(figure, HasHandAt(kHandAtRest + kUp * 0.3f)) << "the arm is back at rest and the hop has looped";

    figure->SetLoops("hop", false);
    figure->Rewind();
    figure->SetSpeed(2);
    // At double speed 0.6 seconds cover 1.2 seconds of the clip, past its end, so without looping
    // it holds the full height of 1.
    RunSec(0.6);
    EXPECT_THAT(figure, HasHandAt(kHandAtRest + kUp));
}

TEST_F(AnimationTest, CrossFadeBlendsTheOldStateIntoTheNew) {
    const auto figure = Spawn();
    figure->Play("raise");
    RunSec(1);
    figure->CrossFade("hop", 0.4f);
    RunSec(0.2);
    // Halfway through the fade the arm stands at 45 degrees, which gives 0.707 each way. The hips
    // are midway between 1 from the old state and 1.2 from the hop.
    EXPECT_THAT(figure, HasHandAt({0.5f + 0.707f, 1.1f + 0.707f, 0}));
    RunSec(0.3);
    EXPECT_THAT(figure, HasHandAt(kHandAtRest + kUp * 0.5f));
}

TEST_F(AnimationTest, OneClipFitsRigsWithOtherAxesNamesAndBones) {
    // This arm has other axes and another name, and can be matched only by its role.
    art::Model renamed = FigureModel({30, 110, -70});
    renamed.nodes[kArm].name = "Shoulder_R";
    renamed.nodes[kArm].role = "Arm";
    art::Model hipless = FigureModel();
    hipless.nodes[kHips].name = "Unrelated";

    for (const art::Model& model : {renamed, hipless}) {
        const auto figure = Spawn(model);
        // The rotation is the raised arm times the rest axes of the rig the clip is encoded for,
        // whose arm is turned by 45 degrees. Each figure must turn this into the same visible pose
        // on its own axes.
        const art::Clip both{.loops = false,
                             .tracks = {{kHips, {.positions = {{0, 1, 3}}}},
                                        {kArm, {.rotations = {art::Euler({0, 0, 90}) * art::Euler({0, 45, 0})}}}}};
        figure->AddClip("both", ParseClips(AsText(art::EncodeClips(FigureModel({0, 45, 0}), {&both, 1}))).front());
        figure->Play("both");
        RunFrames(1);
        EXPECT_THAT(figure, HasHandAt(kHandRaised + kForward * 3.0f));
    }
}

// Tracks that hold still are kept as a single key, which must not shorten the clip or move the figure.
TEST_F(AnimationTest, AClipThatHoldsStillKeepsItsLengthAndPose) {
    const auto figure = Spawn();
    const art::Quat raised = art::Euler({0, 0, 90});
    const art::Clip still{.name = "still",
                          .lengthSec = 2,
                          .loops = false,
                          .tracks = {{kHips, {.positions = {{0, 1, 3}, {0, 1, 3}, {0, 1, 3}}}},
                                     {kArm, {.rotations = {raised, raised, raised}}}}};
    figure->AddClip("still", ParseClips(AsText(art::EncodeClips(FigureModel(), {&still, 1}))).front());
    EXPECT_EQ(figure->LengthSec("still"), 2);

    figure->Play("still");
    // The moments checked are 0.1 and 1.8 seconds, near both ends of the two-second clip.
    for (const double stepSec : {0.1, 1.7}) {
        RunSec(stepSec);
        EXPECT_THAT(figure, HasHandAt(kHandRaised + kForward * 3.0f)) << stepSec;
    }
}

TEST_F(AnimationTest, ScalesRidersAndRagDollsAreLeftAlone) {
    const auto figure = Spawn();
    const auto rider = Spawn();
    rider->Owner().SetParent(Bone(figure, "Hips"));
    // The rider has bones of the same names, and as first child it is met before the figure's own
    // arm in a search. The figure's clip must still pass it by.
    rider->Owner().SetSiblingIndex(0);
    SceneObject& arm = *figure->Owner().FindChild("Hips/Arm");
    SceneObject& hand = *arm.FindChild("Hand");
    arm.SetLocalScale(Vec3(2));
    figure->Play("raise");
    RunSec(1);
    // The arm's scale of 2 puts the hand 2 above the arm instead of 1, at height 3. The clip must
    // not reset that scale.
    EXPECT_THAT(hand.Position(), IsNear(kHandRaised + kUp, 0.01f));
    EXPECT_THAT(rider, HasHandAt(kHandAtRest));

    figure->SetEnabled(false);
    arm.SetLocalEuler({0, 0, 0});
    hand.SetLocalPosition({3, 0, 0});
    RunFrames(1);
    // While the Animator is off, the pose set by hand stays: 0.5 plus 3 times the scale of 2 is
    // 6.5.
    EXPECT_THAT(hand.Position(), IsNear(Vec3(6.5f, 1, 0), 0.01f));

    figure->SetEnabled(true);
    RunFrames(1);
    // Once enabled again, it restores the hand's own offset of 1 as well as the arm's turn.
    EXPECT_THAT(hand.Position(), IsNear(kHandRaised + kUp, 0.01f));
}

TEST_F(AnimationTest, AFigureOutOfViewKeepsTimeAndIsPosedTheFrameItReturns) {
    const ObjectHandle eye = Make("{position: [0, 1, -10], components: {Camera: {}}}");
    const auto figure = Spawn();
    std::vector<bool> notices;
    figure->Owner().GetComponentInChildren<Renderer>()->AddVisibilityListener(
        [&](bool visible) { notices.push_back(visible); });
    figure->Play("raise");
    RunFrames(1);

    eye->SetEuler({0, 180, 0});
    RunSec(1);
    // The clip has run to its end by now, yet the hand has barely left height 1, because an unseen
    // figure is not posed.
    EXPECT_LT(Bone(figure, "Hand").Position().y, 1.2f);

    eye->SetEuler({0, 0, 0});
    RunFrames(1);
    EXPECT_THAT(figure, HasHandAt(kHandRaised));

    // The figure stands 10 from the eye, so a limit of 5 for its layer takes it out of view once
    // more.
    MainCamera()->cullDistances[0] = 5;
    RunFrames(2);
    EXPECT_THAT(notices, testing::ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace engine
