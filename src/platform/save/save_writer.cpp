#include "platform/save/save_writer.h"

#include <utility>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kRetryInterval{2};

}  // namespace

SaveWriter::SaveWriter(SaveFile file)
    : _file(std::move(file)), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SaveWriter::Submit(SaveChanges changes) {
    const std::lock_guard lock(_mutex);
    changes.merge(_unwritten);
    _unwritten = std::move(changes);
    ++_attemptsAsked;
    _changed.notify_all();
}

bool SaveWriter::Wait() {
    std::unique_lock lock(_mutex);
    const std::uint64_t attempt = ++_attemptsAsked;
    _changed.notify_all();
    _changed.wait(lock, [&] { return _attemptsMade >= attempt; });
    return !_isFailing;
}

void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        _changed.wait_for(lock, stop, kRetryInterval, [this] { return _attemptsMade < _attemptsAsked; });
        const std::uint64_t attempt = _attemptsAsked;
        if (SaveChanges changes = std::exchange(_unwritten, {}); !changes.empty()) {
            lock.unlock();
            const bool isWritten = TryWrite(changes);
            lock.lock();
            // A merge keeps what is there already, which is the newer.
            if (!isWritten) _unwritten.merge(changes);
        }
        _attemptsMade = attempt;
        _changed.notify_all();
    }
}

bool SaveWriter::TryWrite(const SaveChanges& changes) {
    try {
        _file.Write(changes);
        if (_isFailing.exchange(false)) engine::LogInfo("The game is being saved again");
        return true;
    } catch (const std::runtime_error& error) {
        if (!_isFailing.exchange(true))
            engine::LogError("The game cannot be saved, and will try again: {}", error.what());
        return false;
    }
}

}  // namespace platform
