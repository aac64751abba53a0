#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rijndael with a 256-bit block, which AES is not, in CBC mode. The key and the IV are 32 bytes each.
namespace platform {

/// Fills the last block with zeros. Nothing when the key or the IV is unfit.
std::optional<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view iv);

/// Keeps those zeros. Nothing, too, when `bytes` are not whole blocks.
std::optional<std::string> Decipher(std::string_view bytes, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);

/// Passes over white space. Nothing when the rest is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
