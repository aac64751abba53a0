/*
 * Measures how loud the real mixer is by letting SDL's disk driver write the sound to a file and
 * reading the samples back. Each measurement notes how far the file has grown, runs an action,
 * waits for another second of sound and takes the highest sample from there on.
 */
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "core/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "playthroughs/game_fixture.h"

namespace {

/// The game with the real mixer, whose device is a file of 16-bit stereo.
class MixerTest : public GameTest {
protected:
    // Counts both channels, so half a second of sound is 44100 samples.
    static constexpr std::size_t kSamplesPerSec = 2 * 44100;

    void SetUp() override {
        // SDL reads these variables when it opens its audio, so they have to be set before
        // OpenDevice.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        EnterHome();
        Game().Wait(5);
        engine::Audio().OpenDevice();
        ASSERT_TRUE(engine::Audio().Output());
        Game().Tap("BtnSetting");
    }

    /// The highest sample, of 1, in what the device plays from just before `cause` until a second after it.
    float PeakOf(const std::function<void()>& cause) {
        // Half a second of play first, so that sound mixed before this call is not counted as an
        // effect of `cause`.
        LetDevicePlay(0.5);
        const std::size_t start = Played();
        cause();
        LetDevicePlay(1);

        const std::string bytes = engine::ReadFile(_file);
        int peak = 0;
        for (std::size_t i = start; i < bytes.size() / sizeof(std::int16_t); ++i) {
            std::int16_t sample;
            std::memcpy(&sample, &bytes[i * sizeof sample], sizeof sample);
            peak = std::max(peak, std::abs(sample));
        }
        // A sample of -32768 has the size 32768 as an int, so full scale gives exactly 1.
        return peak / 32768.0f;
    }

    float Peak() {
        return PeakOf([] {});
    }

    /// Waits as well for the sample that the effects' slider plays.
    void Slide(std::string_view slider, float value) {
        Game().Object(slider)->GetComponent<engine::ui::Slider>()->SetValue(value);
        Game().Wait(1);
    }

private:
    std::size_t Played() const { return std::filesystem::file_size(_file) / sizeof(std::int16_t); }

    void LetDevicePlay(double sec) const {
        // Measures the progress of the file instead of the clock, because the device writes at its
        // own pace.
        const double end = Played() + sec * kSamplesPerSec;
        while (Played() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const std::filesystem::path _file = _dataDir.Path() / "device.raw";
};

TEST_F(MixerTest, MusicAndEffectsAreHeardAsTheSlidersAndSuspensionSay) {
    const float music = Peak();
    EXPECT_GT(music, 0.1f);
    Slide("SliderBGM", 0.1f);
    EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0), testing::Lt(music / 3)));
    Slide("SliderBGM", 0);
    EXPECT_EQ(Peak(), 0);

    // The music is at zero by now, so these peaks belong to the effects alone and their ratio
    // shows that the slider acts linearly.
    const float half = PeakOf([&] { Slide("SliderSE", 0.5f); });
    const float full = PeakOf([&] { Slide("SliderSE", 1); });
    EXPECT_GT(full, 0.2f);
    EXPECT_NEAR(half / full, 0.5f, 0.02f);
    EXPECT_EQ(PeakOf([&] { Slide("SliderSE", 0); }), 0);

    // The siren loops, which gives the suspension an effect to silence besides the music.
    Sound::SndSE_siren();
    Slide("SliderSE", 1);
    Slide("SliderBGM", 1);
    Game().Suspend();
    EXPECT_EQ(Peak(), 0);
    Game().Resume();
    EXPECT_GT(Peak(), 0.1f);
}

}  // namespace
