#pragma once

#include <filesystem>

#include "platform/ads/ad_network.h"
#include "platform/build_settings.h"
#include "platform/bundle_cache.h"
#include "platform/links.h"
#include "platform/net/http.h"
#include "platform/save_store.h"
#include "platform/share_sheet.h"
#include "platform/web/web_view.h"

namespace platform {

struct ServicesConfig {
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;
    BuildSettings settings;
    LinkOpener::Mode linkMode = LinkOpener::Mode::RecordOnly;
};

/// What a phone would supply. One exists at a time, from before the engine until after it; while it does, each service
/// is reached through the accessor in its own header: Store(), Http() and so on.
struct Services {
    /// Throws std::runtime_error, with a sentence for the player, when the data folder cannot be had, or the saved game
    /// in it cannot be opened or, damaged, moved aside.
    explicit Services(const ServicesConfig& config);
    ~Services();

    const BuildSettings settings;
    SaveStore store;
    HttpClient http;
    BundleCache bundles;
    LinkOpener links;
    ShareSheet share;
    WebView webView;
    AdNetwork ads;
};

}  // namespace platform
