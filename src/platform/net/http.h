#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/net/url.h"

namespace platform {

class HttpWorker;

inline constexpr std::size_t kMaxAnswerBytes = 1 << 20;

struct HttpRequest {
    std::string url;
    std::optional<FormFields> form;  ///< Makes it a POST.
    std::size_t maxAnswerBytes = kMaxAnswerBytes;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// A request under way. Letting go of it gives the request up.
class HttpTransfer {
public:
    bool IsDone() const { return _isDone; }

    // Only once it is done.

    /// Empty after a success. It never quotes the address, whose query is secret.
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }

private:
    friend class HttpClient;
    friend class HttpWorker;

    void Finish(long status, std::string body);
    void Fail(std::string error);

    std::string _error;
    std::string _body;
    std::atomic<bool> _isDone = false;
};

/// Speaks HTTP and HTTPS on a thread of its own, verifying certificates.
class HttpClient {
public:
    /// Gets what follows the prefix of the address, and the form if there is one.
    using Handler = std::function<HttpAnswer(std::string_view target, const std::optional<FormFields>& form)>;

    HttpClient();
    ~HttpClient();

    /// Addresses that begin with `prefix` are answered at once by `handler`, and never reach the network.
    void ServeInProcess(std::string prefix, Handler handler);

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request);

    /// Whether somebody is still waiting for the network.
    bool IsBusy() const;

private:
    std::string _inProcessPrefix;
    Handler _inProcessHandler;
    std::vector<std::weak_ptr<const HttpTransfer>> _sent;
    std::unique_ptr<HttpWorker> _worker;  ///< Made for the first request that needs the network.
};

HttpClient& Http();

}  // namespace platform
