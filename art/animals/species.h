#pragma once

#include "animals/clips.h"

namespace art::animals {

struct ClipRecipe {
    std::string suffix;
    Clip (*make)(const Animal&, const Manner&);
};

struct Species {
    std::string key;
    std::string clipBase;  ///< Empty for one that plays another's clips.
    std::string icon;      ///< Empty for one that the shop does not sell.
    void (*recipe)(Figure&);
    float mass;
    WingMount mount;
    Manner manner;
    std::vector<ClipRecipe> extraClips;  ///< Besides idle, walk, run, attack and die, or one of those renamed.
};

const std::vector<Species>& AllSpecies();

Animal Build(const Species& species);
std::vector<Clip> ClipsOf(const Species& species, const Animal& animal);

}  // namespace art::animals
