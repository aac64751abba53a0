#pragma once

#include <map>

#include "core/types.h"

/// Animation clips by name.
using ClipMap = std::map<std::string, ClipRef, std::less<>>;

/// Null when the map has no such clip.
ClipRef FindClip(const ClipMap& clips, std::string_view name);

namespace Com {

/// The motion panel's clips, built in or downloaded, and a few role names such as "sitdown".
inline ClipMap _clipMap;

/// The girl students' clips and the downloaded ones.
inline ClipMap _animationClipMap;
inline std::vector<ClipRef> _animationClipArray;

/// The model path of every outfit row, and of the school uniforms among them.
inline std::vector<std::string> _fbxNameArray;
inline std::vector<std::string> _fbxNameArray_schoolUniform;

inline ClipRef _animeWalk, _animeRun, _animeIdle, _animeKamae, _animeAttack, _animeDamage, _animeDead, _animeKiss,
    _animeGreet, _animeHug;

}  // namespace Com

namespace Motion {
inline ClipMap _boyAnimeMap;
}

namespace AnimalManager {
/// By lower-case name.
inline ClipMap _animationClipMap;
}  // namespace AnimalManager

namespace Loader {

/// Registers the students' clips and the outfit lists, once a process.
void LoadCharaMotionData();
void LoadAnimalMotionData();

}  // namespace Loader
