#pragma once

#include <exception>
#include <functional>

namespace engine {

using Action = std::function<void()>;

void ReportFailedCallback(const std::exception& error);

/// The engine calls all game code through this. A callback that throws, as using an empty handle does, is logged as
/// an error and abandoned, and the frame goes on: one faulty script must not cost the player the game.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportFailedCallback(error);
    }
}

}  // namespace engine
