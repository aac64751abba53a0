/*
 * Runs the app off screen on a clock made of frames: each one moves the game on by 1/30 s, however
 * long it takes to compute. Wait, Draw and the input methods all come down to Simulate, the one
 * place that counts frames, and the calendar is worked out from that count. Input is queued and
 * then given a frame of its own. Questions about the scene go to the engine's global state, not to
 * anything kept here.
 */
#include "driver/driver.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"

namespace {

using engine::ObjectHandle;
using engine::PointerEvent;
using engine::Vec2;
using WallClock = std::chrono::steady_clock;

constexpr std::chrono::duration<double> kFrameLength{1.0 / Driver::kFramesPerSec};
// Keeps the sums within 64-bit integers: at this limit a span is 3e11 frames or 1e13 ms.
constexpr double kMaxSpanSec = 1e10;

double MillisSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Rounds to the nearest frame but never to none: 0.6 s is 18 frames, and 0.01 s, which rounds to
// 0, still gives 1.
long FramesIn(double seconds) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(seconds >= 0 && seconds <= kMaxSpanSec)) throw std::runtime_error("That is no length of time");
    return std::max(1L, std::lround(seconds * Driver::kFramesPerSec));
}

/// Names repeat, as those of the buttons of stacked dialogs do. Active ones only, parents before their children.
void FindNamesakes(const std::vector<engine::SceneObject*>& objects, const std::string& pathEnd,
                   std::vector<const engine::SceneObject*>& found) {
    for (const engine::SceneObject* object : objects) {
        // Leaves out everything below an inactive object too.
        if (!object->IsActive()) continue;
        if (object->Path().ends_with(pathEnd)) found.push_back(object);
        FindNamesakes(object->Children(), pathEnd, found);
    }
}

// Expects that no tap point was found, and looks for the reason. The order matters: the target
// must exist before it can have a screen point, and only that point can show what lies over it.
[[noreturn]] void RefuseTap(ObjectHandle target, std::string_view what) {
    if (!target) throw std::runtime_error(fmt::format("{} is absent", what));
    const auto point = engine::ui::ScreenPoint(*target);
    if (!point) throw std::runtime_error(fmt::format("{} is hidden", what));
    const ObjectHandle cover = engine::ui::HitTest(*point);
    throw std::runtime_error(cover ? fmt::format("{} is covered by {}", what, cover->Path())
                                   : fmt::format("{} takes no taps", what));
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _startMillis(options.nowUnixSec * 1000), _drawsEveryFrame(options.drawsEveryFrame) {
    // The calendar reads this object's members whenever it is asked, so Skip takes effect at once.
    // Multiplying before dividing keeps rounding from adding up: frame 1 is at 33 ms and frame 3
    // at 100, not 99. Since _app is declared last, it is destroyed while those members still
    // exist.
    _app = std::make_unique<App>(
        AppConfig{.services = {.dataDir = options.dataDir,
                               .cacheDir = options.dataDir + "/cache",
                               .settings = platform::BuildSettings::Configured(options.settings)},
                  .window = {.size = options.size, .isOffscreen = true},
                  .firstScene = options.scene,
                  .seed = options.seed,
                  .calendar = [this] { return _startMillis + _frameCount * 1000 / kFramesPerSec; }});
}

// Defined here because unique_ptr needs the complete App, which the header only declares.
Driver::~Driver() = default;

void Driver::Wait(double seconds) {
    for (long frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
}

void Driver::Skip(double seconds) {
    // Only the size is limited, so the calendar can also go back.
    if (!(std::abs(seconds) <= kMaxSpanSec)) throw std::runtime_error("That is no length of time");
    _startMillis += std::llround(seconds * 1000);
}

DrawReport Driver::Draw(double seconds) {
    platform::Window& window = _app->Window();
    std::vector<double> frameMillis;
    double simulationMillis = 0;
    double triangles = 0;
    double drawCalls = 0;
    for (long frame = FramesIn(seconds); frame > 0; --frame) {
        // Slept through before the timer starts, so that waiting doesn't count as frame time.
        WaitForBackgroundWork();
        const auto start = WallClock::now();
        Simulate();
        // Part of the same frame's total, which runs on from the same start through the drawing.
        simulationMillis += MillisSince(start);
        const engine::DrawStats stats = _app->Draw();
        window.FinishDrawing();
        frameMillis.push_back(MillisSince(start));
        triangles += stats.triangles;
        drawCalls += stats.drawCalls;
    }

    // Sorted for the 95th percentile, taken by nearest rank: 30 frames give index 2849 / 100 = 28,
    // the 29th value, and a single frame gives index 0. FramesIn returns at least 1, so the
    // divisions by count are sound.
    std::ranges::sort(frameMillis);
    const int count = static_cast<int>(frameMillis.size());
    return {.frames = count,
            .meanMs = std::reduce(frameMillis.begin(), frameMillis.end()) / count,
            .p95Ms = frameMillis[(frameMillis.size() * 95 - 1) / 100],
            .simulationMs = simulationMillis / count,
            .triangles = static_cast<int>(triangles / count),
            .drawCalls = static_cast<int>(drawCalls / count)};
}

void Driver::Tap(std::string_view path) {
    const ObjectHandle target = Object(path);
    auto point = target ? engine::ui::TapPoint(*target) : std::nullopt;
    // Other active objects are tried only when the first one exists but can't be reached. If none
    // of them can be either, the refusal is about the first.
    if (target && !point) {
        std::vector<const engine::SceneObject*> namesakes;
        // The leading slash makes the match start at a whole name: "/BtnOk" doesn't fit an object
        // called "BigBtnOk".
        FindNamesakes(engine::CurrentScene().Roots(), (path.starts_with('/') ? "" : "/") + std::string(path),
                      namesakes);
        point = engine::ui::FirstTapPoint(namesakes);
    }
    point ? TapAt(*point) : RefuseTap(target, path);
}

void Driver::TapText(std::string_view start) {
    const ObjectHandle label = engine::ui::FindLabel(start);
    const auto point = label ? engine::ui::TapPoint(*label) : std::nullopt;
    point ? TapAt(*point) : RefuseTap(label, fmt::format("The text \"{}\"", start));
}

void Driver::Pointer(PointerEvent::Kind kind, Vec2 pixel) { Send(PointerEvent{kind, 0, pixel}); }
void Driver::Key(std::string_view name, bool isDown) { Send(engine::KeyEvent{engine::ToLower(name), isDown}); }
void Driver::Type(std::string text) { Send(engine::TextEvent{std::move(text)}); }
void Driver::Suspend() { _app->Suspend(); }
void Driver::Resume() { _app->Resume(); }
void Driver::Close() { _app->Close(); }

const std::string& Driver::Scene() const { return engine::CurrentScene().Name(); }
std::vector<std::string> Driver::Texts() const { return engine::ui::VisibleTexts(); }

ObjectHandle Driver::Object(std::string_view path) const {
    const ObjectHandle active = engine::Find(path);
    return active ? active : engine::CurrentScene().Find(path, true);
}

std::vector<std::string> Driver::Sounds() { return engine::Audio().TakeStarted(); }
std::vector<std::string> Driver::Warnings() { return engine::TakeWarnings(); }

void Driver::Shot(const std::string& file) {
    // Draws without simulating, so the picture shows the present state and the clock stands still.
    _app->Draw();
    engine::WriteFile(file, engine::ReadScreen().EncodePng());
}

void Driver::RunFrame() {
    WaitForBackgroundWork();
    Simulate();
    // Drawing is left out where it can be, which lets game time run faster; a capture by the game
    // still gets its frame drawn.
    if (_drawsEveryFrame) {
        _app->Draw();
        _app->Window().FinishDrawing();
    } else if (platform::Sharing().IsCapturing()) {
        _app->Draw();
    }
}

void Driver::WaitForBackgroundWork() const {
    // One frame's length of real time for each simulated frame, so that game time can't race ahead
    // of a request or a save that runs in real time.
    if (platform::Http().IsBusy() || platform::Sharing().IsSaving()) std::this_thread::sleep_for(kFrameLength);
}

void Driver::Simulate() {
    // Counted before the frame runs, so that the calendar within the first frame already reads 33
    // ms past the start.
    ++_frameCount;
    _app->RunFrame(kFrameLength.count());
}

void Driver::Send(engine::InputEvent event) {
    engine::Input().Push(std::move(event));
    // Before the first frame the event just stays queued: running a frame would start the first
    // scene and end the time for presetting the save store.
    if (_frameCount > 0) RunFrame();
}

void Driver::TapAt(Vec2 pixel) {
    Pointer(PointerEvent::Kind::Down, pixel);
    Pointer(PointerEvent::Kind::Up, pixel);
}
