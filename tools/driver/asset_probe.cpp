#include <algorithm>

#include "driver/driver.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "platform/bundle_cache.h"

namespace {

using engine::Assets;
using engine::ToLower;

template <class T>
bool Loads(std::string_view path) {
    return Assets().Has<T>(path) && Assets().Load<T>(path);
}

/// A file called "figure@walk" holds the clip "walk".
template <class T>
bool LoadsByName(std::string_view name, std::string_view extension) {
    const std::string wanted = ToLower(name);
    return Loads<T>(name) || std::ranges::any_of(Assets().List("", extension), [&](const std::string& path) {
               const std::string lower = ToLower(path);
               return (lower.ends_with('/' + wanted) || lower.ends_with('@' + wanted)) && Loads<T>(path);
           });
}

bool IsDownloadable(std::string_view name, std::string_view extension) {
    const auto isWanted = [&](std::string_view found) { return ToLower(found) == ToLower(name); };
    for (const auto& file : std::filesystem::directory_iterator(Assets().ShareDir() / "downloads")) {
        if (file.path().extension() != extension) continue;
        const platform::Bundle bundle = platform::Bundle::Parse(engine::ReadFile(file));
        if (isWanted(file.path().stem().string()) ||
            std::ranges::any_of(bundle.clips, isWanted, &engine::AnimationClip::name) ||
            std::ranges::any_of(bundle.sounds, isWanted, &engine::AudioClip::Name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Driver::AssetLoads(std::string_view kind, std::string_view name) const {
    if (kind == "template") return Loads<engine::Template>(name);
    if (kind == "image" || kind == "texture") return Loads<engine::Texture>(name);
    if (kind == "clip") return LoadsByName<engine::AnimationClip>(name, ".glb") || IsDownloadable(name, ".glb");
    if (kind == "sound") return LoadsByName<engine::AudioClip>(name, ".ogg");
    if (kind == "music") return LoadsByName<engine::AudioClip>(name, ".ogg") || IsDownloadable(name, ".ogg");
    throw std::runtime_error("There is no kind of asset called " + std::string(kind));
}
