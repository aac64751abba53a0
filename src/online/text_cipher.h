#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher shared with the game server. Cipher text is Base64.
namespace Com {

/// Nothing when the cipher fails.
std::optional<std::string> EncryptString(std::string_view message);

/// The text and up to 31 zero bytes of padding; "" when the cipher fails; nothing when `encstr` is not Base64.
std::optional<std::string> DecryptString(std::string_view encstr);

}  // namespace Com
