#pragma once

#include <cstdint>
#include <optional>

class App;

/// Plays in a window, by the wall clock, until it is closed or has drawn `frameLimit` frames.
void RunMainLoop(App& app, std::optional<std::uint64_t> frameLimit);
