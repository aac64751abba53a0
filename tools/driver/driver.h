#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/fwd.h"

class App;

struct DriverOptions {
    std::string dataDir;
    std::string scene = "Boot";
    std::uint64_t seed = 1;
    std::int64_t nowUnixSec = 0;
    glm::ivec2 size{1280, 720};
    std::vector<std::string> settings;  ///< Each "NAME=VALUE".
    bool drawsEveryFrame = false;       ///< As a window does, finishing each frame before the next.
};

struct CharacterInfo {
    std::string name;
    std::string model;
    engine::Vec3 position;
    int hp;
    std::string state;
};

struct GroundHit {
    engine::ObjectHandle object;
    engine::Vec3 point;
};

struct DrawReport {
    int frames = 0;
    double meanMs = 0;
    double p95Ms = 0;
    double simulationMs = 0;  ///< The mean, as are the two below.
    int triangles = 0;
    int drawCalls = 0;
};

/// Plays the real game without a window, on a virtual clock. One a process; docs/driver.md describes the commands.
///
/// The first scene starts with the first frame, so the save store can be preset until then. Whatever cannot be done
/// throws std::runtime_error.
class Driver {
public:
    static constexpr int kFramesPerSec = 30;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    // Time

    /// At least one frame. While a network request is open or a picture is being saved, frames keep to the wall clock.
    void Wait(double seconds);

    /// Moves the calendar only.
    void Skip(double seconds);

    /// As Wait, drawing and finishing every frame.
    DrawReport Draw(double seconds);

    // Input. A tap takes two frames; the others take one, once the game has started.

    /// Of several objects that `path` fits, the one that a finger can reach.
    void Tap(std::string_view path);
    void TapText(std::string_view start);
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 pixel);
    void Key(std::string_view name, bool isDown);
    void Type(std::string text);
    void Suspend();
    void Resume();

    /// As the player closes the game. Throws std::runtime_error when some changes could be saved nowhere.
    void Close();

    // The game scene

    /// Zero lets go.
    void Stick(engine::Vec2 tilt);
    void Teleport(engine::Vec3 position, float yawDeg);

    /// The player first.
    std::vector<CharacterInfo> Characters() const;

    /// The first solid thing along the ray that is no character.
    std::optional<GroundHit> Ray(engine::Vec3 origin, engine::Vec3 direction) const;

    // Looking

    const std::string& Scene() const;
    std::vector<std::string> Texts() const;

    /// An active object if there is one, or else an inactive one, or none.
    engine::ObjectHandle Object(std::string_view path) const;

    /// `name` is an asset's path or, for clips, sounds and music, also its bare name, downloadable or not.
    bool AssetLoads(std::string_view kind, std::string_view name) const;

    // Both since the previous call.
    std::vector<std::string> Sounds();
    std::vector<std::string> Warnings();

    /// Draws one frame into a PNG file.
    void Shot(const std::string& file);

private:
    void RunFrame();
    void WaitForBackgroundWork() const;
    void Simulate();
    void Send(engine::InputEvent event);
    void TapAt(engine::Vec2 pixel);

    std::int64_t _startMillis;
    std::int64_t _frameCount = 0;
    bool _drawsEveryFrame;
    std::unique_ptr<App> _app;
};
