/*
 * Reads the asset folders from the scene's settings and loads clips from a folder on request. A
 * setting that is absent is read as an empty text.
 */
#include "core/predata.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene.h"

Handle<Predata> Predata::Current() { return engine::FindComponent<Predata>("Script"); }

ClipMap Predata::LoadClips(std::string_view folder) {
    ClipMap clips;
    for (const std::string& path : engine::Assets().List(folder, ".glb")) {
        if (ClipRef clip = engine::Assets().Load<engine::AnimationClip>(path)) {
            // The folder's length is cut off the path, so "a/b/" turns "a/b/walk.glb" into
            // "walk.glb". Without the closing slash the key would start with one. A clip that
            // fails to load gets no entry.
            clips[path.substr(folder.size())] = std::move(clip);
        }
    }
    return clips;
}

void Predata::Load(const engine::Properties& settings) {
    _golden_mat = settings.Get("goldenMaterial", "");
    _animalPrefabs = settings.Get("animals", "");
    _motionArray = settings.Get("motions", "");
    _studentClips = settings.Get("studentClips", "");
    _animalAnimationClipArray = settings.Get("animalClips", "");
    _audioClips = settings.Get("sounds", "");
}
