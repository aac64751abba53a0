/*
 * Fills the global clip maps and outfit lists that the characters' animation draws on. The student
 * loader lists the model paths, sorts the clips into girls' and boy's, and then looks up the clips
 * for fixed roles, in that order. The animal loader is independent of it. Both need
 * Predata::Current() to be there.
 */
#include "core/clips.h"

#include "catalogues/outfits.h"
#include "core/predata.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_library.h"

ClipRef FindClip(const ClipMap& clips, std::string_view name) {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

namespace Loader {
namespace {

// Ties a clip's name to the global that is to hold it.
struct Role {
    std::string_view clipName;
    ClipRef* clip;
};

const Role kRoles[] = {
    {"f02_walk_00", &Com::_animeWalk},  {"f02_run_00", &Com::_animeRun},     {"f02_idle_01", &Com::_animeIdle},
    {"f02_idle_20", &Com::_animeKamae}, {"f02_kick_22", &Com::_animeAttack}, {"f02_damage_20", &Com::_animeDamage},
    {"f02_down_20", &Com::_animeDead},  {"f02_kiss_00", &Com::_animeKiss},   {"f02_greet_02", &Com::_animeGreet},
};

void ListOutfitModels() {
    for (const Wardrobe& wardrobe : {kTaichiWardrobe, kAoiWardrobe, kHonokaWardrobe, kSatomiWardrobe}) {
        for (std::size_t row = 0; row < wardrobe.outfits.size(); ++row) {
            // The reference stays good for the next line, because that one grows a different list.
            const std::string& path = Com::_fbxNameArray.emplace_back(wardrobe.ModelPath(row));
            if (wardrobe.outfits[row].IsSchoolUniform()) Com::_fbxNameArray_schoolUniform.push_back(path);
        }
    }
}

/// A girl's clip begins with her model's id. The others are the boy's, and Satomi shares his walk.
void SortStudentClips(const ClipMap& clips) {
    for (const auto& [name, clip] : clips) {
        const bool isGirls = name.starts_with("f0");
        if (!isGirls) Motion::_boyAnimeMap[name] = clip;
        // "f02_walk_00" goes only to the girls' map and "walk_00" to both. A name already in the
        // girls' map keeps its first clip and is not added to the array a second time.
        if ((isGirls || name == "walk_00") && Com::_animationClipMap.try_emplace(name, clip).second) {
            Com::_animationClipArray.push_back(clip);
        }
    }
}

}  // namespace

void LoadCharaMotionData() {
    // The filled list marks the work as done. A second run would append every path again.
    if (!Com::_fbxNameArray.empty()) return;
    ListOutfitModels();
    SortStudentClips(Predata::LoadClips(Predata::Current()->_studentClips));

    // Needs the sorted map. A role whose clip is absent becomes null.
    for (const Role& role : kRoles) *role.clip = FindClip(Com::_animationClipMap, role.clipName);
    // Entered only when found, so the map gets no null clip under this name.
    if (ClipRef sit = FindClip(Com::_animationClipMap, "f02_sit_00")) Com::_clipMap["sitdown"] = std::move(sit);
    Com::_animeHug = engine::Assets().Load<engine::AnimationClip>("Students/Aoi/Animations Rigform/m01@kiss_00");
}

void LoadAnimalMotionData() {
    for (const auto& [name, clip] : Predata::LoadClips(Predata::Current()->_animalAnimationClipArray)) {
        // Lookups have to use lower case too. Of names that differ only in case, the last one
        // loaded stays.
        AnimalManager::_animationClipMap[engine::ToLower(name)] = clip;
    }
}

}  // namespace Loader
