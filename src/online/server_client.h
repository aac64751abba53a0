#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/types.h"
#include "platform/net/url.h"

namespace platform {
class HttpTransfer;
}

namespace Com {

/// A request that has no answer after this long is abandoned.
inline constexpr float kServerPatienceSec = 5;

/// The game server's base address followed by `file`, such as "dl/Android/motionbow".
std::string ServerUrl(std::string_view file);

/// The same with the query that most requests begin with: the time and the access token.
std::string SignedServerUrl(std::string_view file, std::int64_t unixSec);

/// At most one of them runs, once, whatever the scene is by then.
struct ServerCallbacks {
    std::function<void(const std::string& text)> callBack;
    Action callBackError;
    std::function<void(const platform::HttpTransfer&)> callBackWWW;  ///< Runs in place of `callBack`.
    Action callBackAbandoned;                                        ///< There was no answer in time.
};

/// A GET or, with a form, a POST. Nothing is retried.
void LoadServer(std::string url, std::optional<platform::FormFields> form, ServerCallbacks callbacks);

using Fields = std::span<const std::string_view>;

/// Calls back with the tab-separated fields of each line. Even an empty line has one.
void doLineCSV(std::string_view s, const std::function<void(Fields)>& callBack);

}  // namespace Com
