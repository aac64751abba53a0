#pragma once

#include "engine/assets/gltf_file.h"
#include "engine/render/mesh.h"

namespace engine {

/// All primitives of a mesh, in the game's space and colours.
///
/// `slots` lists the file's material for each slot, -1 for none, and gains those it lacks. A mesh for a skin of
/// `jointCount` joints gets influences; 0 means that it is rigid.
MeshData ReadMesh(GltfFile& file, int mesh, std::vector<int>& slots, std::size_t jointCount);

/// The skin of `node`, fitted to its mesh.
Skin ReadSkin(GltfFile& file, std::size_t node, const MeshData& mesh);

/// From the linear values of glTF to screen values. Alpha stays as it is.
Color ToScreenColor(Vec4 linear);

}  // namespace engine
