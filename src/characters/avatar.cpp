/*
 * Keeps the player's chosen avatar in local storage and builds models from it. A change of outfit
 * writes path and colour to the store first, then loadAvatarCloth reads them back, makes the model
 * and tints it. The home preview `_chara` is then swapped for the new model, which may play a
 * random clip before it walks.
 */
#include "characters/avatar.h"

#include <algorithm>

#include "catalogues/data.h"
#include "characters/chara.h"
#include "characters/motion.h"
#include "core/clips.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

using engine::Contains;

namespace Com {
namespace {

constexpr std::string_view kFigureFolders[] = {"Students/", "PrefabHuman/", "Animal/Prefabs/"};
constexpr std::string_view kPreviewState = "TestAnime";

int _clothArrayIndex = 0;

// The clip is added only when the model has no "walk" state yet.
void WalkOn(Handle<engine::Animator> anime) {
    if (!anime->HasState("walk")) anime->AddClip("walk", FindClip(_animationClipMap, "f02_walk_00"));
    anime->CrossFade("walk", 0.3f);
}

}  // namespace

// A path has to start with a figure folder, lie outside any "/Animations" folder and still have a
// template among the assets. An empty path fails the first test and gives the default.
std::string KnownAvatarPath(std::string_view path) {
    const bool isFigure = std::ranges::any_of(kFigureFolders, [&](auto folder) { return path.starts_with(folder); }) &&
                          !Contains(path, "/Animations") &&
                          engine::Assets().Has<engine::Template>(PlainTemplatePath(path));
    return std::string(isFigure ? path : kDefaultAvatarPath);
}

ObjectHandle loadAvatarCloth(std::string_view notExistPath, ObjectHandle parent, std::string_view forcePath) {
    const std::string chosen = forcePath.empty() ? LoadLocal("clothFbxPath") : std::string(forcePath);
    const std::string path = KnownAvatarPath(chosen.empty() ? notExistPath : chosen);
    engine::LogInfo("clothFbxPath={}", path);

    // Set afresh on every load, so an animal's path clears all four. The default path contains
    // "f02_" and sets `_isAoi`.
    _this->_isAoi = Contains(path, "f02_");
    _this->_isHonoka = Contains(path, "f01_");
    _this->_isMisato = Contains(path, "f05_");
    _this->_isTaichi = Contains(path, "m01_");

    const ObjectHandle model = AddChild(path, parent);
    Chara::LoadHairColor(model);
    SetClothColor(model, LoadAvatarClothColor(), path);
    return model;
}

void saveAvatarCloth(std::string_view clothFbxPath, Color clothFbxColor) {
    SaveAvatarClothColor(clothFbxColor);
    SaveLocal("clothFbxPath", clothFbxPath);
}

void SaveAvatarClothColor(Color c) { StoreColor("avatarClothColor", c); }

// Alpha is forced to 1, whatever was stored.
Color LoadAvatarClothColor() { return {Vec3(StoredColor("avatarClothColor")), 1}; }

void SetClothColor(ObjectHandle m, Color color, std::string_view fbxPath) {
    const auto mesh = m ? m->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    if (!mesh) return;
    // For a path ending in "f02_blazer_000_l" the key is "f02_blazer_000_l_c". Materials without
    // it in their name keep their colour.
    const std::string key = std::string(engine::Split(fbxPath, '/').back()) + "_c";
    for (const engine::MaterialPtr& material : mesh->Materials()) {
        if (material && Contains(material->name, key)) material->color = color;
    }
}

void DeleteClothSave() {
    DeleteKey("clothFbxPath");
    DeleteColor("avatarClothColor");
}

void DeleteHairColorSave() { DeleteColor("hairColor"); }

bool IsHuman(ObjectHandle model) { return model && Contains(model->Name(), "f0"); }

void ChangeAvatar(int i0, bool isAnime, std::span<const ClothData> dataArray) {
    if (dataArray.empty()) dataArray = Data::_clothDataArray_aoi;
    if (i0 < 0 || i0 >= std::ssize(dataArray)) return;

    const ClothData& row = dataArray[i0];
    // Must precede the load, which is called without arguments and so takes its path and colour
    // from the store.
    saveAvatarCloth(row._fbxPath, row._color);
    const ObjectHandle model = loadAvatarCloth();
    if (!model) return;
    if (_chara) {
        // The pose is copied before the old model goes, so the new one stands in the same place.
        model->SetLocalPose(_chara->LocalPose());
        _chara->DestroyNow();
    }
    _chara = model;
    if (isAnime) AddRandomAnime(true);
}

void ChangeAvatarFromName(std::string_view name, bool isAnime) {
    const auto& rows = Data::_clothDataArray_aoi;
    // For an unknown name the search ends at the number of rows, an index that ChangeAvatar turns
    // away.
    ChangeAvatar(static_cast<int>(std::ranges::find(rows, name, &ClothData::_name) - rows.begin()), isAnime);
}

void ChangeRandomAvatar() { ChangeAvatar(_clothArrayIndex++); }

void AddRandomAnime(bool isOneAction) {
    if (!_chara || _animationClipArray.empty()) return;
    AddAnime(_chara, RandomOf(_animationClipArray), kPreviewState);
    const auto anime = _chara->GetComponent<engine::Animator>();
    // The walk starts shortly before the clip ends, after 1.9 s of a 2 s clip, so that the
    // cross-fade has some motion left to blend from.
    if (isOneAction) SetTimeout([anime] { WalkOn(anime); }, 0.95f * anime->LengthSec(kPreviewState)).BindTo(anime);
}

void InitHuman(ObjectHandle m, ClipRef clip, std::string_view clipName) {
    SC(m, 4);
    m->SetEuler({0, 180, 0});
    m->SetLocalPosition({_screen_rate_diff * -4, -4.5f, 0});
    if (clip) AddAnime(m, std::move(clip), clipName);
}

}  // namespace Com
