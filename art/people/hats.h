#pragma once

#include "kit/shape.h"

// Each is in place on the head, ready for Figure::OnHead().
namespace art::people {

/// `turnDeg` 180 wears it backwards.
Shape BaseballCap(Color crown, Color peak, float turnDeg = 0);
Shape PoliceCap();
Shape HardHat(Color color);
Shape FireHelmet();
Shape ArmyHelmet(Color color);
Shape ChefsHat();
Shape SpaceHelmet(Color trim);
Shape ClownWig();
Shape Headband(Color color);
Shape HeadMirror();

}  // namespace art::people
