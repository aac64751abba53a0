/*
 * Drives the app by a steady clock: a turn handles window events, then either naps while minimized
 * or runs, draws and presents one frame and sleeps until the next is due. Events come first, so
 * that a closed window or a request to end stops the loop before another frame is run. The
 * minimized flag links the two halves: event handling sets it and the loop obeys it.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "platform/end_requests.h"

namespace {

using WallClock = std::chrono::steady_clock;
using platform::WindowNotice;

constexpr std::chrono::milliseconds kMinimizedPollInterval{100};

class MainLoop {
public:
    explicit MainLoop(App& app) : _app(app) {}

    void Run(std::optional<std::uint64_t> frameLimit) {
        // With no limit the comparison always holds, and only HandleEvents ends the loop. A limit
        // of 0 ends it before any event is handled. Naps do not count as frames.
        for (std::uint64_t frameCount = 0; frameCount != frameLimit && HandleEvents();) {
            if (_isMinimized) {
                std::this_thread::sleep_for(kMinimizedPollInterval);
                // Moves the clock along during the nap, or the first frame after it would be told
                // that the whole minimized time had passed.
                _frameStart = WallClock::now();
                continue;
            }
            RunFrame();
            ++frameCount;
            WaitForNextFrame();
        }
    }

private:
    /// False once the window has been closed, or the game asked to end.
    bool HandleEvents() {
        if (platform::IsEndRequested()) {
            engine::LogInfo("The game was asked to end");
            return false;
        }
        for (const WindowNotice notice : _app.Window().PollEvents(engine::Input())) {
            if (notice == WindowNotice::Closed) return false;
            const bool isMinimized = notice == WindowNotice::Minimized;
            // Acts only on a change, so two Minimized notices in a row suspend the app once. Any
            // notice but Closed and Minimized counts as being back.
            if (std::exchange(_isMinimized, isMinimized) != isMinimized) isMinimized ? _app.Suspend() : _app.Resume();
        }
        return true;
    }

    void RunFrame() {
        const WallClock::time_point previousStart = std::exchange(_frameStart, WallClock::now());
        _app.Resize(_app.Window().PixelSize());
        _app.RunFrame(std::chrono::duration<double>(_frameStart - previousStart).count());
        FollowTextFocus();
        _app.Draw();
        _app.Window().Present();
    }

    void FollowTextFocus() {
        if (const auto field = engine::ui::FocusedField()) {
            _app.Window().StartTextInput(field->Layout().ScreenBounds().At({0, 1}));
        } else {
            _app.Window().StopTextInput();
        }
    }

    // Deadlines follow from each other, so oversleeping does not add up; but a late frame is never made up for.
    void WaitForNextFrame() {
        const auto period = WallClock::duration(std::chrono::seconds(1)) / engine::Time().TargetFrameRate();
        // At 50 frames a second the period is 20 ms. After a deadline of 100 ms, arriving here at
        // 105 still aims for 120; arriving at 150 makes 150 the new deadline, with no sleep and no
        // burst of frames to catch up.
        _deadline = std::max(_deadline + period, WallClock::now());
        std::this_thread::sleep_until(_deadline);
    }

    App& _app;
    WallClock::time_point _frameStart = WallClock::now();
    // Initialised from `_frameStart`, so it must stay declared after it.
    WallClock::time_point _deadline = _frameStart;
    bool _isMinimized = false;
};

}  // namespace

void RunMainLoop(App& app, std::optional<std::uint64_t> frameLimit) { MainLoop(app).Run(frameLimit); }
