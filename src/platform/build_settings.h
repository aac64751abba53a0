#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a build shares with its game server, and the addresses of its links; cmake/BuildSettings.cmake describes each.
/// Many are secret, so none is ever logged. An address that is not set is empty.
struct BuildSettings {
    std::string serverUrl;
    std::string urlToken;
    std::string formToken;
    std::string grantTokenName;
    std::string grantToken;
    std::string cipherKey;
    std::string cipherIv;
    std::string checkLine;
    std::string timeLetters;
    std::string ads;
    std::string androidStoreUrl;
    std::string androidShortUrl;
    std::string androidStorePrefix;
    std::string iosStoreUrl;
    std::string iosShortUrl;
    std::string iosStorePrefix;
    std::string videoChannelUrl;
    std::string newsFeedUrl;
    std::string photoFeedUrl;
    std::string messagingUrl;
    std::string privacyPolicyUrl;
    std::string shareTestUrl;

    /// As this build was configured, except for `overrides`, each "NAME=VALUE".
    static BuildSettings Configured(const std::vector<std::string>& overrides = {});

    /// By its configured name, such as "server_url". Throws std::invalid_argument for any other, or an unfit value.
    void Set(std::string_view name, std::string_view value);

    /// The game server's folder, ending in "/". With no address set, it is one that only the built-in server answers.
    std::string ServerBase() const;
};

/// Those of the running game.
const BuildSettings& Settings();

/// Such as "1.0".
std::string_view AppVersion();

}  // namespace platform
