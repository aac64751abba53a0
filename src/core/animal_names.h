#pragma once

#include <string>
#include <vector>

namespace Com {

/// 29 display names in the player's language, "Bear" first and "Hippo" last.
std::vector<std::string> GetAnimalNames();

}  // namespace Com
