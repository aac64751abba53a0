#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kit/model.h"

// Turns recipes into glTF binaries as docs/assets.md describes them. Both throw on input that no valid file can hold.
namespace art {

/// Equal vertices are welded and degenerate triangles dropped, so recipes need not care for either.
std::vector<std::uint8_t> EncodeModel(const Model& model);

/// Only the bones of `skeleton` are stored, not its surfaces.
std::vector<std::uint8_t> EncodeClips(const Model& skeleton, std::span<const Clip> clips);

}  // namespace art
