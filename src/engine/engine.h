#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/draw_stats.h"
#include "engine/time/clock.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path shareDir;
    std::uint64_t seed = 1;
    Calendar calendar = [] { return std::int64_t{0}; };
    glm::ivec2 screenSize{1280, 720};
};

/// Owns every system and runs the frame. One exists at a time; while it does, each system is reached through the
/// accessor in its own header: CurrentScene(), Time(), Assets() and so on.
///
/// The engine reads no clock and opens no window. Its host feeds it time and input and asks it to draw, so a run with
/// the same seed and input repeats exactly, with or without a screen.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Simulates one frame that lasted `realDeltaSec`.
    void RunFrame(double realDeltaSec);

    /// A frame in which the widgets answer to input and real time passes, but nothing else runs. Delayed calls that
    /// fall due wait for the next full frame.
    void RunInterfaceOnly(double realDeltaSec);

    /// Draws the scene and then the UI into the bound framebuffer of the current OpenGL ES 3 context, which must be
    /// the same each time and outlive the engine. Drawing never changes a run.
    DrawStats Draw();

    void Resize(glm::ivec2 screenSize);

    struct Systems;

private:
    /// Frees the assets that nothing has used for a while, and those that the last scene has left.
    void ReleaseUnused();

    std::unique_ptr<Systems> _systems;
};

/// In pixels.
glm::ivec2 ScreenSize();

/// Lets the pictures and models that nothing holds any more go at the end of this frame, before it is drawn, rather
/// than at the next round, as when a screen full of pictures closes just as the game starts. Those asked for since the
/// last round stay, as ever.
void ReleaseUnusedSoon();

}  // namespace engine
