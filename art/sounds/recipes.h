#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/signal.h"

namespace art::audio {

struct Recipe {
    std::string name;
    float levelDb;  ///< Against an ordinary effect. What is heard often, or for long, is kept lower.
    std::function<Signal()> make;
    bool loops = false;
};

using Recipes = std::vector<Recipe>;

Recipes Jingles();
Recipes ActionSounds();
Recipes MachineSounds();
Recipes Footsteps();
Recipes VehicleSounds();
Recipes HumanVoices();
Recipes AnimalCalls();

}  // namespace art::audio
