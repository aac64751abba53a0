#pragma once

#include <span>

#include "core/types.h"

struct ClothData;

// The model that the player has chosen and dressed.
namespace Com {

/// What stands in for a stored model that no longer exists.
inline constexpr std::string_view kDefaultAvatarPath = "Students/Aoi/Models Rigform/f02_blazer_000_l";

/// `path` when it names a figure that the player can be, else the default.
std::string KnownAvatarPath(std::string_view path);

/// Makes the model at `forcePath`, else the stored one, else `notExistPath`, with its hair and outfit colours.
ObjectHandle loadAvatarCloth(std::string_view notExistPath = {}, ObjectHandle parent = {},
                             std::string_view forcePath = {});
void saveAvatarCloth(std::string_view clothFbxPath, Color clothFbxColor);

void SaveAvatarClothColor(Color c);
Color LoadAvatarClothColor();

/// Tints the outfit material of the model made from `fbxPath`.
void SetClothColor(ObjectHandle m, Color color, std::string_view fbxPath);

/// That of the student whose model this is, or white.
Color NaturalHairColor(std::string_view fbxPath);

void DeleteClothSave();
void DeleteHairColorSave();

/// Whether the object is the model of one of the girl students.
bool IsHuman(ObjectHandle model);

// The home scene's preview, `_chara`.

/// Stores and shows row `i0` of `dataArray`, or of Aoi's outfits when that is empty.
void ChangeAvatar(int i0, bool isAnime = true, std::span<const ClothData> dataArray = {});
void ChangeAvatarFromName(std::string_view name, bool isAnime = true);
void ChangeRandomAvatar();

/// Plays some clip and, with `isOneAction`, walks on after it.
void AddRandomAnime(bool isOneAction = true);

/// Stands `m` in front of the home camera.
void InitHuman(ObjectHandle m, ClipRef clip = {}, std::string_view clipName = {});

}  // namespace Com
