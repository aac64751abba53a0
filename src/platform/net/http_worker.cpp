/*
 * Drives libcurl's multi interface from one background thread. Add queues a job under the mutex
 * and wakes the loop; Run then moves queued jobs to the running list, lets curl work, reports what
 * has finished and drops jobs whose transfer is gone. The running list is touched by that thread
 * alone and so needs no lock.
 */
#include "platform/net/http_worker.h"

#include <algorithm>

namespace platform {
namespace {

// Letting go of a transfer wakes nobody, so this also bounds how long an idle loop takes to notice
// it.
constexpr int kIdleWaitMillis = 500;
constexpr long kConnectTimeoutSec = 15;
constexpr long kStallTimeoutSec = 20;
// A transfer slower than this for the whole stall time is ended; there is no limit on total time,
// so a long but steady download can finish.
constexpr long kStallBytesPerSec = 100;
constexpr long kMaxRedirects = 3;

bool IsLoopback(std::string_view url) { return url.starts_with("http://127.0.0.1:"); }

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Started last, because Run uses the multi handle at once.
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpWorker::~HttpWorker() {
    // The stop must be requested before the wake-up, or the loop could go back to waiting. The
    // join must precede the clean-up, since the thread uses the multi handle until it returns.
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    _added.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpWorker::Add(HttpRequest request, std::weak_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(_mutex);
    _added.push_back({std::move(request), std::move(transfer)});
    // This call is one that curl allows from another thread while the loop is polling.
    curl_multi_wakeup(_multi);
}

void HttpWorker::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartAdded();
        int activeCount = 0;
        curl_multi_perform(_multi, &activeCount);
        ReportFinished();
        // ReportFinished has reset the pointers of finished jobs, so they go in the same pass as
        // abandoned ones.
        DropJobs([](const Job& job) { return job.transfer.expired(); });
        curl_multi_poll(_multi, nullptr, 0, kIdleWaitMillis, nullptr);
    }
    DropJobs([](const Job&) { return true; });
}

void HttpWorker::StartAdded() {
    const std::lock_guard lock(_mutex);
    for (Job& job : _added) Start(job);
    // Splicing relinks the list nodes without moving the jobs, so the job address given to curl in
    // Start stays valid.
    _running.splice(_running.end(), _added);
}

void HttpWorker::Start(Job& job) {
    CURL* handle = job.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSec);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSec);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSec);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &job);
    // An empty proxy name overrides any proxy set in the environment, so loopback requests go
    // direct.
    if (IsLoopback(job.request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    // curl copies the form here, so the temporary string may die after the call.
    if (job.request.form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(*job.request.form).c_str());
    curl_multi_add_handle(_multi, handle);
}

std::size_t HttpWorker::Receive(const char* bytes, std::size_t, std::size_t count, Job* job) {
    // An answer of exactly the limit passes. Returning less than was offered makes curl stop with
    // CURLE_WRITE_ERROR, which Report words as an answer that is too long.
    if (job->body.size() + count > job->request.maxAnswerBytes) return 0;
    job->body.append(bytes, count);
    return count;
}

void HttpWorker::ReportFinished() {
    int queuedCount = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queuedCount)) {
        const auto job = std::ranges::find(_running, message->easy_handle, [](Job& job) { return job.handle.get(); });
        Report(*job, message->data.result);
        // The job is only marked here; DropJobs removes it once the messages have been read.
        job->transfer.reset();
    }
}

void HttpWorker::Report(Job& job, CURLcode result) {
    const auto transfer = job.transfer.lock();
    if (!transfer) return;
    if (result == CURLE_WRITE_ERROR) return transfer->Fail("The answer is too long");
    if (result != CURLE_OK) return transfer->Fail(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(job.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 still counts as CURLE_OK, so Finish judges the status.
    transfer->Finish(status, std::move(job.body));
}

template <class Condition>
void HttpWorker::DropJobs(Condition condition) {
    _running.remove_if([&](const Job& job) {
        if (!condition(job)) return false;
        // The handle must leave the multi handle before the job's destruction frees it.
        curl_multi_remove_handle(_multi, job.handle.get());
        return true;
    });
}

}  // namespace platform
