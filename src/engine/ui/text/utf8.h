#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine::ui
