#include "app/app.h"

#include <utility>

#include "app/scripts.h"
#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "platform/overlay.h"

namespace {

/// Before the services, so that what the save store finds on opening is in the log.
const platform::ServicesConfig& OpenLogFileFirst(const platform::ServicesConfig& config) {
    engine::OpenLogFile(config.dataDir / "quorvel.log");
    return config;
}

}  // namespace

App::App(const AppConfig& config) : _windowConfig(config.window), _services(OpenLogFileFirst(config.services)) {
    if (_services.settings.serverUrl.empty()) UseBuiltInServer(config.calendar);

    const glm::ivec2 screenSize = config.window.isOffscreen ? config.window.size : Window().PixelSize();
    _engine.emplace(engine::EngineConfig{engine::InstalledShareDir(), config.seed, config.calendar, screenSize});
    RegisterScripts(engine::Components());

    if (!engine::Scenes().Exists(config.firstScene)) {
        const std::string folder = engine::Assets().ShareDir().string();
        throw std::runtime_error(platform::IsPlayerJapanese()
                                     ? fmt::format("{} に {} というシーンはありません。", folder, config.firstScene)
                                     : fmt::format("There is no scene called {} in {}.", config.firstScene, folder));
    }
    engine::Scenes().Load(config.firstScene);

    ReportSetAside();
}

platform::Window& App::Window() { return _window ? *_window : _window.emplace(_windowConfig); }

void App::RunFrame(double realDeltaSec) {
    _services.ads.Update(realDeltaSec);
    if (_services.ads.IsCoveringGame()) {
        _engine->RunInterfaceOnly(realDeltaSec);
    } else {
        _engine->RunFrame(realDeltaSec);
        SendFirstResume();
    }
    _services.store.EndFrame();
    _services.share.Update();
    ReportSaveTrouble();
}

engine::DrawStats App::Draw() {
    // A long game frees 5 to 10 MiB in ten seconds, which stay counted against it until they go back. A trim takes
    // about a millisecond.
    constexpr double kTrimIntervalSec = 3;
    // At a new scene too, so that what the old one held is back before the new one's pictures are sent, and again
    // once they are: its first frame decodes them all, and that scratch would otherwise stay counted until the next.
    const std::string& scene = engine::CurrentScene().Name();
    const bool isNewScene = scene != _trimmedScene;
    if (engine::Time().RealSec() > _lastTrimSec + kTrimIntervalSec || isNewScene) {
        _lastTrimSec = engine::Time().RealSec();
        _trimmedScene = scene;
        platform::Window::ReturnFreedMemory();
    }
    Window();
    const engine::DrawStats stats = _engine->Draw();
    if (isNewScene) platform::Window::ReturnFreedMemory();
    return stats;
}

void App::Suspend() {
    _services.ads.NotifyLeaving();
    engine::CurrentScene().NotifyPause(true);
    _services.store.Commit();
}

// Under a full-screen ad the game is not back yet; the ad's closing resumes it.
void App::Resume() {
    if (!_services.ads.IsCoveringGame()) engine::CurrentScene().NotifyPause(false);
}

void App::UseBuiltInServer(const engine::Calendar& calendar) {
    _builtInServer.emplace(_services.settings, engine::InstalledShareDir() / "downloads", calendar);
    _services.http.ServeInProcess(_services.settings.ServerBase(), [this](std::string_view target, const auto& form) {
        return _builtInServer->Handle({target, form});
    });
}

// The game starts out suspended, and a phone would tell it that it has the player's attention.
void App::SendFirstResume() {
    const std::string& scene = engine::CurrentScene().Name();
    if (scene.empty() || scene == kBootScene || std::exchange(_hasSentFirstResume, true)) return;
    engine::CurrentScene().NotifyPause(false);
}

// Another program often holds the save for a moment only, which the player need not hear of: a trouble is told once it
// has lasted some seconds, and its end once it has been told.
void App::ReportSaveTrouble() {
    using enum platform::SaveTrouble;
    constexpr double kTellAfterSec = 3;
    const platform::SaveTrouble trouble = _services.store.Trouble();
    if (trouble == None) {
        _saveTroubleSinceSec.reset();
        if (std::exchange(_toldSaveTrouble, None) != None) {
            ShowNotice(platform::Notice::SaveResumed, _services.store.FilePath());
        }
        return;
    }
    const double nowSec = engine::Time().RealSec();
    if (!_saveTroubleSinceSec) _saveTroubleSinceSec = nowSec;
    if (trouble == _toldSaveTrouble || nowSec < *_saveTroubleSinceSec + kTellAfterSec) return;
    _toldSaveTrouble = trouble;
    const platform::Notice notice = trouble == Locked       ? platform::Notice::SaveLocked
                                    : trouble == DiskFull   ? platform::Notice::SaveDiskFull
                                    : trouble == NotAllowed ? platform::Notice::SaveNotAllowed
                                                            : platform::Notice::SaveFailing;
    ShowNotice(notice, _services.store.FilePath());
}

void App::Close() { _services.store.Close(); }

void App::ReportSetAside() {
    using enum platform::Notice;
    const platform::SaveStore& store = _services.store;
    std::vector<platform::NoticeLine> lines;
    if (const std::string& file = store.SetAsideFile(); !file.empty()) {
        const platform::Notice notice = store.KeptCount() == 0     ? SaveSetAside
                                        : store.WasIncomplete()    ? SavePartlyLost
                                        : store.DamagedCount() > 0 ? SaveValuesReset
                                                                   : SaveMended;
        lines.push_back({notice, file, notice == SaveValuesReset ? std::to_string(store.DamagedCount()) : ""});
    }
    for (const auto& [trouble, path] : store.KeptFilesLeft()) {
        using enum platform::KeptTrouble;
        const platform::Notice notice = trouble == Damaged     ? KeptDamaged
                                        : trouble == Outdated  ? KeptOutdated
                                        : trouble == Unmatched ? KeptUnmatched
                                        : trouble == Foreign   ? KeptForeign
                                                               : KeptUnreadable;
        lines.push_back({notice, path, ""});
    }
    platform::ShowNoticesInTurn(std::move(lines));
}
