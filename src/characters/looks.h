#pragma once

#include "core/types.h"
#include "engine/render/material.h"

// Effects on materials. The resets of Chara undo them.
namespace Com {

inline std::shared_ptr<const engine::Material> _golden_mat;

/// For every material of the meshes of `o` or, without it, of every renderer below `m`.
void SetShader(ObjectHandle m, engine::Shader shader = engine::Shader::SilhouetteToon, const Chara* o = nullptr);

/// Fills every slot of `smr` and of the skinned meshes below `m`; either may be empty.
void SetMaterial(Handle<engine::SkinnedMeshRenderer> smr, const std::shared_ptr<const engine::Material>& mat,
                 ObjectHandle m = {});

/// Of the first material.
void SetTexture(Handle<engine::SkinnedMeshRenderer> smr, engine::TexturePtr tex);

/// Draws one figure, or all those in the scene now, as cheaply as can be.
void setLowSmrQuality(Handle<engine::SkinnedMeshRenderer> smr0);
void setLowQualityAllSkindMesh();

/// The materials of the meshes of `o`, without the empty slots.
std::vector<engine::MaterialPtr> MaterialsOf(const Chara& o);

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

/// The whole-body material called `matName`, or null.
std::shared_ptr<const engine::Material> LoadCoat(std::string_view matName);

/// Covers a material's own colours with a pattern.
void Drape(engine::Material& material, const engine::TexturePtr& pattern, Vec2 tiling);

/// Tiles a pattern over all but the face, skin and hair.
void SetClothTexture(Chara& o, std::string_view imgPath = "Img/GaraIchimatu", int sx = 4, int sy = 4);

}  // namespace Com
