#pragma once

#include "animals/figure.h"

namespace art::animals {

/// One way of getting along. Lengths are shares of the hip's height, angles are degrees.
struct Stride {
    float cycleSec;
    std::array<float, 4> footfalls;  ///< When each foot lands: front right, front left, hind right, hind left.
    float grounded;                  ///< The share of the cycle that a foot stays down.
    float reach;                     ///< How far a foot travels ahead of its hip, and behind it.
    float lift;
    float bounce;  ///< Twice a cycle.
    float leap;    ///< Once a cycle.
    Vec3 sway;     ///< Pitch, yaw and roll of the body.
    float nod;
};

enum class Attack { Swipe, Pounce, Butt, Rear, Bite, Peck, Slap, Trumpet };
enum class Pastime { Look, Graze, Sniff, Peck, Yawn, Flutter };

struct Manner {
    Stride walk;
    Stride run;
    Attack attack;
    Pastime pastime;
};

Clip IdleClip(const Animal& animal, const Manner& manner);
Clip WalkClip(const Animal& animal, const Manner& manner);
Clip RunClip(const Animal& animal, const Manner& manner);
Clip AttackClip(const Animal& animal, const Manner& manner);
Clip FallClip(const Animal& animal, const Manner& manner);
Clip FlinchClip(const Animal& animal, const Manner& manner);
Clip JumpClip(const Animal& animal, const Manner& manner);
Clip HideClip(const Animal& animal, const Manner& manner);
Clip FlyClip(const Animal& animal, const Manner& manner);

}  // namespace art::animals
