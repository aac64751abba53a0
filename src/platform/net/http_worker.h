#pragma once

#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/net/http.h"

namespace platform {

/// Runs all transfers side by side on one thread, so that neither a look-up nor a handshake ever holds up a frame.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void Add(HttpRequest request, std::weak_ptr<HttpTransfer> transfer);

private:
    struct Job {
        HttpRequest request;
        std::weak_ptr<HttpTransfer> transfer;
        std::string body;
        std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    };

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, Job* job);
    static void Report(Job& job, CURLcode result);

    void Run(const std::stop_token& stop);
    void StartAdded();
    void Start(Job& job);
    void ReportFinished();

    template <class Condition>
    void DropJobs(Condition condition);

    CURLM* _multi;
    std::list<Job> _running;

    std::mutex _mutex;
    std::list<Job> _added;

    std::jthread _thread;
};

}  // namespace platform
