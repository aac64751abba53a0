#pragma once

#include "core/types.h"

/// The shaders that the game swaps in, by name.
namespace Shaders {
inline constexpr std::string_view kSilhouetteToon = "Script/WallBackSilhouetteToon";
inline constexpr std::string_view kSilhouetteMobileBumped = "Script/WallBackSilhouetteMobileBumped";
inline constexpr std::string_view kPreFusion = "Script/ShaderPreFusion";
inline constexpr std::string_view kOneColor = "Script/Shader1Color";
inline constexpr std::string_view kStandard = "Custom/StandardSurfaceShader";
}  // namespace Shaders

// Effects on materials. The resets of Chara undo them.
namespace Com {

inline std::shared_ptr<const engine::Material> _golden_mat;

/// For every material of the meshes of `o` or, without it, of every renderer below `m`.
void SetShader(ObjectHandle m, std::string_view shader = Shaders::kSilhouetteToon, const Chara* o = nullptr);

/// Fills every slot of `smr` and of the skinned meshes below `m`; either may be empty.
void SetMaterial(Handle<engine::SkinnedMeshRenderer> smr, const engine::Material& mat, ObjectHandle m = {});

/// Cycles the mesh's colours, and returns the id of the timer that does it.
int SetGaming(Handle<engine::SkinnedMeshRenderer> smr);

void SetGoldenMaterial(ObjectHandle m, Handle<engine::SkinnedMeshRenderer> smr = {});
void SetGolden(ObjectHandle m, Chara* chara = nullptr, bool isSound = false);

/// Whether the player has chosen a golden avatar, and gilding `m` if so.
bool IsMyGolden();
void SetMyGolden(ObjectHandle m);

/// "statue", "whiteshadow", or anything else for black.
void SetSilhouette(Chara& o, std::string_view type);
void EndSilhouette(Chara& o);

/// "pinkMat", "aquaMat" or "metalMat", for the meshes of `o` or, without it, for every renderer below `m`.
void SetMat(Chara* o, std::string_view matName, ObjectHandle m = {});

/// Tiles a pattern over all but the face, skin and hair.
void SetClothTexture(Chara& o, std::string_view imgPath = "Img/GaraIchimatu", int sx = 4, int sy = 4);

}  // namespace Com
