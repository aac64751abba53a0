#pragma once

#include <optional>

#include "kit/gltf_document.h"

namespace art::gltf {

/// What a primitive stores besides its positions.
struct Attributes {
    bool shading = false;  ///< Normals and colours.
    bool uvs = false;
    const std::vector<int>* skinJoints = nullptr;  ///< The skin's nodes, in ascending order. Null without a skin.
};

/// Welds and orders `mesh` and stores it in `document`. Empty when no triangle of it has an area.
std::optional<tinygltf::Primitive> AddPrimitive(Document& document, const Mesh& mesh, const Attributes& attributes);

/// From screen values to linear ones, within 0 and 1.
Color Linear(Color color);

}  // namespace art::gltf
