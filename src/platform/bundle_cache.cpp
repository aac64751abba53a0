/*
 * Serves asset bundles from disk when it can and from the network when it can't. Fetch parses the
 * cached file first and sends a request only if reading or parsing throws. The caller then polls
 * IsDone, which parses the finished answer and writes it to the cache file that Fetch chose. Both
 * paths go through Bundle::Parse, so a cached copy meets the same checks as a fresh one.
 */
#include "platform/bundle_cache.h"

#include <filesystem>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/net/http.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxBundleBytes = 32 << 20;

/// Made of what we asked for alone, so that no answer has a say in where it is written.
std::string CacheFileName(std::string_view url, int version) {
    // The hash covers the whole address, so two addresses that both end in "/walk.bin" still get
    // separate files.
    return fmt::format("{}-{:08x}-v{}", PercentEncode(url.substr(url.rfind('/') + 1)), engine::StableHash(url),
                       version);
}

void TryToCache(const fs::path& file, std::string_view bytes) {
    try {
        // A failed write costs only another download later, so the bundle already parsed stays
        // usable.
        engine::WriteFile(file, bytes);
    } catch (const std::runtime_error& error) {
        engine::LogWarning("A download cannot be cached: {}", error.what());
    }
}

}  // namespace

Bundle Bundle::Parse(const std::string& bytes) {
    Bundle bundle{.sizeBytes = bytes.size()};
    if (bytes.starts_with("OggS")) {
        bundle.sounds.push_back(engine::AudioClip::FromOgg(bytes));
    } else {
        bundle.clips = engine::ParseClips(bytes);
        if (bundle.clips.empty()) throw std::runtime_error("it holds no assets");
    }
    return bundle;
}

bool BundleDownload::IsDone() {
    if (!_transfer) return true;
    if (!_transfer->IsDone()) return false;

    // Emptying the member makes later calls return at the top, while the local pointer keeps the
    // body alive for parsing.
    const auto transfer = std::exchange(_transfer, nullptr);
    _error = transfer->Error();
    if (!_error.empty()) return true;

    try {
        _content = Bundle::Parse(transfer->Body());
        // Parsing comes first, as it throws on bad data before anything reaches the disk.
        TryToCache(_cacheFile, transfer->Body());
    } catch (const std::exception& error) {
        _error = fmt::format("The bundle is malformed: {}", error.what());
    }
    return true;
}

BundleDownload BundleCache::Fetch(const std::string& url, int version) const {
    BundleDownload download;
    download._cacheFile = fs::path(_folder) / CacheFileName(url, version);
    try {
        download._content = Bundle::Parse(engine::ReadFile(download._cacheFile));
    } catch (const std::exception&) {
        download._transfer = Http().Send({.url = url, .maxAnswerBytes = kMaxBundleBytes});
    }
    return download;
}

}  // namespace platform
