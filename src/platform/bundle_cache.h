#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
struct AnimationClip;
}  // namespace engine

namespace platform {

class HttpTransfer;

/// Downloaded data: the clips of a motion, or a piece of music. Each asset knows its name.
struct Bundle {
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
    std::size_t sizeBytes = 0;

    /// Throws std::exception when `bytes` are malformed or hold no assets.
    static Bundle Parse(const std::string& bytes);
};

/// Letting go of it gives the download up.
class BundleDownload {
public:
    /// Ask until it is; the asking that finds the download complete checks and caches it.
    bool IsDone();

    /// Empty after a success. A bundle that is malformed or has no assets is an error, and is not cached.
    const std::string& Error() const { return _error; }
    const Bundle& Content() const { return _content; }

private:
    friend class BundleCache;

    std::shared_ptr<const HttpTransfer> _transfer;
    std::string _cacheFile;
    std::string _error;
    Bundle _content;
};

/// Keeps bundles on the disk by address and version, so that each is downloaded once.
class BundleCache {
public:
    explicit BundleCache(std::string folder) : _folder(std::move(folder)) {}

    /// A cached copy that has been damaged is downloaded anew.
    BundleDownload Fetch(const std::string& url, int version) const;

private:
    std::string _folder;
};

BundleCache& Bundles();

}  // namespace platform
