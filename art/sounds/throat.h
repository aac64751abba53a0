#pragma once

#include <string_view>

#include "audio/signal.h"

namespace art::audio {

/// What makes one voice unlike another.
struct Throat {
    float pitchHz;
    float size;        ///< Of the mouth and throat, against a grown man's. A smaller one rings higher.
    float breath;      ///< 0 is a clear note, 1 mostly air.
    float rasp = 0;    ///< 0 to 1: an unsteady pitch with an undertone, as in a growl.
    float quiver = 0;  ///< 0 to 1: the depth of a bleat or a rattle.
    float quiverHz = 6;
};

/// One breath of sound. The mouth moves evenly through the letters of `sounds`, so a doubled letter lasts longer and
/// "_" is a stop. `tune` is in semitones from the throat's own pitch.
Signal Utter(const Throat& throat, float sec, std::string_view sounds, const Curve& tune);

}  // namespace art::audio
