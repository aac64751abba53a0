#pragma once

#include "people/figure/figure.h"

namespace art::people {

enum class Hairstyle { Ponytail, Bob, Pigtails, Tousled, Short, Bun, Long, UnderHat, BobUnderHat };

/// `color` goes into the texture, where the game's tint multiplies it.
void AddHair(Figure& figure, Hairstyle style, Color color, Color ribbon = Color(1));

}  // namespace art::people
