/*
 * Plays real clips through the engine and checks when they end, what is reported as started and
 * how much decoded sound is kept. The playing test runs once for each driver name, without an
 * output and with one, and expects the same of both; the memory test needs an output and so picks
 * the dummy driver itself.
 */
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

/// Run with no device, and with one that plays into nothing: the game must not be able to tell.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AudioTest, ASourcePlaysByTheRealClock) {
    // Set before the device is opened, since SDL looks the driver up when its audio starts.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio().OpenDevice();
    ASSERT_EQ(Audio().Output() != nullptr, std::string_view(GetParam()) == "dummy");
    // Game time stands still from here on, so a source that followed it would never reach its end.
    Time().SetScale(0);

    const auto source = CreateObject("Source")->AddComponent<AudioSource>();
    for (const char* path : {"Sound/SE_fanfare", "BGM/BGM_game"}) {
        const auto clip = Assets().Load<AudioClip>(path);
        ASSERT_TRUE(clip);
        const auto playsAfter = [&](double lengths) {
            RunSec(lengths * clip->LengthSec());
            return source->IsPlaying();
        };
        source->SetClip(clip);

        source->Play();
        // In lengths of the clip: 0.7 played, then 1 paused that must not count, then 0.1 makes
        // 0.8, and 0.4 more passes the end.
        EXPECT_TRUE(playsAfter(0.7));
        source->SetPaused(true);
        EXPECT_FALSE(playsAfter(1));
        source->SetPaused(false);
        EXPECT_TRUE(playsAfter(0.1));
        EXPECT_FALSE(playsAfter(0.4));

        source->SetLooping(true);
        EXPECT_FALSE(source->IsPlaying()) << "looping must not revive what has ended";
        source->Play();
        // 2.3 lengths end 0.3 into the third round. Without looping that round still plays out:
        // 0.7 is within it, and 1.2 is past its end.
        EXPECT_TRUE(playsAfter(2.3));
        source->SetLooping(false);
        EXPECT_TRUE(playsAfter(0.4));
        EXPECT_FALSE(playsAfter(0.5));

        // One entry for each Play: neither resuming nor a new round counts as a start. Taking also
        // empties the list, or the second clip would find the first one's names.
        EXPECT_THAT(Audio().TakeStarted(), testing::ElementsAre(clip->Name(), clip->Name()));
    }
}

TEST_F(EngineTest, DecodedSoundsStayWithinBoundsAndThoseStillPlayingAreKept) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio().OpenDevice();
    AudioOutput& output = *Audio().Output();
    const auto loop = Assets().Load<AudioClip>("Sound/SE_fanfare");
    ASSERT_NE(loop, nullptr);
    output.Start(loop, true, 1);
    const std::size_t loopBytes = output.DecodedBytes();

    double allSec = 0;
    for (const std::string& path : Assets().List("Sound", ".ogg")) {
        const auto clip = Assets().Load<AudioClip>(path);
        allSec += clip->LengthSec();
        // Stopped at once, so that this sound may be dropped again while the loop may not.
        output.Stop(output.Start(clip, false, 0));
        EXPECT_LE(output.DecodedBytes(), std::size_t{16} << 20) << path;
    }
    constexpr double kBytesPerSec = 44100 * 4;
    // 24 MiB at this rate is about 143 seconds of sound, half as much again as the limit, so
    // something must have been dropped.
    ASSERT_GT(allSec * kBytesPerSec, 24 << 20) << "too few sounds to fill the memory";

    // The loop is still decoded, so starting it again adds nothing.
    const std::size_t before = output.DecodedBytes();
    output.Start(loop, true, 1);
    EXPECT_EQ(output.DecodedBytes(), before);
    EXPECT_GT(loopBytes, 0U);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("absent", "dummy"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
