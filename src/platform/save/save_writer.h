#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/save/save_file.h"
#include "platform/save/unsaved_changes.h"

namespace platform {

/// Writes to the save file on a thread of its own, since a commit waits for the disk far longer than a frame lasts.
/// Changes that pile up meanwhile, or that the disk has refused, join the next transaction. While the save file
/// refuses them, they are kept aside as well, so that closing or ending the game loses none that could be written, and
/// the save file is tried again every second.
///
/// A change is on the disk, in one file or the other, within half a second of being submitted, and no wait lasts much
/// longer than that: a write keeps its changes aside as soon as another program is found to hold the save file, waits
/// only a moment for it, and gives up at once for someone who waits.
class SaveWriter {
public:
    SaveWriter(SaveFile file, UnsavedChanges unsaved);

    void Submit(SaveChanges changes);

    /// Until everything submitted has been written, or tried once more, and tells where it went.
    SaveOutcome Wait();

    SaveTrouble Trouble() const { return _trouble; }

private:
    void Run(const std::stop_token& stop);
    bool TryWrite(const SaveChanges& changes, bool hasNew, const std::function<bool()>& givesUp);
    void KeepAside(const SaveChanges& changes, SaveOutcome& outcome);
    static void Report(const SaveOutcome& before, const SaveOutcome& now);

    SaveFile _file;
    UnsavedChanges _unsaved;
    std::atomic<SaveTrouble> _trouble = SaveTrouble::None;
    SaveOutcome _latest;  ///< Of the last attempt, for the writing thread alone.

    std::mutex _mutex;
    std::condition_variable_any _changed;
    SaveChanges _unwritten;
    bool _hasNewChanges = false;  ///< Since the last attempt.
    SaveOutcome _published;       ///< Of the last attempt, for those who wait.
    std::uint64_t _attemptsAsked = 0;
    std::uint64_t _attemptsMade = 0;
    std::atomic<std::uint64_t> _waits = 0;

    std::jthread _thread;  ///< Last, so that it ends before the rest does.
};

}  // namespace platform
