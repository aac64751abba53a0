#pragma once

#include "core/types.h"

namespace Sound {

using Source = Handle<engine::AudioSource>;

/// A source for each sound that goes on until it is stopped.
enum class Loop { Walk, Hooves, HeavyWalk, Water, Bus, Siren, PatoCar, Heri, CarEngine, NormalCar, Bike, Tank, Count };

/// Empty before the first scene's InitSound.
Source& SourceOf(Loop loop);

}  // namespace Sound
