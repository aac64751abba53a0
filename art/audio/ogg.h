#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "audio/signal.h"

namespace art::audio {

/// Ogg Vorbis with a TITLE comment, from channels of one length. The same sound always gives the same bytes.
std::vector<std::uint8_t> EncodeOgg(std::span<const Signal> channels, const std::string& title);

}  // namespace art::audio
