/*
 * Publishes the one live Services through a file-local pointer that the accessors dereference
 * unchecked, so they work only from the end of its constructor to the start of its destructor.
 */
#include "platform/services.h"

namespace platform {
namespace {

Services* running = nullptr;

}  // namespace

Services::Services(const ServicesConfig& config)
    : settings(config.settings),
      store(config.dataDir, config.cacheDir),
      bundles(config.cacheDir / "bundles"),
      links(config.linkMode),
      share(config.dataDir),
      ads(settings.ads) {
    // Set last, so no member's constructor can reach another service through the accessors.
    running = this;
}

Services::~Services() { running = nullptr; }

const BuildSettings& Settings() { return running->settings; }
HttpClient& Http() { return running->http; }
BundleCache& Bundles() { return running->bundles; }
LinkOpener& Links() { return running->links; }
ShareSheet& Sharing() { return running->share; }
WebView& Web() { return running->webView; }
AdNetwork& Ads() { return running->ads; }

}  // namespace platform
