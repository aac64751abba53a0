/*
 * Turns the command line into one run of the game and an exit code. The options are parsed into
 * one struct, which MakeConfig translates for App; Play then builds the app, opens audio, runs the
 * main loop and closes. A std::exception thrown on that path reaches main, which logs it, prints
 * it, shows it to the player and returns a failing code.
 */
#include <csignal>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/main_loop.h"
#include "app/size_option.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "platform/device.h"
#include "platform/end_requests.h"
#include "platform/window.h"

namespace {

struct Options {
    std::string dataDir;
    std::string scene = kBootScene;
    platform::WindowConfig window;
    // Empty means no limit, because the loop's frame count never equals an empty optional.
    std::optional<std::uint64_t> frameLimit;
};

AppConfig MakeConfig(const Options& options) {
    // One option moves both directories: with "--data-dir /tmp/q" the cache goes to
    // "/tmp/q/cache".
    const bool hasOwnDir = !options.dataDir.empty();
    return {.services = {.dataDir = hasOwnDir ? options.dataDir : platform::DefaultDataDir(),
                         .cacheDir = hasOwnDir ? options.dataDir + "/cache" : platform::DefaultCacheDir(),
                         .settings = platform::BuildSettings::Configured(),
                         .linkMode = platform::LinkOpener::Mode::Browser},
            .window = options.window,
            .firstScene = options.scene,
            .seed = std::random_device()(),
            .calendar = platform::SystemUnixMillis};
}

void SetIcon(platform::Window& window) {
    // A std::runtime_error costs only the icon and leaves a warning. Without this handler it would
    // reach main and end the run.
    try {
        const auto icon = engine::Image::Decode(engine::ReadFile(engine::InstalledShareDir() / QUORVEL_ICON));
        window.SetIcon(icon.size, icon.pixels.data());
    } catch (const std::runtime_error& error) {
        engine::LogWarning("The window has no icon: {}", error.what());
    }
}

void Play(const Options& options) {
    // A write beyond a file size limit is to fail like any other, and be retried.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);

    App app(MakeConfig(options));
    SetIcon(app.Window());
    engine::Audio().OpenDevice();
    RunMainLoop(app, options.frameLimit);
    // Reached only when the loop returns; an exception from it skips this call. Close may throw as
    // well, and main then reports that as a failed run.
    app.Close();
}

}  // namespace

int main(int argc, char** argv) {
    // Before SDL takes the signals for itself.
    platform::WatchForEndRequests();
    Options options;
    CLI::App cli("Quorvel: fuse with whatever you touch.", "quorvel");
    cli.set_version_flag("--version", fmt::format("Quorvel {}", platform::AppVersion()));
    cli.add_option("--data-dir", options.dataDir, "Keep the saved game, the log and downloads here")->type_name("DIR");
    AddSizeOption(cli, options.window.size);
    cli.add_flag("--fullscreen", options.window.isFullscreen, "Fill the screen");
    cli.add_option("--scene", options.scene, "Start in this scene, such as one of the test scenes")->type_name("NAME");
    cli.add_option("--frames", options.frameLimit, "Quit after drawing this many frames")->type_name("N");
    // Returns from main on "--help", "--version" or a bad option, so by then no App or window has
    // been made.
    CLI11_PARSE(cli, argc, argv);

    try {
        Play(options);
    } catch (const std::exception& error) {
        engine::WriteLogFile(engine::LogLevel::Error, error.what());
        std::cerr << error.what() << '\n';
        platform::ShowStopNotice(error.what(), EXIT_FAILURE);
        return EXIT_FAILURE;
    }
}
