/*
 * Runs an httplib server on its own thread and hands requests below one folder to a handler. The
 * constructor sets up, binds and then waits until the server runs, so BaseUrl can be used as soon
 * as it returns. The handler is called on the library's threads, possibly several at once.
 */
#include "server/http_listener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::string_view kFolder = "/quorvel/";
// 64 << 10 is 65536 bytes.
constexpr std::size_t kMaxFormBytes = 64 << 10;
constexpr time_t kKeepAliveSec = 1;

}  // namespace

HttpListener::HttpListener(int port, Handler handler) : _server(std::make_unique<httplib::Server>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // Stays the answer for a target outside the folder, which the handler never sees.
        platform::HttpAnswer answer{404, "Not found"};
        if (request.target.starts_with(kFolder)) {
            // "/quorvel/login.php?p=x" reaches the handler as "login.php?p=x", with the query
            // still attached.
            answer = handler(Request(request.target.substr(kFolder.size()), platform::DecodeForm(request.body)));
        }
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    _server->Get(".*", serve).Post(".*", serve);
    _server->set_payload_max_length(kMaxFormBytes).set_keep_alive_timeout(kKeepAliveSec);

    // The library's default would let a second server share the port.
    _server->set_socket_options([](int socket) {
        // SO_REUSEADDR lets a restarted server take its port back while old connections are still
        // timing out.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // bind_to_port tells only success or failure, so its result is turned into the port or -1, as
    // bind_to_any_port gives it.
    const int bound = port == 0 ? _server->bind_to_any_port(kHost) : _server->bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Port {} is not free.", port));
    _baseUrl = fmt::format("http://{}:{}{}", kHost, bound, kFolder);

    // A server that is not running yet would ignore being stopped.
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

// stop makes listen_after_bind return. _thread is declared last, so it is destroyed and joined
// first, while _server still exists.
HttpListener::~HttpListener() { _server->stop(); }

}  // namespace server
