/*
 * Passes changes from the game to one writing thread, under a mutex and with two counters, of
 * attempts asked for and attempts made. Submit piles changes up, and Wait asks for an attempt and
 * sleeps until it is made. Run takes the whole pile, lets go of the lock for TryWrite, and puts
 * the pile back if that fails. TryWrite publishes its outcome before Run counts the attempt as
 * made, so whoever waits reads a current one.
 */
#include "platform/save/save_writer.h"

#include <utility>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

}  // namespace

SaveWriter::SaveWriter(SaveFile file, UnsavedChanges unsaved)
    : _file(std::move(file)),
      _unsaved(std::move(unsaved)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SaveWriter::Submit(SaveChanges changes) {
    const std::lock_guard lock(_mutex);
    // Merge moves over only the keys that `changes` lacks, so the newest value wins: 5 submitted
    // over an unwritten 3 leaves 5.
    changes.merge(_unwritten);
    _unwritten = std::move(changes);
    _hasNewChanges = true;
    ++_attemptsAsked;
    _changed.notify_all();
}

SaveOutcome SaveWriter::Wait() {
    std::unique_lock lock(_mutex);
    const std::uint64_t attempt = ++_attemptsAsked;
    ++_waits;
    _changed.notify_all();
    _changed.wait(lock, [&] { return _attemptsMade >= attempt; });
    return _published;
}

void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        // A timeout goes on to an attempt as well, so refused changes are tried again with nobody
        // asking. A stop ends the wait early, and the body still runs to its end.
        _changed.wait_for(lock, stop, kRetryInterval, [this] { return _attemptsMade < _attemptsAsked; });
        // Read before the write: if 5 are asked for now and a Submit during the write makes it 6,
        // only 5 count as made, and the next wait ends at once.
        const std::uint64_t attempt = _attemptsAsked;
        const std::uint64_t waits = _waits;
        const bool hasNew = std::exchange(_hasNewChanges, false);
        if (SaveChanges changes = std::exchange(_unwritten, {}); !changes.empty()) {
            lock.unlock();
            // It waits no longer for another program once someone waits for it, or the game closes.
            const auto givesUp = [&] { return _waits != waits || stop.stop_requested(); };
            const bool isWritten = TryWrite(changes, hasNew, givesUp);
            lock.lock();
            // A merge keeps what is there already, which is the newer.
            if (!isWritten) _unwritten.merge(changes);
        }
        _attemptsMade = attempt;
        _changed.notify_all();
    }
}

bool SaveWriter::TryWrite(const SaveChanges& changes, bool hasNew, const std::function<bool()>& givesUp) {
    SaveOutcome outcome = _latest;
    // Trying again with nothing new need not keep the same changes aside twice.
    bool isKeptAside = !hasNew && !outcome.keptIn.empty();
    const auto keepAside = [&] {
        if (!std::exchange(isKeptAside, true)) KeepAside(changes, outcome);
    };
    // While the save file refuses changes, new ones are kept aside first, since it may well refuse them again; else as
    // soon as another program is found to hold it, while the write waits a moment for it.
    if (!outcome.IsSaved()) keepAside();
    try {
        _file.Write(changes, [&] {
            keepAside();
            return givesUp();
        });
        // Only once the save file has the changes, as until then the kept ones may be the only
        // copy on the disk.
        if (_unsaved.HasKept()) _unsaved.Clear();
        outcome = {};
    } catch (const SaveFileTrouble& error) {
        outcome.trouble = error.trouble;
        outcome.reason = error.what();
        keepAside();
    }
    Report(_latest, outcome);
    _latest = outcome;
    _trouble = outcome.trouble;
    const std::lock_guard lock(_mutex);
    _published = outcome;
    return outcome.IsSaved();
}

void SaveWriter::KeepAside(const SaveChanges& changes, SaveOutcome& outcome) {
    try {
        outcome.keptIn = _unsaved.Keep(changes, _file.State()).string();
        outcome.lostBy = SaveTrouble::None;
    } catch (const SaveFileTrouble& error) {
        // `outcome` began as the last attempt's, so a failure that goes on is logged once, not
        // every second.
        if (outcome.lostBy == SaveTrouble::None) engine::LogError("The changes cannot be kept aside: {}", error.what());
        outcome.keptIn.clear();
        outcome.lostBy = error.trouble;
    }
}

void SaveWriter::Report(const SaveOutcome& before, const SaveOutcome& now) {
    if (now.IsSaved()) {
        if (!before.IsSaved()) engine::LogInfo("The game is being saved again");
        return;
    }
    if (now.trouble == before.trouble && now.keptIn == before.keptIn) return;
    if (now.keptIn.empty()) {
        engine::LogError("The game cannot be saved ({}), and will try again", now.reason);
    } else {
        engine::LogError("The game cannot be saved ({}), and will try again; meanwhile its changes are kept in {}",
                         now.reason, now.keptIn);
    }
}

}  // namespace platform
