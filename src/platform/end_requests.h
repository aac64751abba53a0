#pragma once

#include <functional>

// The session or the player asking the game to end, by a signal.
namespace platform {

/// Takes SIGTERM, SIGINT and SIGHUP, unless they are ignored or taken already, as the session or the player asking the
/// game to end: play ends as when the window is closed, and a stop notice at once. Call it before anything else.
void WatchForEndRequests();

/// Whether the game has been asked to end since.
bool IsEndRequested();

/// Runs `wait`, which hears no signal, such as a box's own loop, unless the game has been asked to end. Asked while it
/// runs, the process ends at once with `exitStatus`.
void RunUnlessEndRequested(int exitStatus, const std::function<void()>& wait);

}  // namespace platform
