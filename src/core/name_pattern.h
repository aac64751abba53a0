#pragma once

#include <string_view>

#include "engine/base/strings.h"

/// The same name or, for a pattern with a leading "*", any name that contains the rest.
inline bool NameMatches(std::string_view pattern, std::string_view name) {
    return pattern.starts_with('*') ? engine::Contains(name, pattern.substr(1)) : name == pattern;
}
