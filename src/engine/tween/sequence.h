#pragma once

#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

/// A procedure that waits for the engine between its steps:
///
///     Sequence Blink(ObjectHandle lamp) {
///         lamp->SetActive(false);
///         co_await WaitGameSec(0.5f);
///         lamp->SetActive(true);
///     }
///     StartSequence(lamp, Blink(lamp));
///
/// Take arguments by value, and do not make a capturing lambda a sequence: both would dangle after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::function<bool()> isReady;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Sequence() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class SequenceRunner;

    explicit Sequence(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Awaiting it resumes in the first later frame in which the condition holds.
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(std::function<bool()> isReady) : _isReady(std::move(isReady)) {}
    void await_suspend(Sequence::Coroutine coroutine) { coroutine.promise().isReady = std::move(_isReady); }

private:
    std::function<bool()> _isReady;
};

WaitUntil NextFrame();
WaitUntil WaitGameSec(float seconds);

/// Runs `sequence` up to its first wait at once. It is dropped, wherever it waits, when `owner` is destroyed.
void StartSequence(Handle<Tracked> owner, Sequence sequence);

class SequenceRunner {
public:
    void Start(Handle<Tracked> owner, Sequence sequence);
    void Update();
    void Clear() { _running.clear(); }

private:
    struct Running {
        Handle<Tracked> owner;
        Sequence sequence;
        std::uint64_t startFrame;
    };

    std::vector<Running> _running;
};

}  // namespace engine
