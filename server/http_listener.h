#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "platform/net/http.h"
#include "server/request.h"

namespace httplib {
class Server;
}

namespace server {

/// Serves a handler over HTTP, on the loopback address only, for as long as it lives.
class HttpListener {
public:
    using Handler = std::function<platform::HttpAnswer(const Request&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    /// What a game's "server_url" must be to reach this.
    const std::string& BaseUrl() const { return _baseUrl; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _baseUrl;
    std::jthread _thread;
};

}  // namespace server
