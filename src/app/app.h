#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/services.h"
#include "platform/window.h"
#include "server/game_server.h"

inline constexpr const char* kBootScene = "Boot";

struct AppConfig {
    platform::ServicesConfig services;
    platform::WindowConfig window;
    std::string firstScene = kBootScene;
    std::uint64_t seed = 1;
    engine::Calendar calendar;
};

/// The running game, as the real program and the driver share it. Its host supplies time and input. The game keeps
/// state for the life of the process, so a process runs one App, once.
class App {
public:
    /// Throws std::runtime_error, with a sentence for the player, when the game cannot start.
    explicit App(const AppConfig& config);

    /// An offscreen window is opened only now, so that a run that never draws needs no OpenGL.
    platform::Window& Window();

    /// The first scene starts in the first frame.
    void RunFrame(double realDeltaSec);
    engine::DrawStats Draw();
    void Resize(glm::ivec2 pixelSize) { _engine->Resize(pixelSize); }

    /// The app has gone into the background, where everything is saved, or come back.
    void Suspend();
    void Resume();

    /// The player is closing the game: everything is saved. Throws std::runtime_error, with a sentence for the player,
    /// when some of it could be written nowhere.
    void Close();

private:
    void UseBuiltInServer(const engine::Calendar& calendar);
    void SendFirstResume();
    void ReportSetAside();
    void ReportSaveTrouble();

    platform::WindowConfig _windowConfig;
    platform::Services _services;
    std::optional<server::GameServer> _builtInServer;
    std::optional<platform::Window> _window;
    std::optional<engine::Engine> _engine;

    bool _hasSentFirstResume = false;
    platform::SaveTrouble _toldSaveTrouble = platform::SaveTrouble::None;
    std::optional<double> _saveTroubleSinceSec;
    double _lastTrimSec = 0;
    std::string _trimmedScene;  ///< The scene of the last trim.
};
