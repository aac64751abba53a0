#pragma once

#include "core/types.h"

// The drum set and the piano of the music room.
namespace Instruments {

void OfferDrums(ObjectHandle drums);

/// Offers nothing, and returns false, while the piano is being played.
bool OfferPiano(ObjectHandle chair);

}  // namespace Instruments
