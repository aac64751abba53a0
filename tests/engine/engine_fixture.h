#pragma once

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// A running engine with the game's real assets. A test that leaves a warning untaken fails.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSec = 1.0 / 30;

    EngineTest() { _engine.emplace(EngineConfig{.shareDir = InstalledShareDir()}); }

    ~EngineTest() override {
        _engine.reset();
        if (!_ownShareDir.empty()) std::filesystem::remove_all(_ownShareDir);
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    }

    /// Starts again with these files, given as path and content, beside the authored assets.
    void RestartWithAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        namespace fs = std::filesystem;
        std::string pattern = fs::temp_directory_path() / "quorvel-XXXXXX";
        _ownShareDir = mkdtemp(pattern.data());
        fs::create_directory(_ownShareDir / "assets");
        for (const char* folder : {"fonts", "assets/authored"}) {
            fs::create_directory_symlink(InstalledShareDir() / folder, _ownShareDir / folder);
        }
        for (const auto& [path, content] : files) {
            const fs::path file = _ownShareDir / "assets" / "test" / path;
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << content;
        }
        _engine.emplace(EngineConfig{.shareDir = _ownShareDir});
    }

    static ObjectHandle Make(const std::string& yaml, ObjectHandle parent = {}) {
        return Instantiate(*ParseTemplate(yaml, "Object"), parent);
    }

    void RunFrames(long count) {
        for (long i = 0; i < count; ++i) _engine->RunFrame(kFrameSec);
    }
    void RunSec(double seconds) { RunFrames(std::lround(seconds / kFrameSec)); }

    std::optional<Engine> _engine;

private:
    std::filesystem::path _ownShareDir;
};

}  // namespace engine
