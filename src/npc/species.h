#pragma once

#include <span>

#include "characters/chara_kind.h"
#include "core/text.h"

struct Species {
    std::string_view key;  ///< The name of its template, perhaps with "_golden".
    Localized name;
    float mass;
    int hp;
    int atk;
    bool isDangerous;
    float minForce;  ///< The range of its walking force, before scaling.
    float maxForce;
    CharaKind::Flag kind;
};

std::span<const Species> AllSpecies();

/// An unknown key gives a nameless, ordinary animal.
const Species& FindSpecies(std::string_view key);
