#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/save/save_file.h"

namespace platform {

/// Writes to the save file on a thread of its own, since a commit waits for the disk far longer than a frame lasts.
/// Changes that pile up meanwhile, or that the disk has refused, join the next transaction.
class SaveWriter {
public:
    explicit SaveWriter(SaveFile file);

    void Submit(SaveChanges changes);

    /// Until everything submitted has been written, or tried once more. False when some of it is still unwritten.
    bool Wait();

    bool IsFailing() const { return _isFailing; }

private:
    void Run(const std::stop_token& stop);
    bool TryWrite(const SaveChanges& changes);

    SaveFile _file;
    std::atomic<bool> _isFailing = false;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    SaveChanges _unwritten;
    std::uint64_t _attemptsAsked = 0;
    std::uint64_t _attemptsMade = 0;

    std::jthread _thread;  ///< Last, so that it ends before the rest does.
};

}  // namespace platform
