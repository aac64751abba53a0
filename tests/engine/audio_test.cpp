#include "engine/assets/asset_library.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

/// Run with no device, and with one that plays into nothing: the game must not be able to tell.
class AudioTest : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(AudioTest, ASourcePlaysByTheRealClock) {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    Audio().OpenDevice();
    ASSERT_EQ(Audio().Output() != nullptr, std::string_view(GetParam()) == "dummy");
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
        EXPECT_TRUE(playsAfter(0.7));
        source->SetPaused(true);
        EXPECT_FALSE(playsAfter(1));
        source->SetPaused(false);
        EXPECT_TRUE(playsAfter(0.1));
        EXPECT_FALSE(playsAfter(0.4));

        source->SetLooping(true);
        EXPECT_FALSE(source->IsPlaying()) << "looping must not revive what has ended";
        source->Play();
        EXPECT_TRUE(playsAfter(2.3));
        source->SetLooping(false);
        EXPECT_TRUE(playsAfter(0.4));
        EXPECT_FALSE(playsAfter(0.5));

        EXPECT_THAT(Audio().TakeStarted(), testing::ElementsAre(clip->Name(), clip->Name()));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("absent", "dummy"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
