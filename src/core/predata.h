#pragma once

#include "core/clips.h"
#include "engine/scene/component.h"

/// The asset holder on the object "Script": it says where the game's clips and sounds lie, since most of the code knows
/// them by bare name. The asset library does the keeping.
class Predata : public engine::Component {
public:
    /// The present scene's. Empty in the boot scene.
    static Handle<Predata> Current();

    /// Every clip in `folder`, under its file's name.
    static ClipMap LoadClips(std::string_view folder);

    void Load(const engine::Properties& settings) override;

    std::string _golden_mat;

    // Folders, each ending in "/".
    std::string _animalPrefabs;
    std::string _motionArray;
    std::string _studentClips;
    std::string _animalAnimationClipArray;
    std::string _audioClips;
};
