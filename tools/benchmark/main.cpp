// Measures the real game and prints the README's tables. It judges nothing: run it on a quiet machine.
#include "core/main.h"

#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/size_option.h"
#include "core/random.h"
#include "driver/driver.h"
#include "driver/returning_player.h"
#include "engine/base/log.h"
#include "npc/animal_manager.h"
#include "npc/npc_manager.h"
#include "platform/device.h"

namespace {

struct View {
    std::string_view name;
    Vec3 position;
    float yawDeg;
    int crowd = 0;  ///< Characters added in front of the player.
};

// Three views share this place, and their crowds add up: 25, then 25 + 25 = 50, then 50 + 50 =
// 100. Their order and their counts in kViews therefore depend on each other.
constexpr Vec3 kSportsGround{-110, -1.3f, 160};

// clang-format off
constexpr View kViews[] = {
    {"forecourt crowd", {-30, -1.3f, 29}, 101},
    {"full classroom", {-0.2f, -1.25f, 19}, 180},
    {"university hall", {-121, -0.79f, 124.5f}, 0},
    {"pool", {-21.2f, 1.02f, 105}, 50},
    {"town", {-75.5f, -1.19f, -110}, 148},
    {"25 characters", kSportsGround, 0, 25},
    {"50 characters", kSportsGround, 0, 25},
    {"100 characters", kSportsGround, 0, 50},
};
// clang-format on

constexpr double kSettleSec = 4;
constexpr double kMeasureSec = 5;

// Runs from its construction, so where it is declared decides what is measured. The steady clock
// keeps changes of the system's time out of the result.
class Stopwatch {
public:
    double Millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// Draws every frame on the way, as the real game does, but does not wait between them.
void DrawUntilScene(Driver& game, std::string_view name) {
    // Draws before it looks, so that a scene change requested just before gets at least one frame.
    do {
        game.Draw(0);
    } while (game.Scene() != name);
}

// The seconds are game time, turned into a number of frames, however long the machine takes to
// draw them. The mean of a report on a single frame is that frame's own time.
double LongestFrameMillis(Driver& game, double seconds) {
    double longest = 0;
    for (int frame = 0; frame < seconds * Driver::kFramesPerSec; ++frame)
        longest = std::max(longest, game.Draw(0).meanMs);
    return longest;
}

// Characters of even index are animals and the others people, so a crowd of 25 has 13 animals and
// 12 people. The offsets are not turned with the player, so they lie in front only at yaw 0, which
// each view with a crowd uses.
void AddCrowd(const View& view) {
    for (int i = 0; i < view.crowd; ++i) {
        const Vec3 place = view.position + Vec3{Com::R(-8, 8), 0, Com::R(4, 13)};
        i % 2 == 0 ? AnimalManager::AddRadAnimal("Crowd_", place) : NPCManager::AddRandomNPC(10, 10, "Crowd", place);
    }
}

void Measure(Driver& game, const View& view, const std::string& pictureDir) {
    game.Teleport(view.position, view.yawDeg);
    AddCrowd(view);
    // These frames take in the loading and settling that follow a teleport. That gives the longest
    // frame on arrival and keeps such hitches out of the averages measured next.
    const double arrivalMs = LongestFrameMillis(game, kSettleSec);
    const DrawReport report = game.Draw(kMeasureSec);
    // Shifting by 20 bits turns bytes into whole MiB, rounded down: 1,610,612,736 bytes read 1536.
    // std::endl flushes, so each row appears as soon as its view is done.
    std::cout << fmt::format("| {} | {:.1f} | {:.1f} | {:.2f} | {:.0f} | {} | {} | {} |", view.name, report.meanMs,
                             report.p95Ms, report.simulationMs, arrivalMs, report.triangles, report.drawCalls,
                             platform::ReservedMemoryBytes() >> 20)
              << std::endl;
    // Comes after the measurement, so that saving the picture does not count in it.
    if (!pictureDir.empty()) game.Shot(fmt::format("{}/{}.png", pictureDir, view.name));
}

// Times the tap and the one frame that follows it. The clock is read before the closing tap, which
// leaves the window shut for whatever is measured next. The open button must already be on the
// screen.
double OpeningMillis(Driver& game, std::string_view openButton, std::string_view closeButton) {
    const Stopwatch watch;
    game.Tap(openButton);
    game.Draw(0);
    const double millis = watch.Millis();
    game.Tap(closeButton);
    return millis;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options{.nowUnixSec = platform::SystemUnixMillis() / 1000, .settings = {"ads=none"}};
    int quality = 3;
    std::string pictureDir;
    CLI::App cli("Measures Quorvel's frame times, loading times and memory.");
    cli.add_option("--data-dir", options.dataDir, "An empty folder for the saved game")->type_name("DIR")->required();
    cli.add_option("--quality", quality)->check(CLI::Range(1, 3))->capture_default_str();
    cli.add_option("--pictures", pictureDir, "Saves a picture of each view there")->check(CLI::ExistingDirectory);
    AddSizeOption(cli, options.size);
    CLI11_PARSE(cli, argc, argv);
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);

    // Starts after the command line is read, so the launch time covers the driver's construction,
    // the presets and each frame up to the home scene.
    const Stopwatch launch;
    Driver game(options);
    // Has to come before the first frame, so that the game starts on this save and with the chosen
    // quality.
    StoreReturningPlayer(platform::Store(), options.nowUnixSec);
    platform::Store().SetInt("quality", quality);
    DrawUntilScene(game, "Start");
    const double launchMs = launch.Millis();
    game.Draw(1);
    const double shopMs = OpeningMillis(game, "BtnShop", "BtnCharactor");

    const Stopwatch load;
    Main::_Main->LoadGame({}, "");
    DrawUntilScene(game, "Game");
    const double loadMs = load.Millis();
    game.Draw(1);
    game.Tap("BtnOpOk");

    std::cout << fmt::format("Quality {} at {}×{}, times in ms\n\n", quality, options.size.x, options.size.y)
              << "| view | mean | 95 % | simulation | longest on arrival | triangles | draw calls | MiB |\n"
              << "|---|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const View& view : kViews) Measure(game, view, pictureDir);

    // The last view stands in the largest crowd. Going back to the first and letting it settle
    // keeps the arrival out of the opening times.
    game.Teleport(kViews[0].position, kViews[0].yawDeg);
    game.Draw(kSettleSec);
    const double questsMs = OpeningMillis(game, "UI_Param/BtnQuest", "BtnCloseQuest");
    const double warpsMs = OpeningMillis(game, "BtnWarp", "BtnCloseWarp");
    // The peak is read last, so it covers the launch, the loading and all the views.
    std::cout << fmt::format(
        "\nLaunch to home {:.0f} ms, loading a game {:.0f} ms, peak memory {} MiB.\n"
        "Opening the shop {:.0f} ms, the quests {:.0f} ms, the warps {:.0f} ms.\n",
        launchMs, loadMs, platform::PeakReservedMemoryBytes() >> 20, shopMs, questsMs, warpsMs);
}
