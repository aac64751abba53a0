#pragma once

#include "platform/save_store.h"

// Values are obscured, not enciphered: enough that a number cannot be found or changed with an editor.
namespace platform {

std::string EncodeValue(std::string_view key, const SaveValue& value);

/// Throws std::runtime_error for what EncodeValue cannot have made.
SaveValue DecodeValue(std::string_view key, std::string_view encoded);

std::uint32_t Checksum(std::string_view key, std::string_view encoded);

}  // namespace platform
