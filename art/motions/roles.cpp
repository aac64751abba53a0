/*
 * Builds the motions for standing, walking, fighting, falling, sitting and greeting, and lists
 * them in RoleMotions and ExtraRoleMotions. Small builders such as Attack, Kick, Flinch and Jump
 * fix the timing, and callers pass in the stances that make one clip differ from another. Attacks
 * begin and end in kFighting and flinches in kStand. The tables give each timeline its name and
 * its length in seconds, and mark the clips that play once.
 */
#include "motions/repertoire.h"

namespace art::motions {
namespace {

// The left foot leads and the right is behind. The turns of pelvis, spine and head, 22, -6 and
// -15, add up to about 1 degree, so the face looks ahead over a turned body. A change here shifts
// the start and end of every attack.
const Stance kFighting = kStand.Hips(0.79f)
                             .Pelvis(4, 22)
                             .Spine(5, -6)
                             .Head(-5, -15)
                             .Left(Foot(0.11f, 0.17f))
                             .Right(Foot(0.15f, -0.17f).Splay(35))
                             .Both(kGuard);

/// Breathes, shifts its weight and looks about.
Timeline Idle(const Stance& atEase, float swayM) {
    // The weight is on one leg: the hips move aside by `swayM`, and pelvis and spine tilt opposite
    // ways to keep the chest over them.
    const Stance onRight = atEase.Hips(0.846f, 0, swayM).Pelvis(0, 3, 2.5f).Spine(-1, 2, -4);
    // The keys are unevenly spaced so that the looks to either side differ in length. Head() comes
    // after Mirror(), so its angles are not mirrored and carry their own signs.
    const Timeline weight = Keys({{0, atEase.Head(0, 0, 2)},
                                  {0.14f, onRight.Head(-2, 4, -4)},
                                  {0.27f, onRight.Head(-4, 26, -6)},
                                  {0.4f, onRight.Head(-2, 22, -3)},
                                  {0.54f, atEase.Head(3)},
                                  {0.68f, onRight.Mirror().Head(-3, -20, 7)},
                                  {0.84f, onRight.Mirror().Head(-5, -16, 5)}});
    return [weight](float phase) {
        Stance stance = weight(phase);
        // Breathing is added after the blend, so it runs on evenly whatever the keys do. The
        // forearms follow the chest with a delay of 0.15 of the wave.
        stance.spineDeg.x += 1.6f * Wave(phase * 3);
        for (Arm* arm : {&stance.leftArm, &stance.rightArm}) arm->fore.z += 0.05f * Wave(phase * 3 - 0.15f);
        return stance;
    };
}

Timeline Ready(const Stance& stance, float bounceM) {
    // The dip is taken from the stance's own height: 0.79 with a bounce of 0.03 goes down to 0.76.
    // The sideways turns of spine and head repeat those of kFighting, from which the callers'
    // stances are derived, so only the forward bend changes.
    return Swing(stance, stance.Hips(stance.hips.y - bounceM).Spine(9, -6).Head(-8, -15));
}

Timeline Attack(const Stance& windUp, const Stance& hit, const Stance& recover) {
    // `hit` is keyed twice, which holds the blow from 0.38 to 0.54. In a clip of 0.58 s that is
    // from about 0.22 to 0.31 s.
    return Keys({{0, kFighting}, {0.2f, windUp}, {0.38f, hit}, {0.54f, hit}, {0.76f, recover}, {1, kFighting}});
}

Timeline Jab() {
    // The pelvis turns on from 22 to 34 degrees and the spine from -6 to 18, which throws the left
    // shoulder forward; the head turns back 45 to keep the face on the target.
    const Stance hit = kFighting.Hips(0.77f, 0.08f)
                           .Pelvis(8, 34)
                           .Spine(8, 18)
                           .Head(-10, -45)
                           .Left(Straight({0.9f, 0.2f, 1}).Palm(kDown).Fist());
    // The spine first turns 24 degrees the other way, giving the blow its swing.
    return Attack(kFighting.Hips(0.78f, -0.04f).Spine(0, -24).Head(0, 2), hit, kFighting.Spine(6, 4));
}

Timeline Cross() {
    // Turns against the guard, pelvis from 22 to -18, to bring the rear shoulder through. The left
    // fist is drawn in meanwhile, and the rear foot pivots by its pitch.
    const Stance hit = kFighting.Hips(0.75f, 0.1f)
                           .Pelvis(10, -18)
                           .Spine(10, -26)
                           .Head(-14, 38)
                           .Right(Straight({0.85f, 0.3f, 1}).Palm(kDown).Fist())
                           .Left(kChambered)
                           .Right(Foot(0.15f, -0.17f).Pitch(35));
    return Attack(kFighting.Hips(0.77f, -0.06f).Spine(0, 22).Head(0, -40).Right(kChambered), hit,
                  kFighting.Spine(8, -14));
}

/// The right knee is drawn up before and after `hit`.
Timeline Kick(const Stance& hit) {
    // The knee already has a third of the kick's turn: for RoundKick, -62 gives about -21 degrees.
    // The body therefore starts to turn before the leg goes out.
    const Stance knee =
        kFighting.Hips(0.82f, 0.1f).Pelvis(-6, hit.pelvisDeg.y / 3).Head(4).Right(Foot(0.1f, 0.36f, 0.22f).Pitch(45));
    // The hips are set here for all kicks, so a height or advance given in `hit` has no effect.
    return Attack(knee, hit.Hips(0.83f, 0.15f), knee);
}

Timeline FrontKick() {
    return Kick(kFighting.Pelvis(-20, -8).Spine(10).Head(12).Right(Foot(0.07f, 0.7f, 0.9f).Pitch(-60)));
}

Timeline RoundKick() {
    // The pelvis turns 62 degrees and rolls 26 to lay the leg over sideways, while the head turns
    // 42 back towards the front.
    return Kick(kFighting.Pelvis(-12, -62, 26)
                    .Spine(0, 16)
                    .Head(0, 42, -16)
                    .Right(Foot(-0.06f, 0.72f, 0.92f).Pitch(10))
                    .Right(Straight({0.8f, -0.6f, -0.5f}).Fist()));
}

Timeline PushKick() {
    return Kick(kFighting.Pelvis(-26, -20)
                    .Spine(14, 22)
                    .Head(12)
                    .Right(Foot(0.04f, 0.62f, 0.92f).Pitch(-85))
                    .Both(Arm{{1, -0.5f, -0.3f}, {0.6f, -0.2f, 1}}.Fist()));
}

Timeline SpinKick() {
    const Stance coiled = kFighting.Hips(0.7f).Spine(12, 26);
    const Stance hit = kStand.Pelvis(-18)
                           .Spine(8)
                           .Right(Foot(0.1f, 0.68f, 0.74f).Pitch(-30))
                           .Left(Foot(0.08f, 0.14f, -0.1f).Pitch(40))
                           .Both(kSpread);
    // The turn goes on to -360 and stays there to the end. That faces the same way as 0, but a
    // last key without it would make the blend unwind the whole spin.
    return Keys({{0, kFighting},
                 {0.14f, coiled},
                 {0.42f, hit.Tumble(0, -250).Air(0.2f)},
                 {0.6f, hit.Tumble(0, -360).Air(0.12f)},
                 {0.82f, coiled.Tumble(0, -360)},
                 {1, kFighting.Tumble(0, -360)}});
}

Timeline Flinch(const Stance& struck) {
    // The blow lands early, at 0.18, or about 0.11 s into a clip of 0.6 s. The figure then hunches
    // behind its guard and takes the rest of the clip to stand up again.
    return Keys({{0, kStand},
                 {0.18f, struck},
                 {0.5f, kStand.Hips(0.78f, -0.04f).Spine(16).Head(12).Both(kGuard)},
                 {1, kStand}});
}

// Thrown back with one foot off its place. It serves as the blow in two flinches and as the first
// moment of FallBack.
const Stance kReeling = kStand.Hips(0.8f, -0.1f)
                            .Pelvis(-10)
                            .Spine(-18)
                            .Head(-20)
                            .Both(Arm{{0.8f, -0.3f, 0.6f}, {0.4f, 0.6f, 1}}.Open())
                            .Right(Foot(0.1f, 0.08f, 0.14f).Pitch(-20));

// `sprawled` is written as if standing: the tumble is applied after the limbs are placed and lays
// the whole figure on its back.
Timeline FallBack(const Stance& sprawled) {
    const Stance tipping = kReeling.Hips(0.7f, -0.15f).Both(Foot(0.1f, 0.05f, 0.2f).Pitch(-20));
    const Stance bounced = sprawled.Both(Foot(0.14f, 0.14f, 0.42f)).Spine(14).Head(16);

    // The feet fly out ahead, which keeps the head from landing below the camera's view.
    constexpr float kSlip = 0.6f;
    // Overshoots to -97 degrees with a small hop, then settles at -86. The last two keys are
    // equal, so the body lies still from 0.84 on.
    return Keys({{0, kStand},
                 {0.16f, kReeling},
                 {0.36f, tipping.Tumble(-45).Air(0.08f).Shift(kSlip / 2)},
                 {0.54f, bounced.Tumble(-90).Shift(kSlip * 0.85f)},
                 {0.66f, bounced.Tumble(-97).Air(0.04f).Shift(kSlip)},
                 {0.84f, sprawled.Tumble(-86).Shift(kSlip)},
                 {1, sprawled.Tumble(-86).Shift(kSlip)}});
}

Timeline FallForward() {
    const Stance dizzy = kStand.Hips(0.78f).Spine(-8, 0, 10).Head(-14, 0, 14);
    // Also written as if standing. Arms reaching up end beyond the head once the body is tipped by
    // 88 degrees, and the head's turn of 60 lays the face to one side.
    const Stance flat =
        kStand.Both(Straight({0.9f, 1, 0.2f}).Palm(kAhead)).Head(-20, 60).Both(Foot(0.14f, 0).Pitch(70));
    // Sways to one side and the other before tipping. The arms are flung wide at 40 degrees of the
    // fall and reach ahead only once the body is down.
    return Keys({{0, kStand},
                 {0.14f, dizzy},
                 {0.3f, dizzy.Mirror()},
                 {0.48f, flat.Both(kSpread).Tumble(40)},
                 {0.64f, flat.Tumble(88)},
                 {0.76f, flat.Both(Foot(0.12f, 0.3f, -0.3f).Pitch(130)).Tumble(88)},
                 {1, flat.Tumble(87)}});
}

Timeline Jump(const Stance& flying) {
    const Stance crouch = kStand.Hips(0.7f, -0.04f).Pelvis(16).Spine(8).Head(-16).Both(Straight({0.35f, -1, -0.6f}));
    const Stance falling = kStand.Both(Arm{{1, -0.2f, 0}, {1, 0.3f, 0.3f}}.Open())
                               .Left(Foot(0.09f, 0.03f, 0.06f).Pitch(20))
                               .Right(Foot(0.09f, 0.12f, -0.08f).Pitch(40));
    // The last key is `falling` and not a stand, so the clip ends in the air. `flying` is held
    // from 0.25 to 0.55.
    return Keys({{0, crouch.Loose()}, {0.25f, flying.Loose()}, {0.55f, flying.Loose()}, {1, falling.Loose()}});
}

Timeline Greeting(const Stance& body, const Arm& oneWay, const Arm& otherWay) {
    const Stance one = body.Right(oneWay), other = body.Right(otherWay);
    // The arm changes sides every 0.12, about 0.24 s in a clip of 2 s. `body` fills in all but the
    // right arm, so the rest keeps still during the wave.
    return Keys({{0, kStand}, {0.18f, one}, {0.3f, other}, {0.42f, one}, {0.54f, other}, {0.66f, one}, {0.78f, other}});
}

Timeline Nod() {
    const Stance hail =
        kStand.Spine(-3, -8).Head(-4, 6).Right(HandAt({0.27f, 1.42f, 0.14f}).Palm(kAhead).Open()).Left(kOnHip);
    // The nod is the single key at 0.42, where spine and head bend together. The two equal keys
    // after it hold the greeting.
    return Keys({{0, kStand}, {0.22f, hail}, {0.42f, hail.Spine(8, -8).Head(14, 6)}, {0.6f, hail}, {0.76f, hail}});
}

/// Both friends stand on one spot facing each other, so each steps back from it.
Timeline OpenArms() {
    const Stance welcome = kStand.Spine(-5)
                               .Head(-4, 0, 8)
                               .Both(Arm{{1, -0.35f, 0.4f}, {0.8f, 0.15f, 0.9f}}.Palm(kAhead).Open())
                               .Shift(-0.42f);
    // Derived from `welcome`, so it keeps the step back. Without it the figure would slide between
    // the keys.
    const Stance pat = welcome.Spine(4).Head(0, 0, -8).Both(Arm{{0.5f, -0.3f, 1}, {0.1f, 0.1f, 1}}.Palm(kIn).Open());
    return Keys({{0, welcome},
                 {0.2f, welcome.Head(-4, 0, -8)},
                 {0.42f, pat},
                 {0.56f, pat.Spine(4, 0, 5).Head(0, 0, 8)},
                 {0.72f, pat.Spine(4, 0, -5)}});
}

Timeline BlowWithBothHands() {
    const Stance lips = kStand.Spine(6).Head(4).Both(HandAt({0.06f, 1.26f, 0.22f}).Palm(kBack).Open()).Shift(-0.5f);
    // The second stance comes from `lips` and so stays on the same spot while the hands open
    // outwards.
    return Strike(lips,
                  lips.Spine(-5).Head(-6, 0, 6).Both(Arm{{0.9f, -0.2f, 0.7f}, {0.9f, 0.4f, 0.7f}}.Palm(kUp).Open()));
}

Timeline SwingLegs() {
    // One foot is lifted out ahead while the other hangs back; the mirrored stance swaps them. The
    // hands stay planted on either side of the seat.
    const Stance one = kOnChair.Head(0, 0, 5)
                           .PlantBoth({0.2f, 0.5f, 0})
                           .Right(Foot(0.085f, 0.07f, 0.55f))
                           .Left(Foot(0.085f, 0.3f).Pitch(20));
    return Swing(one.Loose(), one.Mirror().Loose());
}

}  // namespace

// There are three sets of clips, with the prefixes f02_, f01_ and none. Each has its own idle,
// ready stance, run, jump, kick, flinch, fall, seat and so on.
std::vector<Motion> RoleMotions() {
    // `waving` lends its upper arm to the second half of the f02 greeting, so only the forearm
    // moves from side to side.
    const Arm light = Arm{{0.24f, -1, -0.04f}, {0.27f, -1, 0.16f}}.Flex(22),
              waving = Arm{{1, 0.1f, 0.3f}, {0.1f, 1, 0.15f}}.Palm(kAhead).Open();
    const Stance star =
        kStand.Both(Straight({1, 0.35f, -0.1f}).Palm(kAhead)).Both(Foot(0.26f, 0).Pitch(20).Splay(25)).Head(8, 20);
    const Stance tucked = kStand.Spine(-6).Head(-8).Both(Foot(0.1f, 0.3f, -0.24f).Pitch(85));
    // Used as it is for the f01 jump and mirrored for the set without a prefix, so the two lead
    // with opposite legs.
    const Stance leaping =
        kStand.Pelvis(6).Left(Foot(0.08f, 0.36f, 0.16f).Pitch(30)).Right(Foot(0.08f, 0.14f, -0.26f).Pitch(60));
    // Renaming f02_idle_01, f02_walk_00 or walk_00 would also cost them their extra places in
    // main.cpp's kByPath, which matches by name.
    return {
        {"f02_idle_01", 7, Idle(kStand.Both(light), 0.022f)},
        {"f02_idle_20", 0.8f, Ready(kFighting, 0.03f)},
        {"f02_walk_00", 1, Steps({0.25f, 0.07f, 0.6f, 0.832f, 1, 20, 14, 0.32f})},
        {"f02_run_00", 0.6f, Steps({0.32f, 0.3f, 0.36f, 0.81f, 12, 42, 80, 0.42f, 0.9f})},
        {"f02_jump_20", 0.55f, Jump(tucked.Both(kRaised)), Plays::Once},
        {"f02_kick_22", 0.66f, FrontKick(), Plays::Once},
        {"f02_damage_20", 0.6f, Flinch(kReeling), Plays::Once},
        {"f02_down_20", 1.3f,
         FallBack(star.Left(Arm{{1, -0.1f, -0.1f}, {0.3f, 1, -0.1f}}).Both(Foot(0.13f, 0).Pitch(25))), Plays::Once},
        {"f02_sit_00", 3.5f, Hold(kOnChair)},
        {"f02_greet_02", 2,
         Greeting(kStand.Spine(0, 0, 6).Head(0, 0, 8), waving,
                  Arm{waving.upper, {0.9f, 1, 0.15f}}.Palm(kAhead).Open())},
        {"f02_kiss_00", 2.6f, BlowWithBothHands()},

        {"f01_idle_10", 6, Idle(kStand.Both(kBehindBack), 0.03f)},
        {"f01_idle_20", 0.6f,
         Ready(kFighting.Left(HandAt({0.16f, 1.2f, 0.36f}).Palm(kIn).Open()).Right(kChambered), 0.04f)},
        {"f01_run_00", 0.56f, Steps({0.3f, 0.34f, 0.35f, 0.815f, 9, 32, 62, 0.7f, 0.8f})},
        {"f01_jump_20", 0.55f, Jump(leaping.Right(kRaised.Fist()).Left(kChambered).Head(-10)), Plays::Once},
        {"f01_kick_23", 0.7f, RoundKick(), Plays::Once},
        {"f01_damage_21", 0.6f,
         Flinch(kReeling.Spine(-10, 28, 8).Head(-6, 36).Both(HandAt({0.12f, 1.36f, 0.26f}).Palm(kAhead))), Plays::Once},
        {"f01_down_20", 1.5f, FallForward(), Plays::Once},
        {"f01_sit_00", 1.6f, SwingLegs()},

        {"idle_00", 7.5f, Idle(kStand.Both(Foot(0.125f, 0).Splay(12)).Both(Arm().Curl(0.6f, 0.7f)), 0.016f)},
        {"idle_20", 0.7f, Ready(kFighting.Hips(0.76f).Both(HandAt({0.12f, 1.29f, 0.26f}).Palm(kIn).Fist()), 0.035f)},
        {"walk_00", 1.04f, Steps({0.28f, 0.07f, 0.6f, 0.83f, 3, 27, 20, 0.27f, 0.5f})},
        {"run_00", 0.62f, Steps({0.35f, 0.3f, 0.35f, 0.8f, 16, 50, 88, 0.32f, 1})},
        {"jump_20", 0.55f, Jump(leaping.Mirror().Left(kGuard).Right(Arm{{0.5f, -0.5f, -1}, {0.2f, -1, 0}}.Fist())),
         Plays::Once},
        {"kick_24", 0.66f, PushKick(), Plays::Once},
        {"damage_20", 0.6f,
         Flinch(kStand.Hips(0.76f, -0.16f).Pelvis(20).Spine(24).Head(10).Both(Straight({0.3f, -0.2f, 1}))),
         Plays::Once},
        {"down_20", 1.3f, FallBack(star), Plays::Once},
        {"sit_00", 4,
         Hold(kOnChair.Spine(6)
                  .Head(-5)
                  .Both(Foot(0.16f, 0.38f).Splay(14))
                  .Both(HandAt({0.16f, 0.98f, 0.25f}).Palm(kDown)))},
        {"greet_00", 1.8f, Nod()},
    };
}

std::vector<Motion> ExtraRoleMotions() {
    // These names must stand in kByPath as well. The group has no folder, so a clip missing there
    // would appear on the sheet but not be written.
    return {
        {"f01_punch_21", 0.58f, Jab(), Plays::Once},
        {"f01_punch_22", 0.62f, Cross(), Plays::Once},
        {"f02_kick_24", 0.8f, SpinKick(), Plays::Once},
        {"kiss_00", 3, OpenArms()},
    };
}

}  // namespace art::motions
