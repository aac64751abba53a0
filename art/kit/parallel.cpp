/*
 * Shares a loop out among threads that each take the next index from one counter until none is
 * left.
 */
#include "kit/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace art {
namespace {

// Set in each worker, so that a nested loop doesn't start more threads.
thread_local bool isWorker = false;

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    const std::size_t threadCount = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0, which also ends up here.
    if (isWorker || threadCount < 2) {
        for (std::size_t i = 0; i < count; ++i) body(i);
        return;
    }

    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto work = [&] {
        isWorker = true;
        try {
            for (std::size_t i = next++; i < count; i = next++) body(i);
        } catch (...) {
            // Bodies already running finish, but no new ones start.
            next = count;
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };
    {
        // Leaving this block joins the workers, so `failure` can then be read without a lock.
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < threadCount; ++i) workers.emplace_back(work);
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace art
