#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/save_store.h"
#include "temp_folder.h"

/// The real game, played through the driver in a data folder of its own. A test that leaves a warning untaken fails.
///
/// A process can run the game only once, so run these through ctest, or one at a time with --gtest_filter.
class GameTest : public testing::Test {
protected:
    /// A Wednesday, at noon UTC.
    static constexpr std::int64_t kNowUnixSec = 1712750400;

    GameTest();
    ~GameTest() override;

    /// The first use launches the game with `_options`. Its first scene starts with the first frame.
    Driver& Game();
    platform::SaveStore& Store();

    /// Presets the store of someone who has played a few games in English, and has seen every one-time hint and prompt.
    /// Ads are as `_options` has them: by default there are none.
    void PresetReturningPlayer();

    /// Starts a returning player, unless a language has been stored already, and plays up to the home scene.
    void EnterHome();

    /// The same, on to the game scene and past its opening banner. The store can be changed beforehand: call
    /// PresetReturningPlayer first.
    void EnterGame();

    /// False when `condition` has not come true within `maxSec`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double maxSec = 10);
    [[nodiscard]] bool WaitForText(std::string_view part, double maxSec = 10);
    [[nodiscard]] bool WaitForScene(std::string_view name, double maxSec = 30);

    /// Whether some visible text contains `part`.
    bool Shows(std::string_view part);

    /// Scrolls the open list to a row, and taps it.
    void TapCell(int row);

    /// Runs `play` as an earlier launch on the same data folder, in a process that is then killed. To be called before
    /// this test's own launch.
    void PlayAndKill(const std::function<void()>& play);

    TempFolder _dataDir;
    DriverOptions _options{.dataDir = _dataDir.Path(), .nowUnixSec = kNowUnixSec, .settings = {"ads=none"}};

private:
    std::optional<Driver> _driver;
};
