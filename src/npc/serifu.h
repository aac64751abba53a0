#pragma once

#include <span>

#include "core/text.h"

/// What characters say in their bubbles.
namespace Serifu {

/// Shuffles every pool and starts each from its beginning.
void Init();

/// The next general line or, now and then, the next of the speaker's own kind.
std::string GetRandomSerifu(bool isAnimal, bool isBoy);

std::span<const Localized> GeneralLines();
std::span<const Localized> BoyLines();
std::span<const Localized> GirlLines();
std::span<const Localized> AnimalLines();

}  // namespace Serifu
