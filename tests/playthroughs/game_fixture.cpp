/*
 * Launches the game on first use and moves it on frame by frame for the tests. `Game()` creates
 * the driver when it is first called, so `_options` must be final by then, and `PlayAndKill` has
 * to come earlier still. The waiting helpers all rest on `WaitUntil`, and `EnterGame` builds on
 * `EnterHome`.
 */
#include "playthroughs/game_fixture.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "core/main.h"
#include "core/scroll.h"
#include "driver/returning_player.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"

GameTest::GameTest() {
    // Local times and dates then come out the same on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::SetConsoleLogLevel(engine::LogLevel::Warning);
}

GameTest::~GameTest() {
    // Shut down before the check, so that warnings logged while the game ends are found too.
    _driver.reset();
    EXPECT_THAT(engine::TakeWarnings(), testing::IsEmpty());
}

Driver& GameTest::Game() { return _driver ? *_driver : _driver.emplace(_options); }

platform::SaveStore& GameTest::Store() {
    Game();
    return platform::Store();
}

void GameTest::PresetReturningPlayer() { StoreReturningPlayer(Store(), _options.nowUnixSec); }

void GameTest::EnterHome() {
    // A store with a language is left as it is, which lets a test arrange it beforehand.
    if (!Store().HasKey("lang")) PresetReturningPlayer();
    ASSERT_TRUE(WaitForScene("Start"));
    Game().Wait(1);
}

void GameTest::EnterGame() {
    EnterHome();
    Main::_Main->LoadGame({}, "");
    ASSERT_TRUE(WaitForScene("Game"));
    Game().Wait(0.5);
    Game().Tap("OpBanner/BtnOpOk");
    Game().Wait(0.5);
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, double maxSec) {
    Game();
    // The condition comes before the wait, so one that already holds costs no frame. It is called
    // once more on return, which matters if it also acts, as a steering one does.
    for (int frame = 0; frame < maxSec * Driver::kFramesPerSec && !condition(); ++frame) Game().Wait(0);
    return condition();
}

bool GameTest::WaitForText(std::string_view part, double maxSec) {
    return WaitUntil([&] { return Shows(part); }, maxSec);
}

bool GameTest::WaitForScene(std::string_view name, double maxSec) {
    return WaitUntil([&] { return Game().Scene() == name; }, maxSec);
}

bool GameTest::Shows(std::string_view part) {
    return std::ranges::any_of(Game().Texts(), [&](const std::string& text) { return engine::Contains(text, part); });
}

void GameTest::TapCell(int row) {
    const auto view = Scroll::_prebScroll->GetComponent<ui::ScrollView>();
    const engine::SceneObject& cell = *view->Content()->Owner().Children().at(row);
    // Leaves the row 100 below the upper edge: a cell at -600 gives an offset of 500. The tap
    // point must be taken after this, as scrolling moves the cell.
    view->SetOffset(-cell.LocalPosition().y - 100);
    const Vec2 point = ui::TapPoint(cell).value();
    Game().Pointer(engine::PointerEvent::Kind::Down, point);
    Game().Pointer(engine::PointerEvent::Kind::Up, point);
}

void GameTest::PlayAndKill(const std::function<void()>& play) {
    ASSERT_FALSE(_driver);
    const pid_t child = fork();
    if (child == 0) {
        try {
            play();
            // SIGKILL leaves no chance to finish writing.
            Store().WaitForDisk();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Neither `_exit` nor a signal flushes the buffer, so failure messages would be lost.
        std::fflush(stdout);
        // Death by SIGKILL is the sign of success, and an ordinary exit means that a check failed.
        HasFailure() ? _exit(EXIT_FAILURE) : void(raise(SIGKILL));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The earlier launch failed";
}
