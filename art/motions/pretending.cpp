/*
 * Builds motions that imitate creatures and things, and lists them in PretendMotions. The zombie
 * and the dinosaur lay a stance over the gait of Steps, the aeroplane takes its legs from one
 * timeline and its upper body from another, and the rest swing or key whole stances. Mirror()
 * supplies the opposite side, so a stance is written once.
 */
#include "motions/repertoire.h"

// Playing at being something else. These also play while the figure moves, so their legs keep going.
namespace art::motions {
namespace {

Timeline Zombie() {
    const Stance lurch = kStand.Pelvis(4, 8)
                             .Spine(10, 0, 9)
                             .Head(4, 0, 20)
                             .Right(Straight({0.1f, 0.2f, 1}).Palm(kDown).Flex(-55))
                             .Left(Straight({0.2f, -0.15f, 1}).Palm(kDown).Flex(-45));
    // The four numbers shape the gait; `lurch` supplies the upper body that goes with it.
    return Steps({0.16f, 0.03f, 0.66f, 0.79f}, lurch);
}

Timeline Mummy() {
    const Stance wrapped = kStand.Head(-6)
                               .Right(HandAt({-0.05f, 1.2f, 0.15f}, {0.6f, -1, 0.5f}).Palm(kBack).Open())
                               .Left(HandAt({-0.05f, 1.19f, 0.2f}, {0.6f, -1, 0.5f}).Palm(kBack).Open());
    // The tumble is applied after the legs are placed, so the wrapped body rocks in one piece,
    // feet included, instead of bending at the waist.
    return Swing(wrapped.Tumble(0, 12, 7), wrapped.Tumble(0, -12, -7));
}

Timeline Aeroplane() {
    const Stance banking = kStand.Pelvis(18).Spine(8, 0, 16).Head(-24, 0, -6).Both(Straight({1, 0.03f, -0.12f}).Open());
    // Both timelines are built once and captured by value, as the returned function outlives this
    // one.
    return [legs = Steps({0.26f, 0.22f, 0.4f, 0.8f}), wings = Swing(banking, banking.Mirror())](float phase) {
        // Four rounds of steps fit into one swing of the wings: phase 0.3 becomes 1.2 and wraps to
        // 0.2. In a clip of 2.6 s each round takes 0.65 s.
        const Stance below = legs(glm::fract(phase * 4));
        // Only the height of the hips and the two legs come from the gait; arms, spine and head
        // stay with `wings`.
        return wings(phase).Loose().Hips(below.hips.y).Left(below.leftLeg).Right(below.rightLeg).Wind(25);
    };
}

Timeline Gorilla() {
    const Arm thump = HandAt({0.08f, 1.15f, 0.16f}, kOut).Palm(kBack).Fist(),
              back = HandAt({0.26f, 1.2f, 0.3f}, kOut).Palm(kBack).Fist();
    const Stance drumming = kHorseStance.Spine(-12, -6).Head(-10).Right(thump).Left(back);
    const Stance knuckles = kHorseStance.Hips(0.52f, -0.16f)
                                .Pelvis(46)
                                .Spine(12, 8)
                                .Head(-48)
                                .Both(Arm{{0.6f, -0.5f, 0.8f}, {0, -0.6f, 1}}.Fist());
    // Up to 0.45 the hands change places every 0.09, which is about 0.22 s at the table's 2.4 s.
    // The rest of the clip is the slower lean onto the knuckles.
    return Keys({{0, drumming},
                 {0.09f, drumming.Mirror()},
                 {0.18f, drumming},
                 {0.27f, drumming.Mirror()},
                 {0.36f, drumming},
                 {0.45f, drumming.Mirror()},
                 {0.62f, knuckles},
                 {0.82f, knuckles.Mirror()}});
}

Timeline Dinosaur() {
    // The head's -42 degrees undo the 36 and 8 of pelvis and spine, so the gaze stays level above
    // a stooped back.
    const Stance prowl = kStand.Hips(0.8f, -0.12f)
                             .Pelvis(36)
                             .Spine(8, 12)
                             .Head(-42, 14)
                             .Both(Arm{{0.3f, -1, 0.2f}, {-0.1f, 0.8f, 1}}.Palm(kDown).Flex(-60).Claw());
    return Steps({0.24f, 0.2f, 0.55f, 0.7f}, prowl);
}

Timeline StiffHop() {
    // The hips are asked for high so that the legs are nearly straight; PoseTrunk lowers them
    // where the legs cannot reach.
    const Stance stiff =
        kStand.Hips(0.92f).Both(Foot(0.07f, 0)).Both(Straight({0.05f, 0.02f, 1}).Palm(kDown).Flex(-15).Open());
    const Stance airborne = stiff.Both(Foot(0.07f, 0).Pitch(35));
    // Crouches, rises to the top of the hop at 0.45 and bends again on landing at 0.85.
    return Keys({{0, stiff.Hips(0.78f).Head(6)},
                 {0.2f, airborne.Air(0.06f)},
                 {0.45f, airborne.Air(0.26f)},
                 {0.72f, airborne.Air(0.04f)},
                 {0.85f, stiff.Hips(0.8f)}});
}

}  // namespace

std::vector<Motion> PretendMotions() {
    // "motionkyonsea" is also in main.cpp's kBundled, so it goes to a download bundle. The names
    // must match there.
    return {
        {"zombie", 1.8f, Zombie()},           {"mummy", 1.1f, Mummy()},
        {"plane", 2.6f, Aeroplane()},         {"motiongorilla", 2.4f, Gorilla()},
        {"motionjurassic", 1.2f, Dinosaur()}, {"motionkyonsea", 0.7f, StiffHop()},
    };
}

}  // namespace art::motions
