/*
 * Builds the stances and timelines of the struck poses and lists them as motions in PoseMotions.
 * Most poses are a single stance, which the table passes to Hold, or to Strike or Swing with a
 * second one. Those with more movement build their own timeline from stances keyed by phase, a
 * fraction of the clip. Stances are derived by chaining changes onto shared ones such as kStand,
 * which are constants and stay as they are.
 */
#include "motions/repertoire.h"

// Poses that are struck and held.
namespace art::motions {
namespace {

// The crouch from which "motionkira" opens into Twinkling.
const Stance kGathering = kStand.Hips(0.76f).Spine(14).Head(10).Both(kGuard);

// The table gives this two spines that lean and twist to opposite sides, and swings between them.
Stance Looming() {
    return kWideStand.Hips(0.76f).Pelvis(10).Spine(16).Head(-18).Both(
        Arm{{1, 0.45f, 0.1f}, {0.3f, 0.5f, 1}}.Palm(kDown).Flex(-20).Claw());
}

Timeline Tantrum() {
    const Stance stamp =
        kWideStand.Hips(0.78f).Spine(12, 0, 4).Head(-14, 10).Both(Straight({0.5f, -1, -0.3f}).Flex(40).Fist());
    // Derived from `stamp`, so whatever is not set again, such as the left foot, stays put between
    // the two keys.
    const Stance knee = stamp.Hips(0.84f, 0, -0.08f)
                            .Spine(-4, 0, 8)
                            .Head(-18)
                            .Right(Foot(0.22f, 0.26f, 0.08f).Splay(25))
                            .Both(Arm{{1, 0.3f, 0.2f}, {0.4f, 1, 0.2f}}.Fist());
    // The last key is at 0.32. Like the other BothWays lists here, this one ends before half of
    // the clip.
    return BothWays({{0, stamp}, {0.32f, knee}});
}

Stance AllClear() {
    return kWideStand.Spine(-4, -14)
        .Head(0, 12, -8)
        .Left(kOnHip)
        .Right(Arm{{1, -0.3f, 0.6f}, {0.5f, 1, 0.5f}}.Palm(kAhead).Curl(0.8f, 0))
        .Right(Foot(0.2f, 0.22f).Pitch(-35));
}

Stance Startled() {
    return kStand.Hips(0.83f, 0, -0.05f)
        .Pelvis(-6, 0, 12)
        .Spine(-8, 0, 8)
        .Head(0, 24, -8)
        .Right(Foot(0.3f, 0.26f, 0.26f).Pitch(-35).Splay(35))
        .Right(Arm{{1, -0.1f, 0.3f}, {0.6f, 1, 0.3f}}.Palm(kAhead).Open())
        .Left(Arm{{0.1f, -0.4f, 1}, {-0.8f, 0.8f, 0.5f}}.Palm(kAhead).Open());
}

Stance PointingAtTheSky() {
    return kWideStand.Hips(0.8f)
        .Spine(-10, 10)
        .Head(-24, 14)
        .Right(Straight({0.5f, 1, 0.6f}).Point())
        .Left(HandAt({0.1f, 1.5f, 0.24f}, kOut).Palm(kDown).Open());
}

// Both upper arms are level, so PoseArm adds no shrug; one forearm points up and the other down.
Stance Cactus() {
    return kStand.Both(Foot(0.065f, 0))
        .Right(Arm{{1, 0, 0}, {0, 1, 0.02f}}.Palm(kAhead).Open())
        .Left(Arm{{1, 0, 0}, {0, -1, 0.02f}}.Palm(kBack).Open());
}

// Arms are written as for the right side, so a negative x takes a hand across the middle of the
// body. The left hand is 0.06 lower than the right, which keeps the folded forearms from meeting
// at one height.
Stance ArmsFolded() {
    return kStand.Both(Foot(0.07f, 0).Splay(20))
        .Spine(-5)
        .Head(8)
        .Right(HandAt({-0.07f, 1.13f, 0.17f}, {1, -0.7f, 0.6f}).Palm(kBack))
        .Left(HandAt({-0.07f, 1.07f, 0.16f}, {1, -0.7f, 0.6f}).Palm(kBack));
}

Stance Pondering() {
    return kStand.Hips(0.84f, 0, 0.04f)
        .Pelvis(0, 0, 5)
        .Spine(4, 14, -10)
        .Head(10, -10, -12)
        .Left(Foot(-0.02f, 0.14f).Pitch(35))
        .Right(HandAt({0.06f, 1.25f, 0.2f}).Palm(kBack).Curl(0.2f, 1))
        .Left(HandAt({-0.06f, 1.04f, 0.16f}, {1, -0.5f, 0.4f}).Palm(kUp));
}

// `wag` rolls the head and tips the pointing forearm together. The table swings it from -0.3 to
// 0.45: the head goes from -3.6 to 5.4 degrees, and the forearm's x from -0.1 to 0.65.
Stance Scolding(float wag) {
    return kWideStand.Hips(0.848f, -0.06f)
        .Pelvis(14)
        .Spine(8, -10)
        .Head(-16, 8, wag * 12)
        .Left(kOnHip)
        .Right(Arm{{0.7f, -0.5f, 1}, {wag + 0.2f, 1, 0.45f}}.Palm(kAhead).Point());
}

// Pelvis and spine turn 30 and 16 degrees one way and the head 42 back, so the face stays within
// about 4 degrees of straight ahead.
Stance Accusing() {
    return kStand.Hips(0.76f, 0.06f)
        .Pelvis(4, -30)
        .Spine(4, -16)
        .Head(0, 42)
        .Right(Foot(0.1f, 0.3f))
        .Left(Foot(0.14f, -0.26f).Splay(40))
        .Right(Straight({1, 0.12f, 1}).Palm(kDown).Point())
        .Left(kOnHip);
}

// The hips move aside while the pelvis tilts 20 degrees, and the head tilts 16 back, so it stays
// nearly upright on a slanting body.
Stance Slanting() {
    return kStand.Hips(0.82f, 0, 0.24f)
        .Pelvis(0, 0, -20)
        .Head(0, 0, 16)
        .Left(Foot(0.08f, 0))
        .Right(Foot(0.06f, 0))
        .Both(Straight({0.22f, -1, 0}).Open());
}

/// Scoops an armful of air from either side, and hugs it.
Timeline GatherSunshine() {
    const Stance wide = kWideStand.Hips(0.72f, 0, 0.1f)
                            .Spine(16, 34, -10)
                            .Head(0, 20)
                            .Both(Arm{{1, -0.3f, 0.4f}, {0.7f, 0, 1}}.Palm(kIn).Open());
    const Stance armful =
        kWideStand.Spine(-10).Head(-14).Both(HandAt({0.14f, 1.2f, 0.36f}, kOut).Palm(kBack).Flex(-25).Open());
    // The third key only bends the spine back a little further, so the hug goes on moving after it
    // closes.
    return BothWays({{0, wide}, {0.22f, armful}, {0.34f, armful.Spine(-13)}});
}

/// Winds both arms like a windmill, and lets fly with one palm.
Timeline Windmill() {
    // The left arm gets the right one's direction with y and z reversed, so the two stay half a
    // turn apart: {0.5, -1, 0} on the right puts {0.5, 1, 0} on the left. x is kept, as it points
    // outwards for either arm.
    const auto sails = [](Vec3 right) {
        return kHorseStance.Right(Straight(right).Fist()).Left(Straight(right * Vec3(1, -1, -1)).Fist());
    };
    // The head's 46 degrees nearly undo the 24 and 26 of pelvis and spine, so the face follows the
    // palm and not the chest.
    const Stance thrust = kHorseStance.Pelvis(6, -24)
                              .Spine(4, -26)
                              .Head(0, 46)
                              .Right(Straight({1, 0.1f, 0.9f}).Palm(kDown).Flex(70).Open())
                              .Left(Straight({1, 0.4f, -0.6f}).Open())
                              .Wind(35);
    // The first four keys take the right arm down, back, up and ahead, once around. Both arms are
    // then drawn in at 0.46, so the palm has a distance to cover by 0.56, and the thrust is held
    // to 0.88 while the hips sink from 0.66 to 0.64.
    return Keys({{0, sails({0.5f, -1, 0})},
                 {0.12f, sails({0.7f, 0, -1})},
                 {0.24f, sails({0.6f, 1, 0})},
                 {0.36f, sails({0.7f, 0, 1})},
                 {0.46f, kHorseStance.Spine(8, 24).Both(kChambered)},
                 {0.56f, thrust},
                 {0.88f, thrust.Hips(0.64f)}});
}

Stance Saluting() {
    return kStand.Both(Foot(0.065f, 0).Splay(22))
        .Spine(-6)
        .Head(-6)
        .Right(HandAt({0.25f, 1.48f, 0.15f}, {1, -0.2f, 0}).Palm(kDown).Flex(-20).Open())
        .Left(Straight({0.24f, -1, 0}).Open());
}

// Pelvis and spine turn 30 degrees each and the head 56 back, which leaves the face about 4
// degrees off the front with the chest side-on.
Stance DrawingABow() {
    return kWideStand.Pelvis(0, 30)
        .Spine(-4, 30, -8)
        .Head(-8, -56)
        .Left(Straight({1, 0.25f, 0.5f}).Palm(kAhead).Fist())
        .Right(HandAt({0.08f, 1.3f, 0.2f}, {1, 0.2f, -0.3f}).Palm(kBack).Claw());
}

// Right() is called twice, with a foot and with an arm. The argument's type picks the limb, so
// neither call undoes the other.
Stance Lookout() {
    return kStand.Hips(0.848f, -0.05f)
        .Pelvis(16)
        .Spine(4, 20)
        .Head(-16, 20)
        .Right(Foot(0.09f, 0.2f, -0.4f).Pitch(80))
        .Right(HandAt({0.15f, 1.53f, 0.27f}, kOut).Palm(kDown).Flex(-40).Open())
        .Left(Straight({0.7f, -0.6f, -0.6f}).Open());
}

Stance Twinkling() {
    return kStand.Both(Foot(0.3f, 0).Splay(20))
        .Spine(-4, 0, 8)
        .Head(-6, 0, 10)
        .Right(Straight({0.9f, 1, 0.1f}).Palm(kAhead).Open())
        .Left(Straight({1, 0.1f, 0.1f}).Palm(kAhead).Open());
}

Stance Presenting() {
    return kStand.Hips(0.82f, 0, -0.04f)
        .Spine(0, 16, 6)
        .Head(0, -12, -8)
        .Right(Foot(0.26f, 0.12f).Pitch(-30).Splay(30))
        .Right(Straight({1, -0.2f, 0.4f}).Palm(kUp).Open())
        .Left(HandAt({-0.08f, 1.1f, 0.26f}).Palm(kUp).Open());
}

Timeline KittenPaws() {
    // Makes a paw at height `y`. The right one dips from 1.36 to 1.28 and comes back, while the
    // left rests at 1.2.
    const auto paw = [](float y) { return HandAt({0.15f, y, 0.24f}).Palm(kAhead).Flex(-65).Fist(); };
    const Stance one = kStand.Spine(3, 0, 5).Head(0, 0, 12).Right(paw(1.36f)).Left(paw(1.2f));
    return BothWays({{0, one}, {0.15f, one.Right(paw(1.28f)).Hips(0.83f)}, {0.3f, one}});
}

Timeline PowerUp() {
    const Stance straining =
        kHorseStance.Spine(14).Head(-6).Both(Arm{{0.7f, -1, -0.3f}, {0.5f, -0.3f, 1}}.Palm(kUp).Fist());
    // Sinks slowly until 0.5, then bursts upright within 0.12 of the clip and stays nearly there
    // until 0.85.
    const Timeline surge = Keys({{0, straining},
                                 {0.5f, straining.Hips(0.6f).Spine(24)},
                                 {0.62f, straining.Hips(0.74f).Spine(-16).Head(-20)},
                                 {0.85f, straining.Hips(0.73f).Spine(-14).Head(-18)}});
    // The tremor is added to the blended stance and not to the keys, so it runs through the whole
    // clip. `surge` is captured by value because the returned function outlives this one.
    return [surge](float phase) {
        Stance stance = surge(phase).Wind(30 + 12 * Wave(phase * 9));
        // At twice the rate of the wind's flutter, the hips shake sideways by a few millimetres.
        stance.hips.x += 0.007f * Wave(phase * 18);
        return stance;
    };
}

}  // namespace

std::vector<Motion> PoseMotions() {
    // Each entry is a name, a length in seconds and a timeline. Keys are fractions, so changing a
    // length changes the speed of the whole motion. "motionspeciumu" starts from its own final
    // stance with the right hand elsewhere, so only that arm moves.
    return {
        {"jojo", 2.4f, Swing(Looming().Spine(16, 8, 5), Looming().Spine(12, -8, -5))},
        {"uryyy", 0.9f, Tantrum()},
        {"genbaneko", 2.6f, Strike(kWideStand.Left(kOnHip).Right(kGuard), AllClear())},
        {"shaee", 2.4f, Strike(kStand, Startled())},
        {"kancyo", 2.4f, Strike(kWideStand, PointingAtTheSky())},
        {"motionsaboten", 3.2f,
         BothWays({{0, Cactus()}, {0.36f, Cactus().Head(0, 0, 6)}, {0.43f, kStand.Both(kSpread)}})},
        {"motionnioudachi", 3, Hold(kStand.Both(Foot(0.27f, 0).Splay(20)).Spine(-9).Head(-4).Both(kOnHip).Wind(14))},
        {"motionvegadachi", 3.4f, Hold(ArmsFolded())},
        {"motionporunarehu", 3.6f, Hold(Pondering())},
        {"motionsailormoon", 0.6f, Swing(Scolding(-0.3f), Scolding(0.45f))},
        {"motionjojofinger", 2.8f, Strike(kStand.Left(kOnHip).Right(kGuard.Point()).Spine(0, 16), Accusing())},
        {"motionnaname", 3, Hold(Slanting())},
        {"motiongenkidama", 4, GatherSunshine()},
        {"motionkaiou", 2.4f, PowerUp()},
        {"motionkamehameha", 2.8f, Windmill()},
        {"motionain", 2.6f, Strike(kStand, Saluting())},
        {"motionzimbleto", 3, Strike(kStand.Both(kOnHip), Lookout())},
        {"motionidlepose1", 3, Strike(kStand.Both(kPraying), Presenting())},
        {"motionspeciumu", 3, Strike(DrawingABow().Right(HandAt({-0.12f, 1.28f, 0.28f}).Claw()), DrawingABow())},
        {"motionkira", 2.2f, Strike(kGathering, Twinkling())},
        {"motionburiko", 2, KittenPaws()},
    };
}

}  // namespace art::motions
