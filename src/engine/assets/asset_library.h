#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/base/strings.h"

namespace engine {

/// Loads assets by path and keeps them. Paths ignore case and resolve only through the index made at start-up, so no
/// path, however odd, reaches the file system.
class AssetLibrary {
public:
    /// Makes a `T` of a file, or throws a std::exception that says what is wrong with it.
    template <class T>
    using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path& file)>;

    /// Indexes the files of every folder directly below `shareDir`/assets.
    explicit AssetLibrary(std::filesystem::path shareDir);

    const std::filesystem::path& ShareDir() const { return _shareDir; }

    /// When a path has files for several of a type's loaders, the one added first wins.
    template <class T>
    void AddLoader(std::string extension, Loader<T> loader) {
        _kinds[typeid(T)].loaders.emplace_back(std::move(extension), std::move(loader));
    }

    /// Null when the asset is missing or damaged, which is logged the first time.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path, std::string_view onlyExtension = {}) {
        return std::static_pointer_cast<const T>(Load(_kinds[typeid(T)], path, onlyExtension));
    }

    /// Whether there is a file that could hold a `T`. Loads and logs nothing.
    template <class T>
    bool Has(std::string_view path) {
        return Resolve(_kinds[typeid(T)], path, {}).loader != nullptr;
    }

    /// Lets go of each `T` that nothing else holds and that nobody has asked for since the previous call, so that one
    /// asked for now and then stays. It is read again when it is next asked for.
    template <class T>
    void ReleaseUnused() {
        StringMap<Loaded>& loaded = _kinds[typeid(T)].loaded;
        for (auto entry = loaded.begin(); entry != loaded.end();) {
            const bool isUnused = entry->second.asset.use_count() == 1 && !entry->second.isAsked;
            entry->second.isAsked = false;
            entry = isUnused ? loaded.erase(entry) : std::next(entry);
        }
    }

    /// Takes everything as not asked for since then, as when another scene begins to load: what only the old scene
    /// used goes at the next ReleaseUnused, instead of staying beside the new scene's assets for another round.
    void ForgetAsks();

    /// The paths of the files with `extension` in `folder` and below it, sorted and spelt as on disk.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    struct File {
        std::string assetPath;
        std::filesystem::path location;
    };

    struct Loaded {
        std::shared_ptr<const void> asset;  ///< Null for one that failed, or is being loaded.
        bool isAsked = true;
    };

    struct Kind {
        std::vector<std::pair<std::string, Loader<void>>> loaders;
        StringMap<Loaded> loaded;
    };

    struct Source {
        std::string key;
        const Loader<void>* loader = nullptr;
    };

    void IndexRoot(const std::filesystem::path& root);
    Source Resolve(const Kind& kind, std::string_view path, std::string_view onlyExtension) const;
    std::shared_ptr<const void> Load(Kind& kind, std::string_view path, std::string_view onlyExtension);

    std::filesystem::path _shareDir;
    std::map<std::string, File> _files;  ///< By lower-case path with its extension.
    std::map<std::type_index, Kind> _kinds;
};

AssetLibrary& Assets();

}  // namespace engine
