/*
 * Provides the everyday actions, from greeting and eating to crawling, bowing and resting. Most
 * start from one pose that fixes what stays still, with variants that move the head, an arm or the
 * spine, so an edit to that pose reaches the keys derived from it. Moving actions go through Keys,
 * Swing, BothWays or Strike, still ones through Hold, and gaits through Steps. EverydayMotions
 * lists them by name and builds a few simple poses on the spot.
 */
#include "motions/repertoire.h"

namespace art::motions {
namespace {

// Shared by Eat and BlowAKiss, so moving it shifts both.
const Arm kAtMouth = HandAt({0.07f, 1.29f, 0.25f}).Palm(kIn).Fist();
// The left hand of both Eat and WriteOnTheBoard.
const Arm kHoldingBowl = HandAt({0.08f, 1.12f, 0.24f}).Palm(kUp).Claw();

Timeline BigWave() {
    const Stance high =
        kStand.Spine(0, 0, 9).Head(-4, 0, 6).Right(Arm{{0.8f, 0.8f, 0.2f}, {0.3f, 1, 0.1f}}.Palm(kAhead).Open());
    const Stance wide =
        high.Spine(0, 0, 2).Head(-4, 0, -4).Right(Arm{{1, 0.4f, 0.2f}, {1, 0.7f, 0.1f}}.Palm(kAhead).Open());
    // After the rest pose, high and wide alternate every 0.14 of the cycle, which makes two swings
    // out and back.
    return Keys({{0, kStand}, {0.2f, high}, {0.34f, wide}, {0.48f, high}, {0.62f, wide}, {0.76f, high}});
}

/// Played on the same spot as the friend's hug, so it steps back from it.
Timeline BlowAKiss() {
    // Palm and Open override the fist that comes with kAtMouth and keep its position. The second
    // pose is derived from this one, so it shares the step back and the hidden left arm.
    const Stance lips =
        kStand.Spine(5).Head(2, 0, -6).Right(kAtMouth.Palm(kBack).Open()).Left(kBehindBack).Shift(-0.5f);
    return Strike(lips,
                  lips.Spine(0, -10).Head(-5, 8, 8).Right(Arm{{0.7f, -0.2f, 1}, {0.7f, 0.4f, 1}}.Palm(kUp).Open()));
}

/// The two stand a metre apart, so the hands meet half a metre ahead.
Timeline Handshake() {
    const Stance body = kStand.Pelvis(5, -8).Spine(6, -8).Head(-6, 14);
    // The shake is the right hand moving between y 1.2 and 1.1; its reach changes by just 0.01.
    return Swing(body.Right(HandAt({0.1f, 1.2f, 0.39f}).Palm(kIn).Claw()),
                 body.Right(HandAt({0.1f, 1.1f, 0.38f}).Palm(kIn).Claw()).Head(0, 14));
}

Timeline Eat(const Stance& body) {
    // Only the head and the arms are set, so the legs, hips and spine come from `body`. That lets
    // the same meal be played standing or cross-legged.
    const Stance scoop =
        body.Head(16).Left(kHoldingBowl).Right(HandAt({0.1f, 1.2f, 0.3f}, kOut).Palm(kDown).Flex(-35).Fist());
    const Stance bite = scoop.Head(4).Right(kAtMouth);
    // The head tilts from side to side for chewing, and the hand is already back at the bowl by
    // 0.6, so chewing and scooping overlap.
    return Keys({{0, scoop},
                 {0.3f, bite},
                 {0.45f, bite.Head(-3, 0, 5)},
                 {0.6f, scoop.Head(5, 0, -5)},
                 {0.75f, scoop.Head(-2, 0, 5)}});
}

Timeline Drink() {
    const Stance holding = kWideStand.Left(kOnHip).Right(HandAt({0.14f, 1.16f, 0.27f}).Palm(kIn).Claw());
    const Stance gulping =
        holding.Spine(-12).Head(-26).Right(HandAt({0.09f, 1.46f, 0.25f}, {1, -0.4f, 0.3f}).Palm(kIn).Claw());
    // Between 0.22 and 0.64 only the head moves, its first angle going -26, -21, -30, -24 for the
    // gulps, while the raised hand stays put.
    return Keys({{0, holding},
                 {0.22f, gulping},
                 {0.36f, gulping.Head(-21)},
                 {0.5f, gulping.Head(-30)},
                 {0.64f, gulping.Head(-24)},
                 {0.84f, holding.Spine(6).Head(6)}});
}

Timeline WriteOnTheBoard() {
    // The depth stays at 0.34, so the hand keeps to one flat plane, that of the board. The head
    // follows the chalk: x 0.1 turns it 12 degrees and x 0.35 turns it 22.
    const auto chalkAt = [](float x, float y) {
        return kStand.Spine(0, -8)
            .Head(-10, 8 + x * 40)
            .Left(kHoldingBowl)
            .Right(HandAt({x, y, 0.34f}).Palm(kAhead).Curl(0.5f, 1));
    };
    // x grows from key to key while y jumps between about 1.5 and 1.38, which gives a zigzag of
    // strokes along a line.
    return Keys({{0, chalkAt(0.1f, 1.5f)},
                 {0.14f, chalkAt(0.14f, 1.38f)},
                 {0.28f, chalkAt(0.2f, 1.52f)},
                 {0.42f, chalkAt(0.24f, 1.38f)},
                 {0.56f, chalkAt(0.3f, 1.5f)},
                 {0.7f, chalkAt(0.35f, 1.38f)}});
}

/// On the floor with the notebook on the lap, since there is seldom a desk at hand.
Timeline Study() {
    const Stance bent = kCrossLegged.Pelvis(8).Spine(14).Head(16).PlantLeft({0.13f, 0.33f, 0.35f});
    // The height is fixed at 0.35, just above the left hand on the notebook, so the pencil moves
    // only across the page.
    const auto pencilAt = [&](float x, float z) {
        const Stance planted = bent.PlantRight({x, 0.35f, z});
        // PlantRight returns a whole stance with its arm already placed, so the fist has to be
        // made from that arm afterwards and put back.
        return planted.Right(planted.rightArm.Fist());
    };
    return Keys({{0, pencilAt(0.06f, 0.32f)},
                 {0.15f, pencilAt(0.1f, 0.37f)},
                 {0.3f, pencilAt(0.13f, 0.31f)},
                 {0.45f, pencilAt(0.17f, 0.37f)},
                 {0.6f, pencilAt(0.2f, 0.32f)},
                 {0.8f, pencilAt(0.14f, 0.33f).Head(0, 0, 12)}});
}

Timeline Crawl() {
    const Stance trunk = kOnAllFours.Pelvis(86, 0, 4);
    // Limbs work in crossed pairs: the right hand is ahead at 0.38 while the left foot is the
    // nearer one at -0.38, and the other two trail.
    const Stance reach = trunk.PlantRight({0.16f, 0, 0.38f})
                             .PlantLeft({0.16f, 0, 0.13f})
                             .Left(Foot(0.11f, -0.38f).Pitch(155))
                             .Right(Foot(0.11f, -0.64f).Pitch(155));
    // The second key catches the trailing limbs lifted and about halfway: the left hand at 0.27
    // between 0.13 and 0.38, the right foot at -0.5 between -0.64 and -0.38.
    return BothWays(
        {{0, reach},
         {0.25f, kOnAllFours.PlantLeft({0.17f, 0.09f, 0.27f}).Right(Foot(0.11f, 0.06f, -0.5f).Pitch(155))}});
}

Timeline Throw() {
    const Stance feet = kStand.Left(Foot(0.1f, 0.2f)).Right(Foot(0.12f, -0.18f).Splay(25));
    const Stance back =
        feet.Hips(0.8f, -0.06f).Spine(-18).Head(4).Both(Arm{{0.7f, 1, 0.1f}, {0.2f, 0.8f, -0.7f}}.Palm(kUp).Claw());
    const Stance release =
        feet.Hips(0.76f, 0.08f).Pelvis(12).Spine(16).Head(-20).Both(Straight({0.15f, 0.45f, 1}).Palm(kDown).Open());
    // All keys before the last are built on `feet`, so the staggered stance holds through the
    // wind-up, the release and the follow-through. The motion plays once, so it needs its own key
    // at 1 to end at rest.
    return Keys({{0, feet.Both(kRaised)},
                 {0.22f, back},
                 {0.46f, release},
                 {0.64f, release.Both(Straight({0.2f, -0.2f, 1}))},
                 {1, kStand}});
}

Timeline Bow() {
    const Stance upright = kStand.Both(Foot(0.07f, 0)).Both(HandAt({0.05f, 0.92f, 0.17f}).Palm(kBack).Open());
    const Stance bowed = upright.Hips(0.848f, -0.07f).Pelvis(36).Spine(12).Head(10);
    // Repeated poses make the pauses: upright until 0.12, and bowed from 0.38 to 0.64.
    return Keys({{0, upright}, {0.12f, upright}, {0.38f, bowed}, {0.64f, bowed}, {0.9f, upright}});
}

Timeline KneelingBow() {
    // The hands are planted at y 0, on the floor, in both poses. They slide a little outwards and
    // forwards as the trunk goes down.
    const Stance half = kKneeling.Pelvis(52).Spine(16).Head(-20).PlantBoth({0.13f, 0, 0.44f});
    const Stance low = kKneeling.Hips(0.27f, -0.08f).Pelvis(68).Spine(26).Head(-4).PlantBoth({0.2f, 0, 0.48f});
    return Keys({{0, half}, {0.25f, low}, {0.7f, low}});
}

Timeline Clap() {
    const Stance apart = kStand.Head(-4, 0, 4).Both(HandAt({0.17f, 1.19f, 0.26f}).Palm(kIn).Flex(20).Open());
    // Each hand moves from 0.17 to 0.035 off the middle, which narrows the gap from 0.34 to 0.07.
    // Closing takes 0.4 of the cycle and opening the rest.
    return Keys(
        {{0, apart},
         {0.4f, apart.Hips(0.838f).Head(0, 0, 4).Both(HandAt({0.035f, 1.18f, 0.27f}).Palm(kIn).Flex(28).Open())}});
}

Timeline FanOneself() {
    const Stance body = kStand.Spine(-4).Head(-12, 10, 6).Left(kOnHip);
    // The wrist does the fanning, with Flex going from 30 to -25, while the hand itself moves by
    // no more than 0.04 on any axis.
    const Arm fan = HandAt({0.2f, 1.17f, 0.26f}).Palm({-0.6f, 0, -1}).Fist();
    return Swing(body.Right(fan.Flex(30)),
                 body.Right(HandAt({0.16f, 1.19f, 0.23f}).Palm({-0.6f, 0, -1}).Flex(-25).Fist()));
}

Timeline Tremble() {
    const Stance cowering = kStand.Hips(0.72f, -0.06f)
                                .Pelvis(12)
                                .Spine(16)
                                .Both(Foot(0.14f, 0).Splay(-14))
                                .Both(HandAt({0.09f, 1.27f, 0.21f}).Palm(kBack).Fist());
    // The slow glances are keyed once and kept in the lambda; the shiver is laid over them at each
    // call.
    return [glances = BothWays({{0, cowering.Head(-8, 32)}, {0.3f, cowering.Head(-8, 28)}})](float phase) {
        Stance stance = glances(phase);
        // Added to the blended pose, not set in its place. The hips and the spine use the same
        // phase * 15, so they shake in step.
        stance.hips.x += 0.009f * Wave(phase * 15);
        stance.spineDeg.z += 1.5f * Wave(phase * 15);
        return stance;
    };
}

Timeline Crouch() {
    const Stance resting = kSquat.Both(Arm{{0.5f, -0.5f, 1}, {-0.1f, -0.1f, 1}}.Palm(kDown).Flex(-55));
    // The ends differ only in the head, so the squat and the arms stay still while the gaze
    // wanders.
    return Swing(resting.Head(-30, 18, 8), resting.Head(-28, -18, -4));
}

Timeline HugKnees() {
    // The hands reach z 0.42, beyond the feet at 0.26, so the arms close round the shins.
    const Stance sitting = kStand.Hips(0.12f, -0.16f)
                               .Pelvis(-6)
                               .Spine(18)
                               .Both(Foot(0.08f, 0.26f))
                               .Both(HandAt({0.11f, 1.19f, 0.42f}, kOut).Palm(kBack).Flex(-45));
    return Swing(sitting.Head(-8, 0, 6), sitting.Spine(15, 0, -3).Head(-8, 0, -6));
}

}  // namespace

std::vector<Motion> EverydayMotions() {
    // Written as a standing pose, with the hands in front of the body, and then tipped over as a
    // whole. At 87 degrees it lies almost flat.
    const Stance asleep = kStand.Both(HandAt({0.08f, 1.04f, 0.15f}, kOut).Palm(kBack))
                              .Both(Foot(0.09f, 0).Pitch(30))
                              .Head(14, 22)
                              .Tumble(-87);
    const Stance surrender = kWideStand.Spine(-6).Both(Arm{{1, 0.25f, 0.1f}, {0.15f, 1, 0}}.Palm(kAhead).Open());
    // The upper body for the shuffling walk below; Steps gets it as its second argument, which
    // "run" leaves out.
    const Stance stooped = kStand.Hips(0.8f, -0.1f).Pelvis(22).Spine(26, 3).Head(-36).Both(kBehindBack);
    // "throw" alone sets Plays::Once.
    return {
        {"greet", 2, BigWave()},
        {"kiss", 2.6f, BlowAKiss()},
        {"handshake", 0.5f, Handshake()},
        {"run", 0.66f, Steps({0.28f, 0.24f, 0.4f, 0.81f, 8, 34, 84, 0.34f, 1})},
        {"throw", 0.7f, Throw(), Plays::Once},
        {"eat", 1.8f, Eat(kStand)},
        {"motioneatsit", 2, Eat(kCrossLegged)},
        {"drink", 3, Drink()},
        {"seiza", 3.5f, Hold(kKneeling)},
        {"liedown", 4, Hold(asleep)},
        {"crawl", 1.1f, Crawl()},
        {"crawl_pause", 3, Swing(kOnAllFours.Head(-55, 0, 12), kOnAllFours.Head(-58, 0, -12))},
        {"bansyo", 2.2f, WriteOnTheBoard()},
        {"motionstudy", 2.4f, Study()},
        {"scared", 2, Tremble()},
        {"yankizuwari", 4, Crouch()},
        {"taikuzuwari", 3.2f, HugKnees()},
        {"motioncrap", 0.4f, Clap()},
        {"motionoziicyan", 1.7f, Steps({0.12f, 0.035f, 0.65f, 0.76f}, stooped)},
        {"motionbow", 2.6f, Bow()},
        {"motiondogeza", 2.6f, KneelingBow()},
        {"motionhandsup", 1.6f, Swing(surrender.Head(0, 12), surrender.Spine(-8, 0, 2).Head(0, -12))},
        {"motionuchiwa", 0.5f, FanOneself()},
    };
}

}  // namespace art::motions
