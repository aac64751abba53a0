/*
 * Decodes the Ogg files that ship with the game and judges them by their samples: level, length,
 * likeness to one another and how they end or loop. It also gathers the clip names quoted in the
 * sources and checks that a sound exists for each. Both sides meet in the clip name, which for a
 * file is its TITLE tag and not its file name.
 */
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"
#include "playthroughs/game_fixture.h"

namespace {

namespace fs = std::filesystem;

using Samples = std::span<const float>;

constexpr std::size_t kRateHz = 44100;

struct Recording {
    std::string title;
    std::vector<float> samples;  ///< Of the first channel.
};

Recording Decode(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot decode " + path.string());
    Recording recording{vorbis_comment_query(ov_comment(&file, -1), "TITLE", 0)};
    float** channels = nullptr;
    // ov_read_float gives the number of samples per channel, 0 at the end and a negative value on
    // an error; the loop stops at either.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        recording.samples.insert(recording.samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return recording;
}

std::map<std::string, std::vector<float>> DecodeAll() {
    std::map<std::string, std::vector<float>> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Assets().ShareDir())) {
        if (entry.path().extension() != ".ogg") continue;
        Recording recording = Decode(entry.path());
        sounds[recording.title] = std::move(recording.samples);
    }
    return sounds;
}

/// Every whole clip name that stands in quotes in the game's code.
std::set<std::string> NamesInTheCode() {
    // A prefix that stands alone, such as "SE_", is not a name, since code may join it with
    // something else.
    const auto isName = [](std::string_view text) {
        const auto hasPrefix = [text](std::string_view prefix) { return text.starts_with(prefix) && text != prefix; };
        return (hasPrefix("SE_") || hasPrefix("VO_") || hasPrefix("BGM_")) &&
               std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_SOURCES)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string code = engine::ReadFile(entry.path());
        if (!engine::Contains(code, "Sound")) continue;
        // Splitting at the quotes also yields the code between two strings. The check of the
        // characters sorts such pieces out.
        for (const std::string_view piece : engine::Split(code, '"')) {
            if (isName(piece)) names.emplace(piece);
        }
    }
    return names;
}

double Dot(Samples a, Samples b) {
    // Runs over the shorter of the two. The start value 0.0 makes the sum a double, which keeps
    // long sums of floats accurate.
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

/// Of the first half second: 1 for one sound at two volumes.
double Likeness(Samples a, Samples b) {
    a = a.first(std::min(a.size(), kRateHz / 2));
    b = b.first(std::min(b.size(), kRateHz / 2));
    // The cosine of the angle between the two: for b = a / 2 the product and the root are both
    // half of a's energy, which gives 1. Taking the absolute value lets an inverted copy count as
    // alike too.
    return std::abs(Dot(a, b)) / std::sqrt(Dot(a, a) * Dot(b, b));
}

float Peak(Samples samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

float LargestStep(Samples samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Compares the jump from the last sample back to the first with the steps in the final fiftieth of
// a second, 882 samples. Up to 1.5 times the largest of those passes as part of the sound, and in
// a quiet ending up to 0.01 does. The loop must be at least that long.
void ExpectCleanJoin(Samples loop) {
    const Samples ending = loop.last(kRateHz / 50);
    constexpr float kInaudibleStep = 0.01f;
    EXPECT_LT(std::abs(loop.front() - loop.back()), std::max(kInaudibleStep, 1.5f * LargestStep(ending))) << "a click";
    EXPECT_GT(Peak(ending), 0.002f) << "a gap";
}

// Music loops except for the piano piece, and effects loop only if listed here.
bool Loops(const std::string& name) {
    static const std::set<std::string> kLoopingEffects = {
        "SE_water_run", "SE_bus", "SE_siren", "SE_bike", "SE_tank", "SE_carNormal", "SE_patocar", "SE_car", "SE_heri"};
    return kLoopingEffects.contains(name) || (name.starts_with("BGM_") && name != "BGM_piano_music");
}

using SoundAssetsTest = GameTest;

TEST_F(SoundAssetsTest, EverySoundLoadsIsLevelledIsItsOwnAndJoinsOrEndsCleanly) {
    // Called for its effect alone: the game should be up before DecodeAll asks the asset library
    // for its directory.
    Game();
    const auto sounds = DecodeAll();
    const std::set<std::string> named = NamesInTheCode();
    // Guards the search itself, because with an empty set the loop below would pass without
    // checking anything.
    ASSERT_THAT(named, testing::Contains("SE_fanfare"));
    for (const std::string& name : named) {
        // A name in the code may be the stem of numbered takes, as "SE_hit" is for SE_hit1 and
        // SE_hit2.
        const bool isStemOfTakes = sounds.contains(name + "1") && sounds.contains(name + "2");
        EXPECT_TRUE(sounds.contains(name) || isStemOfTakes) << name;
    }

    for (const auto& [name, samples] : sounds) {
        SCOPED_TRACE(name);
        const bool isMusic = name.starts_with("BGM_");
        EXPECT_TRUE(Game().AssetLoads(isMusic ? "music" : "sound", name));
        // The root mean square, which catches a sound that is too quiet although it has one loud
        // peak.
        EXPECT_GT(std::sqrt(Dot(samples, samples) / samples.size()), 0.02);
        EXPECT_LT(Peak(samples), isMusic ? 0.42f : 0.75f);

        // The mixer streams what lasts 15 s, and a new stream replaces the music.
        const std::size_t seconds = samples.size() / kRateHz;
        // Whole seconds, rounded down: an effect of 14.9 s counts as 14 and passes. Looping music
        // needs 45, the piano piece 15.
        EXPECT_TRUE(isMusic ? seconds >= (Loops(name) ? 45 : 15) : seconds < 15) << seconds;

        if (Loops(name)) {
            ExpectCleanJoin(samples);
        } else {
            // A sound that stops far from zero would end in a click.
            EXPECT_LT(std::abs(samples.back()), 0.01f);
        }
        // Starts behind the current name, so each pair is compared once and no sound with itself.
        for (auto other = sounds.upper_bound(name); other != sounds.end(); ++other) {
            EXPECT_LT(Likeness(samples, other->second), 0.9) << other->first;
        }
    }
}

}  // namespace
