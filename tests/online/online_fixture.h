/*
 * Runs the game against a real HTTP listener that belongs to the test. A request goes through
 * Answer, which logs it, then uses up a one-off wrong answer if one is queued, then lets the
 * current health decide, and otherwise asks the game server. The mutex guards the log, the wrong
 * answers and the health, which the test and the listener's handler share.
 */
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "playthroughs/game_fixture.h"
#include "server/game_server.h"
#include "server/http_listener.h"

/// The game against the stand-in server, over real HTTP. The server notes what it is asked, and can be made to
/// misbehave.
class OnlineTest : public GameTest {
public:
    enum class Health { Sound, Down, Slow, Rubbish };

protected:
    static constexpr const char* kUid = "0123456789abcdef";

    OnlineTest() { _options.settings = {"server_url=" + _listener->BaseUrl()}; }

    ~OnlineTest() override { SetHealth(Health::Down); }

    /// A server that is down stays down.
    void SetHealth(Health health) {
        {
            const std::lock_guard lock(_mutex);
            _health = health;
        }
        _healthChanged.notify_all();
        // The listener goes after the lock is released and the waiters are woken, because a
        // handler held in Answer needs the mutex to finish.
        if (health == Health::Down) _listener.reset();
    }

    /// The next request for `file` gets `answer` in place of the server's.
    void Misanswer(const std::string& file, platform::HttpAnswer answer) {
        const std::lock_guard lock(_mutex);
        _misanswers[file] = std::move(answer);
    }

    /// Oldest first.
    std::vector<server::Request> RequestsFor(std::string_view file) {
        const std::lock_guard lock(_mutex);
        std::vector<server::Request> found = _requests;
        std::erase_if(found, [&](const server::Request& request) { return request.file != file; });
        return found;
    }

    /// It stands still.
    std::atomic<std::int64_t> _serverUnixSec = kNowUnixSec;
    server::GameServer _server{platform::BuildSettings::Configured(), engine::InstalledShareDir() / "downloads",
                               [this] { return _serverUnixSec * 1000; }};

private:
    platform::HttpAnswer Answer(const server::Request& request) {
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        // Extracting takes the entry out, so the request after this one is answered normally.
        if (const auto wrong = _misanswers.extract(request.file)) return wrong.mapped();
        // Downloads are served ahead of the wait, so Slow and Rubbish leave them alone.
        if (request.file.starts_with("dl/")) return _server.Handle(request);

        _healthChanged.wait(lock, [this] { return _health != Health::Slow; });
        if (_health == Health::Rubbish) return {.body = "\xff\xfe<b>notice\ncoin\t-9\nadRate\tx\t\nlatestVer\n\t\t"};
        return _server.Handle(request);
    }

    std::mutex _mutex;
    std::condition_variable _healthChanged;
    Health _health = Health::Sound;
    std::vector<server::Request> _requests;
    std::map<std::string, platform::HttpAnswer> _misanswers;
    // Declared last, so it is built after everything its handler uses and is destroyed before it.
    std::optional<server::HttpListener> _listener{std::in_place, 0,
                                                  [this](const auto& request) { return Answer(request); }};
};
