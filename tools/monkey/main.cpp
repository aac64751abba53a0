/*
 * Lets a Monkey play for a number of game minutes, printing memory use and a tally after each
 * stretch. Whatever is thrown during play ends the run with the latest moves, the reason, a
 * picture of the screen and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "monkey.h"
#include "platform/device.h"

int main(int argc, char** argv) {
    // Fixed, because a calendar that started at the real time would differ from run to run and the
    // seed alone couldn't repeat one.
    constexpr std::int64_t kStartUnixSec = 1712750400;
    constexpr int kMinutesPerReport = 10;

    DriverOptions options{.nowUnixSec = kStartUnixSec};
    int minutes = 10;
    bool isSounding = false;
    CLI::App cli("Plays Quorvel at random. Fails on a warning, a negative balance or a screen with no way out.");
    cli.add_option("--data-dir", options.dataDir, "A folder for the saved game, which may hold an earlier run's")
        ->type_name("DIR")
        ->required();
    cli.add_option("--seed", options.seed, "The same seed and saved game repeat the run")->capture_default_str();
    cli.add_option("--minutes", minutes, "Of game time")->capture_default_str();
    cli.add_flag("--draw", options.drawsEveryFrame, "Draws every frame, as the game's window does");
    cli.add_flag("--sound", isSounding, "Plays into a silent sound device, unless SDL_AUDIODRIVER names another");
    CLI11_PARSE(cli, argc, argv);

    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
    Driver game(options);
    if (isSounding) {
        // The final 0 leaves a value that is already set alone. This has to come before OpenDevice
        // to have an effect on it.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Audio().OpenDevice();
        if (!engine::Audio().Output()) {
            std::cerr << "No sound device opens" << std::endl;
            return EXIT_FAILURE;
        }
    }
    // One seed serves both the game's chance and the monkey's choices.
    Monkey monkey(game, options.seed);
    try {
        for (int played = 0; played < minutes;) {
            // The last stretch may be shorter: 25 minutes are played as 10, 10 and 5. With zero or
            // fewer minutes nothing is played.
            const int stretch = std::min(kMinutesPerReport, minutes - played);
            monkey.Play(stretch * 60);
            played += stretch;
            const MonkeyTally& tally = monkey.Tally();
            std::cout << fmt::format(
                             "{} minutes, {} MiB, at most {} MiB; {} warps, {} scene changes, {} language "
                             "changes, {} suspensions",
                             played, platform::ReservedMemoryBytes() >> 20, platform::PeakReservedMemoryBytes() >> 20,
                             tally.warps, tally.sceneChanges, tally.languageChanges, tally.suspensions)
                      << std::endl;
        }
    } catch (const std::exception& fault) {
        // The report is flushed before the picture is drawn, so it isn't lost if drawing fails.
        const std::string picture = options.dataDir + "/fault.png";
        std::cout << fmt::format("{}\n\n{}\nSee {}\n", fmt::join(monkey.LatestMoves(), "\n"), fault.what(), picture)
                  << std::flush;
        game.Shot(picture);
        return EXIT_FAILURE;
    }
}
