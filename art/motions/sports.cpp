/*
 * Builds looping body motions out of a few key stances and returns them as one table of names,
 * lengths and timelines. A builder chains setters on a base stance; each setter returns a changed
 * copy and replaces the old value, so a variation restates the whole angle triple it touches. The
 * stances then go to Keys, Swing, BothWays, Hold or Steps, which blend them by phase. Planted
 * hands are solved from the hips, pelvis and spine, so those must be set first.
 */
#include "motions/repertoire.h"

namespace art::motions {
namespace {

Timeline FrontCrawl() {
    const Stance prone =
        kStand.Head(-40).Left(Foot(0.08f, 0.02f, 0.12f).Pitch(65)).Right(Foot(0.08f, 0.06f, -0.16f).Pitch(85));
    const Stance reach = prone.Right(Straight({0.35f, 1, 0.15f}).Palm(kAhead).Open())
                             .Left(Straight({0.3f, -1, 0}).Open())
                             .Pelvis(0, -14);
    // The feet trade places between `reach` at 0 and this mirrored `pull` at 0.25, stay so while
    // `reach` is mirrored at 0.5, and trade back by 0.75.
    const Stance pull = prone.Mirror()
                            .Right(Straight({0.3f, 0, 1}).Palm(kDown).Open())
                            .Left(Arm{{0.8f, 0.1f, -0.8f}, {0.7f, 0.6f, 0.1f}}.Open())
                            .Pelvis(0, -26);
    return [strokes = BothWays({{0, reach}, {0.25f, pull}})](float phase) { return strokes(phase).Tumble(80).Loose(); };
}

Timeline TreadWater() {
    const Stance out =
        kStand.Hips(0.83f).Spine(8).Head(-10).Both(Arm{{1, -0.25f, 0.1f}, {1, 0, 0.4f}}.Palm(kBack).Open());
    const Stance in = out.Hips(0.77f).Both(Arm{{0.5f, -0.35f, 0.8f}, {-0.4f, 0.15f, 1}}.Palm(kDown).Open());
    return Keys({{0, in.Left(Foot(0.1f, 0.14f, 0).Pitch(35))},
                 {0.25f, in.Both(Straight({0.1f, -0.05f, 1}).Palm(kOut).Open())},
                 {0.6f, out.Right(Foot(0.1f, 0.14f, 0).Pitch(35))}});
}

Timeline Handstand() {
    const Stance inverted =
        kStand.Head(-50).Both(Straight({0.3f, 1, 0.2f}).Palm(kAhead).Flex(80).Open()).Both(Foot(0.075f, 0).Pitch(55));
    const Stance wobble = inverted.Left(Foot(0.08f, 0.02f, 0.12f).Pitch(45)).Right(Foot(0.08f, 0.08f, -0.2f).Pitch(80));
    return Swing(wobble.Tumble(172, 0, 1), wobble.Mirror().Tumble(175, 0, -1));
}

Timeline Bridge() {
    // PlantBoth runs inside the lambda, so the arms are solved anew for either hip height and the
    // palms have the same place at both keys while the hips rise from 0.58 to 0.62.
    const auto arch = [](float hipsY) {
        return kStand.Hips(hipsY, 0.1f)
            .Pelvis(-82)
            .Spine(-52)
            .Head(-14)
            .Both(Foot(0.12f, 0.48f))
            .PlantBoth({0.24f, 0, -0.42f});
    };
    return Swing(arch(0.58f), arch(0.62f));
}

Timeline Balance() {
    // The standing left foot is at x 0.05 on its own side, which is -0.05 in the model, so the
    // hips move to -0.06 to be over it. The pelvis leans 24 degrees left, the spine takes back 12
    // and the head 8, which leaves the head 4 degrees from upright.
    const Stance steady = kStand.Hips(0.848f, 0, -0.06f)
                              .Pelvis(0, 0, 24)
                              .Spine(0, 0, -12)
                              .Head(0, 0, -8)
                              .Left(Foot(0.05f, 0))
                              .Right(Foot(0.72f, 0.72f, 0.14f).Pitch(-30).Splay(70))
                              .Left(Straight({1, 0.9f, 0}).Open())
                              .Right(Straight({1, 0.3f, 0.15f}).Open());
    return Swing(steady, steady.Spine(0, 0, -5).Left(Straight({1, 0.6f, 0}).Open()));
}

Timeline FrogStand() {
    const auto balanced = [](float tiltDeg) {
        return kStand.Hips(0.64f, -0.2f)
            .Pelvis(tiltDeg)
            .Spine(12)
            .Head(-62)
            .Both(Foot(0.1f, 0.33f, -0.36f).Pitch(120).KneeOut(38))
            .PlantBoth({0.19f, 0, 0.1f});
    };
    return Swing(balanced(108), balanced(114));
}

Timeline TreePose() {
    const Stance tree = kStand.Hips(0.848f, 0, -0.04f)
                            .Left(Foot(0.05f, 0))
                            .Right(Foot(0.04f, 0.3f, 0.03f).Pitch(55).Splay(70))
                            .Both(kPraying);
    return Swing(tree.Spine(0, 0, 3), tree.Spine(-3, 0, -3).Head(-5));
}

Timeline Levitate() {
    const Stance lotus = kCrossLegged.Both(HandAt({0.34f, 0.99f, 0.18f}).Palm(kUp).Curl(0.7f, 0.1f));
    return Swing(lotus.Air(0.55f).Tumble(0, -6, 2), lotus.Air(0.72f).Tumble(0, 6, -2));
}

Timeline TouchToes() {
    const Stance upright =
        kStand.Hips(0.12f, -0.3f).Both(Foot(0.1f, 0.46f).Pitch(-70)).Both(Straight({0.3f, 0.2f, 1}).Palm(kDown).Open());
    const Stance folded = upright.Pelvis(24).Spine(30).Head(-14).Both(Straight({0.1f, 0.7f, 1}).Palm(kDown).Open());
    // Spine replaces the 30 of the fold and doesn't add to it, so the back goes 30, 22, 34 for a
    // small bounce before the long stretch home to phase 1. The pelvis stays at 24 over these
    // three keys.
    return Keys({{0, upright}, {0.35f, folded}, {0.5f, folded.Spine(22)}, {0.65f, folded.Spine(34)}});
}

Timeline SkipRope() {
    // The y and z given below lead the forearm round a loop once per jump: up, ahead, down, back.
    // It points lowest, at y -0.7, on the key where the clearance is highest, at 0.19, which is
    // when a rope would pass under the feet.
    const auto turning = [](float y, float z) { return Arm{{0.4f, -1, -0.1f}, {1, y, z}}.Palm(kUp).Fist(); };
    const Stance toes = kStand.Both(Foot(0.07f, 0).Pitch(20));
    return Keys({{0, toes.Hips(0.78f).Both(turning(0.3f, 0.5f))},
                 {0.25f, toes.Air(0.07f).Both(turning(-0.2f, 0.9f))},
                 {0.5f, toes.Hips(0.8f).Air(0.19f).Both(turning(-0.7f, 0.4f))},
                 {0.75f, toes.Air(0.07f).Both(turning(-0.2f, 0))}});
}

Timeline KeepUps() {
    const Stance watching = kStand.Hips(0.82f).Spine(6).Head(18).Both(Arm{{0.8f, -1, 0}, {0.9f, -0.4f, 0.5f}});
    return BothWays(
        {{0, watching},
         {0.25f, watching.Hips(0.845f, 0, -0.04f).Spine(0, 12).Head(6).Right(Foot(0.06f, 0.32f, 0.42f).Pitch(-15))}});
}

Timeline RocketJump() {
    const Stance coiled = kSquat.Hips(0.5f, -0.1f).Both(Foot(0.1f, 0)).Both(Straight({0.3f, -0.6f, -1}).Open());
    const Stance rising = kStand.Hips(0.93f)
                              .Head(-20)
                              .Both(Arm{{0.7f, 1, 0.1f}, {0, 1, 0.1f}}.Palm(kIn).Open())
                              .Both(Foot(0.07f, 0).Pitch(60));
    const Stance burst = rising.Both(Straight({1, 0.6f, 0}).Palm(kAhead).Open()).Both(Foot(0.36f, 0.08f, 0).Pitch(40));
    return Keys({{0, kStand},
                 {0.22f, coiled},
                 {0.38f, rising.Air(0.36f)},
                 {0.52f, burst.Air(0.56f)},
                 {0.68f, kStand.Both(kSpread).Air(0.08f)},
                 {0.78f, coiled.Hips(0.66f).Both(kSpread)}});
}

/// One whole turn at an even pace.
Timeline Spin(const Timeline& figure) {
    // The turn is computed from the phase instead of keyed, so the figure's own keys can close on
    // themselves while the angle runs on: -90 at a quarter, -360 at the end, which looks the same
    // as 0. It overwrites any tumble the figure had.
    return [=](float phase) { return figure(phase).Tumble(0, -360 * phase); };
}

Timeline Ride() {
    const Stance saddle = kHorseStance.Pelvis(10).Head(-8).Both(HandAt({0.07f, 1.1f, 0.3f}).Palm(kIn).Fist());
    // HandAt reckons with an upright figure and the arm rides on the trunk, so lifting the hands
    // from 1.1 to 1.2 comes on top of the hips' own rise of 0.1.
    return Swing(saddle.Hips(0.62f),
                 saddle.Hips(0.72f, 0.04f).Spine(-6).Both(HandAt({0.07f, 1.2f, 0.36f}).Palm(kIn).Fist()));
}

Timeline Karate() {
    const Stance punch =
        kHorseStance.Spine(0, -14).Head(0, 14).Right(Straight({0.12f, -0.05f, 1}).Palm(kDown).Fist()).Left(kChambered);
    // The blow is held from 0 to 0.3, and the change of sides takes the 0.2 up to the mirrored key
    // at 0.5, about a quarter of a second at a length of 1.3.
    return BothWays({{0, punch}, {0.3f, punch.Hips(0.65f)}});
}

Timeline ForwardRoll() {
    const Stance ready = kSquat.Both(Foot(0.09f, 0.02f)).Both(Straight({0.25f, 0.1f, 1}).Palm(kDown).Open());
    const Stance ball = ready.Pelvis(28).Spine(56).Head(36).Both(HandAt({0.2f, 1.2f, 0.28f}).Fist());
    // The key at phase 1 keeps the timeline from closing on the first one, which would unwind the
    // tumble from 360 back to 0. The roll still loops, as 360 and 0 are the same attitude.
    return Keys({{0, ready},
                 {0.18f, ball.Tumble(25)},
                 {0.45f, ball.Tumble(170)},
                 {0.72f, ball.Tumble(325)},
                 {0.88f, ready.Tumble(360)},
                 {1, ready.Tumble(360)}});
}

Timeline Landing() {
    const Stance down = kStand.Hips(0.4f, -0.1f)
                            .Pelvis(46)
                            .Spine(20)
                            .Left(Foot(0.2f, 0.14f).Splay(20))
                            .Right(Foot(0.13f, -0.4f).Pitch(70))
                            .PlantRight({0.14f, 0, 0.3f})
                            .Left(Straight({1, 0, -0.6f}).Open());
    const Stance falling = kStand.Both(kRaised).Left(Foot(0.1f, 0.2f, 0.1f)).Air(0.45f);
    return Keys({{0, kStand.Hips(0.66f).Spine(14)},
                 {0.1f, falling},
                 {0.2f, down.Head(4)},
                 {0.36f, down.Head(0)},
                 {0.5f, down.Head(-52)},
                 {0.86f, down.Head(-55)}});
}

Timeline Dodge() {
    const Stance aside = kWideStand.Hips(0.74f, 0, 0.1f)
                             .Pelvis(-8, 0, -14)
                             .Spine(-10, -20, -26)
                             .Head(0, -10, 16)
                             .Right(Straight({1, 0.1f, -0.2f}).Open())
                             .Left(kGuard);
    const Stance ducking = kWideStand.Hips(0.56f, -0.08f).Pelvis(26).Spine(18).Head(-32).Both(kGuard);
    return BothWays({{0, aside}, {0.18f, aside.Spine(-12, -24, -30)}, {0.34f, ducking}});
}

Timeline FinishLine() {
    const Stance breasting =
        kStand.Pelvis(8).Spine(-16).Head(-12).Both(Straight({1, 0.25f, -0.6f}).Palm(kAhead).Open());
    // A ground share of 0.4 is below a half, so the legs run. Only the spine's 6 degrees of twist
    // differ between this trunk and its mirror image, so that is what sways.
    return Steps({0.26f, 0.26f, 0.4f, 0.82f}, breasting.Spine(-16, 6));
}

Timeline Flex() {
    const Stance high =
        kWideStand.Spine(-8, 12).Head(0, 35).Both(Arm{{1, 0.1f, 0}, {-0.15f, 1, 0.15f}}.Palm(kIn).Flex(-35).Fist());
    const Stance low =
        kWideStand.Hips(0.76f).Spine(20).Head(-20).Both(HandAt({0.1f, 0.98f, 0.24f}, {1, 0.2f, 0.2f}).Palm(kUp).Fist());
    return BothWays({{0, high}, {0.17f, high.Hips(0.8f)}, {0.28f, low}, {0.4f, low.Hips(0.74f)}});
}

}  // namespace

std::vector<Motion> SportMotions() {
    const Stance pyramid = kStand.Hips(0.4f, -0.22f)
                               .Pelvis(90)
                               .Head(-50)
                               .Both(Foot(0.12f, -0.36f).Pitch(155))
                               .PlantBoth({0.16f, 0, 0.26f});
    const Stance heron = kStand.Pelvis(20).Head(-22).Left(Foot(0.02f, 0)).Right(Foot(0.08f, 0.3f, -0.3f).Pitch(90));
    const Arm wingUp = Straight({1, 0.6f, 0}).Flex(-35).Open(), wingDown = Straight({1, -0.6f, 0}).Flex(35).Open();
    const Stance whirlwind = kStand.Pelvis(-12)
                                 .Right(Foot(0.1f, 0.62f, 0.74f).Pitch(-20))
                                 .Left(Foot(0.08f, 0.2f, -0.12f).Pitch(50))
                                 .Both(kSpread.Fist())
                                 .Air(0.25f)
                                 .Wind(30);
    // The entries leave `plays` at its default, so they loop, and a timeline must end in the
    // attitude it starts from. Names are string views and need text that outlives the table, as
    // literals do. The 3 passed to Swing beats the wings three times in one turn.
    return {
        {"swim", 1.5f, FrontCrawl()},
        {"standSwim", 1.6f, TreadWater()},
        {"handstand", 2.4f, Handstand()},
        {"bridge", 2.6f, Bridge()},
        {"ybalance", 2.2f, Balance()},
        {"landing", 3.4f, Landing()},
        {"karate", 1.3f, Karate()},
        {"motionkaerutouritu", 2, FrogStand()},
        {"motionyoga", 4, TreePose()},
        {"motionyogafly", 3.2f, Levitate()},
        {"motionzyuunan", 2.8f, TouchToes()},
        {"motionnawatobi", 0.55f, SkipRope()},
        {"motionsoccer", 1.2f, KeepUps()},
        {"motionsyouryuu", 1.7f, RocketJump()},
        {"motionspiningbird", 1.4f, Spin(Swing(heron.Both(wingUp), heron.Hips(0.8f).Both(wingDown), 3))},
        {"motionsenpuukyaku", 0.6f, Spin(Hold(whirlwind))},
        {"motionzyouba", 0.5f, Ride()},
        {"motionmatrix", 3.2f, Dodge()},
        {"motionmacho", 4.4f, Flex()},
        {"motiongrico", 0.9f, FinishLine()},
        {"motionforwardroll", 1.5f, ForwardRoll()},
        {"motion_kumitaisou_piramid", 2, Swing(pyramid, pyramid.Head(-56, 0, 4))},
    };
}

}  // namespace art::motions
