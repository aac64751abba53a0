#include "platform/end_requests.h"

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace platform {
namespace {

/// What a session that ends sends, and the player's Ctrl+C, and a terminal that is closed.
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kNoBox = -1;

std::atomic<int> _endSignal = 0;
/// While a box is up, the status to end with: its own loop hears nothing else.
std::atomic<int> _boxExitStatus = kNoBox;
static_assert(std::atomic<int>::is_always_lock_free, "touched in a signal handler");

void NoteEndRequest(int signal) {
    _endSignal = signal;
    if (const int status = _boxExitStatus; status != kNoBox) _exit(status);
}

}  // namespace

void WatchForEndRequests() {
    for (const int signal : kEndSignals) {
        struct sigaction present {};
        if (sigaction(signal, nullptr, &present) != 0 || present.sa_handler != SIG_DFL) continue;
        struct sigaction noted {};
        noted.sa_handler = NoteEndRequest;
        sigemptyset(&noted.sa_mask);
        noted.sa_flags = SA_RESTART;
        sigaction(signal, &noted, nullptr);
    }
}

bool IsEndRequested() { return _endSignal != 0; }

void RunUnlessEndRequested(int exitStatus, const std::function<void()>& wait) {
    // A request that comes before the status is set is seen below.
    _boxExitStatus = exitStatus;
    if (!IsEndRequested()) wait();
    _boxExitStatus = kNoBox;
}

}  // namespace platform
