/*
 * Runs coroutines as sequences: Start takes one to its first wait, and each Update polls the
 * conditions of the waiting ones and resumes those that are ready. Finished or ownerless sequences
 * are dropped at the end of Update.
 */
#include "engine/tween/sequence.h"

#include "engine/base/callback.h"
#include "engine/time/clock.h"

namespace engine {

WaitUntil NextFrame() {
    return WaitUntil([] { return true; });
}

WaitUntil WaitGameSec(float seconds) {
    return WaitUntil([endSec = Time().GameSec() + seconds] { return Time().GameSec() >= endSec; });
}

void SequenceRunner::Start(Handle<Tracked> owner, Sequence sequence) {
    if (!owner) return;
    RunGuarded([&] { sequence._coroutine.resume(); });
    if (!sequence._coroutine.done()) _running.push_back({owner, std::move(sequence), Time().FrameCount()});
}

void SequenceRunner::Update() {
    // By index: a step may start more sequences.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // startFrame keeps a sequence from taking its second step in the frame that started it.
        if (!_running[i].owner || _running[i].startFrame == Time().FrameCount()) continue;
        // The handle is copied because resuming may grow _running and move its elements.
        const Sequence::Coroutine coroutine = _running[i].sequence._coroutine;
        RunGuarded([&] {
            if (coroutine.promise().isReady()) coroutine.resume();
        });
    }
    std::erase_if(_running,
                  [](const Running& running) { return !running.owner || running.sequence._coroutine.done(); });
}

}  // namespace engine
