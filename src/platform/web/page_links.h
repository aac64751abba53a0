#pragma once

#include <string_view>

namespace platform {

/// A link such as "quorvel://close" leads nowhere: it sends the game a message, here "close".
inline constexpr std::string_view kMessageScheme = "quorvel";

}  // namespace platform
