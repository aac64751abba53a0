/*
 * Checks the bundle cache by putting an in-process server behind "test:" and counting how often it
 * is asked. A test sets _answer, calls Fetch, and judges by the content, the error text and
 * _downloadCount whether the bundle was downloaded, reused or refused. Each test has a temporary
 * folder of its own, so no cached copy passes from one to the next.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "platform/services.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class BundleCacheTest : public testing::Test {
protected:
    BundleCacheTest() {
        _services.http.ServeInProcess("test:", [this](std::string_view, const auto&) {
            ++_downloadCount;
            return _answer;
        });
    }

    static std::string Baked(std::string_view file) {
        return engine::ReadFile(engine::InstalledShareDir() / "downloads" / file);
    }

    static BundleDownload Fetch(int version = 1) {
        BundleDownload download = Bundles().Fetch("test:dl/bundle", version);
        EXPECT_TRUE(download.IsDone());
        return download;
    }

    // The order of these members matters: _cacheDir is built from _folder, and _services from
    // both.
    TempFolder _folder;
    fs::path _cacheDir = _folder.Path() / "cache";
    Services _services{{_folder.Path(), _cacheDir, BuildSettings::Configured()}};
    HttpAnswer _answer;
    int _downloadCount = 0;
};

TEST_F(BundleCacheTest, DownloadsEachVersionOnceAndAgainWhenItsCopyIsDamaged) {
    _answer.body = Baked("bgm_night.ogg");
    Fetch();
    EXPECT_EQ(Fetch().Content().sounds.at(0)->Name(), "BGM_night");
    EXPECT_EQ(_downloadCount, 1);

    // Version 1 is the only one fetched so far, so the file found here belongs to it.
    fs::resize_file(*fs::directory_iterator(_cacheDir / "bundles"), 5000);
    EXPECT_EQ(Fetch().Error(), "");
    EXPECT_EQ(_downloadCount, 2);

    _answer.body = Baked("motionbow.glb");
    EXPECT_THAT(Fetch(2).Content().clips, testing::Not(testing::IsEmpty()));
}

TEST_F(BundleCacheTest, AMalformedBundleIsAnErrorAndIsNotCached) {
    const std::string music = Baked("bgm_night.ogg");
    const std::string motion = Baked("motionbow.glb");
    std::string flipped = music;
    // The length stays as it was, so only the content can give this one away.
    flipped[flipped.size() / 2] ^= 1;

    const HttpAnswer answers[] = {{404, music},    {200, ""},
                                  {200, "<html>"}, {200, music.substr(0, music.size() / 2)},
                                  {200, flipped},  {200, motion.substr(0, motion.size() / 2)}};
    for (const HttpAnswer& answer : answers) {
        _answer = answer;
        EXPECT_NE(Fetch().Error(), "") << &answer - answers;
    }
    EXPECT_FALSE(fs::exists(_cacheDir));
}

}  // namespace
}  // namespace platform
