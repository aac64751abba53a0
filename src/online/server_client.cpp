/*
 * Sends requests to the game server and looks at each by timer until it is done or its time is up.
 * LoadServer starts the transfer, PollLater keeps looking, and Deliver picks the one callback that
 * suits the outcome. doLineCSV is for callers whose answer is a table.
 */
#include "online/server_client.h"

#include <fmt/core.h>

#include "core/timers.h"
#include "engine/base/strings.h"
#include "platform/build_settings.h"
#include "platform/net/http.h"

namespace Com {
namespace {

constexpr float kPollIntervalSec = 0.25f;
// 5 seconds at 0.25 seconds a poll make 20 polls.
constexpr int kMaxPolls = static_cast<int>(kServerPatienceSec / kPollIntervalSec);

struct OpenRequest {
    std::shared_ptr<const platform::HttpTransfer> transfer;
    ServerCallbacks callbacks;
    int pollCount = 0;
};

void Deliver(const platform::HttpTransfer& transfer, const ServerCallbacks& callbacks) {
    if (!transfer.Error().empty()) {
        if (callbacks.callBackError) callbacks.callBackError();
    } else if (callbacks.callBackWWW) {
        callbacks.callBackWWW(transfer);
    } else if (callbacks.callBack) {
        callbacks.callBack(transfer.Body());
    }
}

// The pending timer holds the request, which keeps it alive between polls. The transfer is looked
// at before the count, so an answer found on the 20th poll is still delivered.
void PollLater(const std::shared_ptr<OpenRequest>& request) {
    SetTimeout(
        [request] {
            if (request->transfer->IsDone()) return Deliver(*request->transfer, request->callbacks);
            if (++request->pollCount < kMaxPolls) return PollLater(request);
            if (request->callbacks.callBackAbandoned) request->callbacks.callBackAbandoned();
        },
        kPollIntervalSec);
}

}  // namespace

std::string ServerUrl(std::string_view file) { return platform::Settings().ServerBase().append(file); }

std::string SignedServerUrl(std::string_view file, std::int64_t unixSec) {
    return fmt::format("{}?d={}&p={}", ServerUrl(file), unixSec, platform::Settings().urlToken);
}

void LoadServer(std::string url, std::optional<platform::FormFields> form, ServerCallbacks callbacks) {
    PollLater(
        std::make_shared<OpenRequest>(platform::Http().Send({std::move(url), std::move(form)}), std::move(callbacks)));
}

// The span covers a temporary, so a callback must copy the fields that it wants to keep.
void doLineCSV(std::string_view s, const std::function<void(Fields)>& callBack) {
    for (const std::string_view line : engine::Split(s, '\n')) callBack(engine::Split(line, '\t'));
}

}  // namespace Com
