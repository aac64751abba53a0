/*
 * Sends each request either to the in-process handler or to a network worker, and hands back a
 * transfer to poll. For network requests the client and the worker keep only weak pointers, so the
 * caller's pointer decides how long the transfer lives.
 */
#include "platform/net/http.h"

#include <algorithm>

#include "platform/net/http_worker.h"

namespace platform {
namespace {

bool IsOver(const std::weak_ptr<const HttpTransfer>& sent) {
    const auto transfer = sent.lock();
    return !transfer || transfer->IsDone();
}

}  // namespace

void HttpTransfer::Finish(long status, std::string body) {
    if (status < 200 || status >= 300) return Fail("HTTP status " + std::to_string(status));
    _body = std::move(body);
    // Set last: this atomic store is what lets another thread read the body once it sees IsDone.
    _isDone = true;
}

void HttpTransfer::Fail(std::string error) {
    _error = std::move(error);
    _isDone = true;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::ServeInProcess(std::string prefix, Handler handler) {
    _inProcessPrefix = std::move(prefix);
    _inProcessHandler = std::move(handler);
}

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request) {
    const auto transfer = std::make_shared<HttpTransfer>();
    if (_inProcessHandler && request.url.starts_with(_inProcessPrefix)) {
        // The handler runs inside Send, so this transfer is already done when the caller gets it.
        HttpAnswer answer = _inProcessHandler(request.url.substr(_inProcessPrefix.size()), request.form);
        transfer->Finish(answer.status, std::move(answer.body));
        return transfer;
    }

    if (!_worker) _worker = std::make_unique<HttpWorker>();
    _worker->Add(std::move(request), transfer);
    // Clearing out finished and abandoned transfers here keeps the list from growing with every
    // request.
    std::erase_if(_sent, IsOver);
    _sent.push_back(transfer);
    return transfer;
}

bool HttpClient::IsBusy() const { return !std::ranges::all_of(_sent, IsOver); }

}  // namespace platform
