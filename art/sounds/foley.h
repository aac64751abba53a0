#pragma once

#include <functional>

#include "audio/sources.h"

// The noises that most recipes are put together from.
namespace art::audio {

/// A soft, heavy blow: a tone that drops quickly to `hz`.
Signal Thump(float sec, float hz);

/// A burst of noise around `hz`: a click when short, a slap or a scuff when longer.
Signal Snap(float sec, float hz);

/// Hollow wood.
Signal Knock(float sec, float hz);

/// Plates and bars of metal.
Signal Clang(float sec, float hz);

/// A small bell with a clear pitch.
Signal Ding(float sec, float hz);

/// Air rushing past.
Signal Whoosh(float sec, const Curve& hz);

Signal Bubble(float hz);

/// A blast that rolls away, its brightness falling from `hz`.
Signal Boom(float sec, float hz);

/// `count` grains at random moments within `sec`, at random strengths.
Signal Scatter(float sec, int count, const std::function<Signal(Dice&)>& grain);

/// `count` strokes, `gapSec` apart and a little uneven in strength.
Signal Repeat(int count, float gapSec, const std::function<Signal(int index, Dice&)>& stroke);

}  // namespace art::audio
