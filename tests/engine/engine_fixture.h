/*
 * Gives tests an engine that they step by hand, in frames of a fixed length, so that results do
 * not hang on the speed of the machine. Objects come from YAML through Make, time passes through
 * RunFrames and RunSec, and RestartWithAssets swaps the engine for one that also sees a test's own
 * files.
 */
#pragma once

#include <cmath>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "temp_folder.h"

namespace engine {

// For whatever glm::distance takes, such as points and colours. The tolerance itself still passes,
// and a NaN never does.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// A running engine with the game's real assets. A test that leaves a warning untaken fails.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSec = 1.0 / 30;

    EngineTest() { _engine.emplace(EngineConfig{.shareDir = InstalledShareDir()}); }

    ~EngineTest() override {
        // The engine goes before the folder that it may be reading from, which the order of the
        // members alone would reverse. The warnings come last, to include those of the shutdown.
        _engine.reset();
        _ownShareDir.reset();
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    }

    /// Starts again with these files, given as path and content, beside the authored assets.
    void RestartWithAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        namespace fs = std::filesystem;
        // Stopped first, since a second call deletes the folder of the call before.
        _engine.reset();
        const fs::path& shareDir = _ownShareDir.emplace().Path();
        fs::create_directory(shareDir / "assets");
        for (const char* folder : {"fonts", "assets/authored"}) {
            fs::create_directory_symlink(InstalledShareDir() / folder, shareDir / folder);
        }
        for (const auto& [path, content] : files) {
            // A path of "a/b.yaml" ends up as assets/test/a/b.yaml.
            const fs::path file = shareDir / "assets" / "test" / path;
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << content;
        }
        _engine.emplace(EngineConfig{.shareDir = shareDir});
    }

    static ObjectHandle Make(const std::string& yaml, ObjectHandle parent = {}) {
        return Instantiate(*ParseTemplate(yaml, "Object"), parent);
    }

    void RunFrames(long count) {
        for (long i = 0; i < count; ++i) _engine->RunFrame(kFrameSec);
    }
    // Rounds to whole frames: 0.5 seconds are 15 frames, and 0.01 seconds are none.
    void RunSec(double seconds) { RunFrames(std::lround(seconds / kFrameSec)); }

    std::optional<Engine> _engine;

private:
    std::optional<TempFolder> _ownShareDir;
};

}  // namespace engine
