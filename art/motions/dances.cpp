/*
 * Defines the dances as timelines, functions that return a Stance for a phase of the cycle. Each
 * one shapes a few key stances by chaining changes onto a base such as kStand and passes them to
 * Keys, BothWays or Swing; DanceMotions then lists the results by name. A change yields a new
 * Stance, so one pose can be the base of others, and whatever a chain leaves alone carries over.
 * Order matters within a chain, because a later Both, Left or Right replaces an earlier one for
 * the same limb.
 */
#include "motions/repertoire.h"

namespace art::motions {
namespace {

Timeline Disco() {
    // The right arm does the pointing, from high at the side to low across the body, where its x
    // turns negative. The left hand stays on the hip until both arms go to the guard at 0.375. The
    // keys are an even eighth of the cycle apart.
    const Stance up = kWideStand.Hips(0.82f, 0, 0.06f)
                          .Pelvis(0, 0, 6)
                          .Spine(-4, 8)
                          .Head(-12, 20)
                          .Right(Straight({0.9f, 1, 0.2f}).Point())
                          .Left(kOnHip);
    const Stance down = kWideStand.Hips(0.74f, 0, -0.04f)
                            .Spine(14, -20)
                            .Head(8, -10)
                            .Right(Straight({-0.3f, -0.8f, 0.8f}).Point())
                            .Left(kOnHip);
    return BothWays({{0, up}, {0.125f, down}, {0.25f, up}, {0.375f, kWideStand.Hips(0.72f).Both(kGuard)}});
}

Timeline Twist() {
    // Pelvis and spine turn against each other, 28 against -48. The far end of the swing is this
    // stance mirrored, so editing it changes both ends.
    const Stance twisted = kStand.Hips(0.76f)
                               .Pelvis(8, 28)
                               .Spine(4, -48)
                               .Head(-8, 16)
                               .Left(Foot(0.12f, 0).Splay(-22))
                               .Right(Foot(0.12f, 0).Splay(28))
                               .Both(Arm{{0.8f, -0.8f, 0}, {0.3f, 0.15f, 1}}.Fist());
    // The swing is built once and kept by value in the lambda, which outlives this function. Each
    // call then replaces the hip height of the blended stance with a bob around 0.75, so the
    // height is tuned here and not by the 0.76 in `twisted`.
    return [twist = Swing(twisted, twisted.Mirror(), 4)](float phase) {
        return twist(phase).Hips(0.75f + 0.06f * Wave(phase));
    };
}

Timeline GlowSticks() {
    const Stance sky = kStand.Hips(0.7f, 0, -0.12f)
                           .Both(Foot(0.34f, 0).Splay(25))
                           .Pelvis(0, 0, 12)
                           .Spine(-6, 10, 14)
                           .Head(-14, 30)
                           .Right(Straight({1, 0.55f, 0.1f}).Fist())
                           .Left(HandAt({0.1f, 1.27f, 0.2f}, kOut).Fist());
    // These arms replace both of those in `sky`, but the feet stay where `sky` put them.
    const Stance sweep = sky.Hips(0.6f).Pelvis(26).Spine(22).Head(-10).Both(Straight({0.1f, -0.3f, 1}).Fist());
    // `sky` returns at 0.2 after a small dip at 0.1, so there are two beats up high before the
    // sweep.
    return BothWays({{0, sky}, {0.1f, sky.Hips(0.66f, 0, -0.15f)}, {0.2f, sky}, {0.35f, sweep}});
}

Timeline Pirouette() {
    const Arm rounded = Arm{{0.9f, 0.9f, 0.15f}, {-0.1f, 1, 0.1f}}.Palm(kIn).Flex(-30);
    const Stance plie =
        kStand.Hips(0.74f).Both(Foot(0.08f, 0).Splay(55)).Both(HandAt({0.1f, 0.98f, 0.28f}, kOut).Palm(kUp));
    // The left foot stands near the middle with a pitch of 60, while the right one is drawn up
    // beside it.
    const Stance turning = kStand.Hips(0.94f)
                               .Head(-8)
                               .Left(Foot(0.03f, 0).Pitch(60))
                               .Right(Foot(0.05f, 0.38f, 0.03f).Pitch(70).Splay(70))
                               .Both(rounded);
    // Derived from `turning`, so the supporting left foot does not change. The first Right moves
    // the foot and the second the arm; neither undoes the other.
    const Stance arabesque = turning.Pelvis(34)
                                 .Spine(-24)
                                 .Head(-12)
                                 .Right(Foot(0.08f, 0.42f, -0.62f).Pitch(130))
                                 .Right(Straight({0.3f, 0.5f, 1}).Open())
                                 .Left(kSpread);
    // The turn counts up without wrapping: 660 degrees pass between 0.13 and 0.52, and the last 20
    // while the leg stretches out. It ends on 720, two full turns, so the final plie faces the
    // same way as the first. Writing 0 there would unwind both turns in the blend. Two equal keys
    // at 0.66 and 0.84 hold the arabesque.
    return Keys({{0, plie},
                 {0.13f, turning.Tumble(0, 40)},
                 {0.52f, turning.Tumble(0, 700)},
                 {0.66f, arabesque.Tumble(0, 720)},
                 {0.84f, arabesque.Tumble(0, 720)},
                 {1, plie.Tumble(0, 720)}});
}

Timeline HeelAndToe() {
    const Stance ready = kStand.Hips(0.79f).Both(kOnHip);
    const Stance heel =
        ready.Hips(0.82f, 0, -0.04f).Spine(-4, 10, -4).Head(0, 14, -6).Right(Foot(0.2f, 0.32f).Pitch(-40).Splay(20));
    // The last key replaces only the foot of `heel` and lifts the body by 0.04; the lean and the
    // hands on the hips stay.
    return BothWays({{0, ready},
                     {0.11f, heel},
                     {0.22f, ready.Spine(6).Right(Foot(0.02f, -0.22f).Pitch(60))},
                     {0.36f, heel.Right(Foot(0, 0.3f, 0.55f).Pitch(10)).Air(0.04f)}});
}

Timeline AirGuitar() {
    // The left foot and the left hand are fixed here for both ends of the swing, so only the right
    // hand strums.
    const Stance rocking =
        kWideStand.Hips(0.77f).Left(Foot(0.22f, 0.16f).Splay(20)).Left(HandAt({0.4f, 1.22f, 0.24f}).Palm(kUp).Claw());
    const Stance up =
        rocking.Spine(-12, -10).Head(-10, -20).Right(HandAt({0.06f, 1.1f, 0.2f}, kOut).Palm(kBack).Fist());
    // The strum takes the right hand from y 1.1 down to 0.93, while the hips sink from 0.77 to
    // 0.73 and the head nods from -10 to 20.
    return Swing(up, rocking.Hips(0.73f).Spine(6, -10).Head(20, -20).Right(
                         HandAt({0.1f, 0.93f, 0.2f}, kOut).Palm(kBack).Fist()));
}

Timeline Sing() {
    // The right fist is placed here and no later pose changes it, so it stays near the mouth
    // through the whole song.
    const Stance crooning = kStand.Both(Foot(0.13f, 0)).Right(HandAt({0.07f, 1.25f, 0.24f}).Palm(kIn).Fist());
    const Stance soft = crooning.Hips(0.82f, 0, 0.04f)
                            .Spine(8, 0, -6)
                            .Head(8, 0, -8)
                            .Left(HandAt({0.04f, 1.12f, 0.16f}).Palm(kBack).Open());
    const Stance belting = crooning.Hips(0.84f, 0, -0.04f)
                               .Spine(-14, -12, 4)
                               .Head(-8, -6)
                               .Left(Straight({1, 0.5f, 0.6f}).Palm(kUp).Open());
    // The soft half sways from side to side, with the third spine angle going from -6 to 6. The
    // two belting keys differ only in the spine, which bends from -14 to -18.
    return Keys(
        {{0, soft},
         {0.25f, soft.Hips(0.82f, 0, -0.03f).Spine(4, 0, 6).Head(2, 0, 8).Left(HandAt({0.26f, 1.1f, 0.3f}).Palm(kUp))},
         {0.5f, belting},
         {0.75f, belting.Spine(-18, -16, 6)}});
}

Timeline JugglerJig() {
    const Arm catching = HandAt({0.24f, 1.05f, 0.25f}).Palm(kUp).Claw(),
              tossing = HandAt({0.14f, 1.3f, 0.32f}).Palm(kUp).Open();
    // The right hand rises from y 1.05 to 1.3 to toss while the left keeps catching. The second
    // Left sets the foot and leaves the arm alone.
    const Stance hop = kStand.Spine(-5, 0, 6)
                           .Head(-18, 10)
                           .Right(tossing)
                           .Left(catching)
                           .Left(Foot(0.24f, 0.22f, 0.14f).Pitch(-25).Splay(40))
                           .Air(0.05f);
    return BothWays({{0, kStand.Hips(0.75f).Head(-14).Both(Foot(0.12f, 0).Splay(30)).Both(catching)}, {0.25f, hop}});
}

Timeline SunnySway() {
    const Stance sway = kStand.Hips(0.84f, 0, 0.04f)
                            .Spine(0, 0, -12)
                            .Head(0, 0, -10)
                            .Left(Foot(0.14f, -0.04f).Pitch(30))
                            .Both(HandAt({0.3f, 1.33f, 0.14f}).Palm(kAhead).Flex(12).Open());
    // Hands go from open at y 1.33 to fists at 1.24 as the hips drop from 0.84 to 0.78.
    return BothWays({{0, sway}, {0.25f, kStand.Hips(0.78f).Both(HandAt({0.22f, 1.24f, 0.18f}).Palm(kAhead).Fist())}});
}

Timeline Cheer() {
    // Both has to come before Left, or the guard would take the left hand off the hip again.
    const Stance down = kWideStand.Hips(0.75f).Spine(10).Both(kGuard).Left(kOnHip);
    // The punch peaks in the air at 0.35 and is still held at 0.55 with the feet back on the
    // ground.
    return Keys({{0, down},
                 {0.35f, down.Hips(0.848f).Spine(-8, -8, 8).Head(-14).Right(kRaised.Palm(kIn).Fist()).Air(0.04f)},
                 {0.55f, down.Hips(0.84f).Spine(-6, -8, 8).Head(-12).Right(kRaised.Palm(kIn).Fist())}});
}

Timeline Kabuki() {
    const Stance stamp = kHorseStance.Hips(0.8f, 0, 0.14f).Left(Foot(0.26f, 0.34f, 0.14f).Splay(40)).Both(kGuard);
    // The head is left out, because the keys below each add their own to this pose.
    const Stance glare = kHorseStance.Hips(0.62f, 0, -0.1f)
                             .Spine(4, 16)
                             .Left(Straight({0.7f, 0, 1}).Palm(kDown).Flex(75).Open())
                             .Right(Arm{{1, 0.2f, -0.3f}, {0.4f, 1, 0}}.Palm(kAhead).Open());
    // From 0.26 on only the head moves, rolling round through four poses. The last one is repeated
    // at 0.88, which freezes the glare for 0.24 of the cycle.
    return Keys({{0, kHorseStance.Both(kGuard)},
                 {0.16f, stamp},
                 {0.26f, glare.Head(14, 10)},
                 {0.4f, glare.Head(0, 20, -16)},
                 {0.54f, glare.Head(-14, -10)},
                 {0.64f, glare.Head(6, -28, 14)},
                 {0.88f, glare.Head(6, -28, 14)}});
}

}  // namespace

std::vector<Motion> DanceMotions() {
    // No entry names a Plays value, so they all take the default.
    return {
        {"dance", 3.4f, Disco()},
        {"motionkosihuri", 2.4f, Twist()},
        {"motionotagei", 2.2f, GlowSticks()},
        {"motionballet", 4.2f, Pirouette()},
        {"motioncastellano1", 3, HeelAndToe()},
        {"motionguitar", 0.46f, AirGuitar()},
        {"motionkaraoke", 4, Sing()},
        {"motionranranru", 0.9f, JugglerJig()},
        {"motionnikoni", 1.3f, SunnySway()},
        {"motionpunchup", 0.9f, Cheer()},
        {"motionkabuki", 3.6f, Kabuki()},
    };
}

}  // namespace art::motions
