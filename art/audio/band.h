#pragma once

#include <array>

#include "audio/score.h"
#include "audio/signal.h"

namespace art::audio {

/// Plays a score on the General MIDI sound font: left and right, with the last notes and the room ringing on past its
/// length. Every part is measured and brought to its written level, so changing an instrument keeps the balance.
std::array<Signal, 2> Perform(const Score& score);

}  // namespace art::audio
