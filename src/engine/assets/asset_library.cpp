/*
 * Indexes the files below the asset roots once, then answers requests from that index and from a
 * cache for each type. Load asks Resolve for a key and a loader, and keeps the outcome under that
 * key. Failures are kept as null entries, so a missing or damaged asset is logged once and not
 * tried again.
 */
#include "engine/assets/asset_library.h"

#include <set>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace engine {

AssetLibrary::AssetLibrary(fs::path shareDir) : _shareDir(std::move(shareDir)) {
    std::error_code error;
    const fs::directory_iterator listing(_shareDir / "assets", error);
    // After an error the listing equals the end iterator, so the library starts with no files
    // instead of throwing.
    if (error) LogError("The game's data cannot be read from {}: {}", _shareDir.string(), error.message());

    // Sorted, so that the same file wins on every machine when two roots hold one path.
    for (const fs::path& root : std::set<fs::path>(begin(listing), end(listing))) IndexRoot(root);
}

void AssetLibrary::IndexRoot(const fs::path& root) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file(error)) continue;
        fs::path relative = entry.path().lexically_relative(root);
        std::string key = ToLower(relative.generic_string());
        // The first root to offer a key keeps it. Models/Hero.GLB gets the key models/hero.glb,
        // made before the extension is cut, and the asset path Models/Hero.
        _files.try_emplace(std::move(key), File{relative.replace_extension().generic_string(), entry.path()});
    }
}

void AssetLibrary::ForgetAsks() {
    for (auto& [type, kind] : _kinds) {
        for (auto& [path, entry] : kind.loaded) entry.isAsked = false;
    }
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    // The closing slash keeps a search of `ui` out of `ui_old`. An empty folder gives an empty
    // prefix, which matches every file.
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension)) paths.push_back(file->second.assetPath);
    }
    return paths;
}

AssetLibrary::Source AssetLibrary::Resolve(const Kind& kind, std::string_view path,
                                           std::string_view onlyExtension) const {
    const std::string lowerPath = ToLower(path);
    for (const auto& [extension, loader] : kind.loaders) {
        if (!onlyExtension.empty() && extension != onlyExtension) continue;
        // Loaders are tried in the order they were added, and the first whose extension completes
        // an indexed path wins.
        if (std::string key = lowerPath + extension; _files.contains(key)) return {std::move(key), &loader};
    }
    // No file name holds a NUL, so a missing asset's key cannot be that of a real one.
    return {'\0' + lowerPath};
}

std::shared_ptr<const void> AssetLibrary::Load(Kind& kind, std::string_view path, std::string_view onlyExtension) {
    const Source source = Resolve(kind, path, onlyExtension);

    // The entry is made first, so an asset that names itself finds nothing instead of recursing.
    const auto [entry, isNew] = kind.loaded.try_emplace(source.key);
    // Set on repeated requests too, since ReleaseUnused clears it on each pass.
    entry->second.isAsked = true;
    std::shared_ptr<const void>& asset = entry->second.asset;
    if (!isNew) return asset;

    if (!source.loader) {
        LogWarning("The asset \"{}\" is missing", path);
        return nullptr;
    }
    try {
        asset = (*source.loader)(_files.at(source.key).location);
    } catch (const std::exception& error) {
        LogError("The asset \"{}\" is damaged: {}", path, error.what());
    }
    return asset;
}

}  // namespace engine
