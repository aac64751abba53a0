/*
 * Tells whether an asset can be had under a name by really loading it, not just by finding its
 * file. Driver::AssetLoads picks the check for the kind. Certain clip and picture names are first
 * swapped for what stands in for them, bare clip and audio names are searched for in the library's
 * list, and clips and music may also turn up in the downloads folder.
 */
#include <algorithm>

#include "core/objects.h"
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

using Alias = std::pair<std::string_view, std::string_view>;

/// The default avatar's clip for each animation state that no clip is named after.
constexpr Alias kStateClips[] = {{"idle", "f02_idle_01"},   {"walk", "f02_walk_00"},      {"dead", "f02_down_20"},
                                 {"sitdown", "f02_sit_00"}, {"followMe", "f02_greet_02"}, {"hug", "m01@kiss_00"}};

/// Pictures that are put together from widgets, so that they speak either language.
constexpr Alias kComposedPictures[] = {{"LoadingUsageCapture", "Screens/UsageGuide"},
                                       {"controllCaptureImg", "Screens/UsageGuide"}};

// The match is exact, case included: "walk" gives "f02_walk_00", while "Walk" gives nullopt.
std::optional<std::string_view> Resolve(std::span<const Alias> aliases, std::string_view name) {
    const auto alias = std::ranges::find(aliases, name, &Alias::first);
    return alias == aliases.end() ? std::nullopt : std::optional(alias->second);
}

template <class T>
bool Loads(std::string_view path) {
    // Has goes first, so a missing asset is a plain false and no load is tried.
    return Assets().Has<T>(path) && Assets().Load<T>(path);
}

/// A file called "figure@walk" holds the clip "walk".
template <class T>
bool LoadsByName(std::string_view name, std::string_view extension) {
    // Case is ignored only in the search through the list; the direct attempt takes the name as it
    // stands. The "/" or "@" put in front keeps "walk" from matching "figure@sidewalk".
    const std::string wanted = ToLower(name);
    return Loads<T>(name) || std::ranges::any_of(Assets().List("", extension), [&](const std::string& path) {
               const std::string lower = ToLower(path);
               return (lower.ends_with('/' + wanted) || lower.ends_with('@' + wanted)) && Loads<T>(path);
           });
}

// Goes down one name per level. Siblings may share a name, so a dead end under one doesn't stop
// the search in the next. Without a slash, substr(0, npos) is the whole path and the child itself
// is enough.
bool HasChild(const engine::Template& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    return std::ranges::any_of(parent.children, [&](const engine::Template& child) {
        return child.name == path.substr(0, slash) && (slash == path.npos || HasChild(child, path.substr(slash + 1)));
    });
}

/// A template's path may go on to one of its children, after a "/" or a " > ".
bool TemplateLoads(std::string_view name) {
    const std::string path = Com::PlainTemplatePath(engine::ReplaceAll(name, " > ", "/"));
    // Where the file's path ends and the child's begins can't be told from the text, so each slash
    // is tried from the left: "a/b/c" is tried as "a" with the child "b/c", then as "a/b" with the
    // child "c", and last as a template of its own.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        const std::string file = path.substr(0, slash);
        if (Loads<engine::Template>(file) && HasChild(*Assets().Load<engine::Template>(file), path.substr(slash + 1))) {
            return true;
        }
    }
    return Loads<engine::Template>(path);
}

bool PictureLoads(std::string_view name) {
    const auto composed = Resolve(kComposedPictures, name);
    // For a composed picture only its template counts; no texture is looked up under the name.
    return composed ? TemplateLoads(*composed) : Loads<engine::Texture>(name);
}

bool IsDownloadable(std::string_view name, std::string_view extension) {
    const auto isWanted = [&](std::string_view found) { return ToLower(found) == ToLower(name); };
    // The folder has to exist, even if empty, as the iterator throws otherwise.
    for (const auto& file : std::filesystem::directory_iterator(Assets().ShareDir() / "downloads")) {
        if (file.path().extension() != extension) continue;
        const platform::Bundle bundle = platform::Bundle::Parse(engine::ReadFile(file));
        // A file counts by its own name without the extension or by that of a clip or sound within
        // it, which is why it is parsed first.
        if (isWanted(file.path().stem().string()) ||
            std::ranges::any_of(bundle.clips, isWanted, &engine::AnimationClip::name) ||
            std::ranges::any_of(bundle.sounds, isWanted, &engine::AudioClip::Name)) {
            return true;
        }
    }
    return false;
}

bool ClipLoads(std::string_view name) {
    // Swapped before both searches, so that a state name finds its clip in either place.
    const std::string_view clip = Resolve(kStateClips, name).value_or(name);
    return LoadsByName<engine::AnimationClip>(clip, ".glb") || IsDownloadable(clip, ".glb");
}

}  // namespace

bool Driver::AssetLoads(std::string_view kind, std::string_view name) const {
    if (kind == "template") return TemplateLoads(name);
    if (kind == "image" || kind == "texture") return PictureLoads(name);
    if (kind == "clip") return ClipLoads(name);
    if (kind == "sound") return LoadsByName<engine::AudioClip>(name, ".ogg");
    if (kind == "music") return LoadsByName<engine::AudioClip>(name, ".ogg") || IsDownloadable(name, ".ogg");
    // An unknown kind throws instead of returning false, so a misspelt kind can't pass for a
    // missing asset.
    throw std::runtime_error("There is no kind of asset called " + std::string(kind));
}
