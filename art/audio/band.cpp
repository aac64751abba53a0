#include "audio/band.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

namespace art::audio {
namespace {

constexpr double kReleaseSec = 2.5;
constexpr float kWetness = 0.32f;
constexpr float kRightRoomSize = 1.07f;

struct Event {
    std::size_t sample;
    int velocity;  ///< 0 lifts the key, and so sorts before a stroke at the same moment.
    int key;

    auto operator<=>(const Event&) const = default;
};

/// A key that is struck again while it is held is lifted just before, or the late lift would cut the new note short.
std::vector<Event> EventsOf(const Part& part) {
    std::vector<Event> events;
    for (auto note = part.notes.begin(); note != part.notes.end(); ++note) {
        const auto again = std::ranges::find(note + 1, part.notes.end(), note->key, &Note::key);
        const double endSec = again == part.notes.end() ? note->endSec : std::min(note->endSec, again->startSec);
        events.push_back({SampleCount(note->startSec), note->velocity, note->key});
        if (!part.isDrum) events.push_back({SampleCount(endSec), 0, note->key});
    }
    std::ranges::sort(events);
    return events;
}

class Synthesiser {
public:
    Synthesiser() {
        // The library fills shared tables, unguarded, when it is first used.
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);

        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRateHz);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(_settings.get(), unwanted, 0);
        }
        _synth.reset(new_fluid_synth(_settings.get()));
        _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
        if (_font == FLUID_FAILED) throw std::runtime_error("cannot load " SOUND_FONT);
    }

    /// Dry, and in one channel.
    Signal Play(const Part& part, double sec) {
        constexpr int kDrumBank = 128;
        if (fluid_synth_program_select(_synth.get(), 0, _font, part.isDrum ? kDrumBank : 0,
                                       part.isDrum ? 0 : part.program) != FLUID_OK) {
            throw std::runtime_error("no instrument for " + part.name);
        }
        Signal signal;
        signal.samples.reserve(SampleCount(sec));
        for (const Event& event : EventsOf(part)) {
            RenderUntil(std::min(event.sample, SampleCount(sec)), signal);
            fluid_synth_noteon(_synth.get(), 0, event.key, event.velocity);
        }
        RenderUntil(SampleCount(sec), signal);

        // What is already in the synthesiser's buffer must not leak into the next part.
        fluid_synth_all_sounds_off(_synth.get(), 0);
        Signal discarded;
        RenderUntil(SampleCount(0.01), discarded);
        return signal;
    }

private:
    void RenderUntil(std::size_t end, Signal& signal) {
        const std::size_t start = signal.Size();
        if (end == start) return;
        signal.samples.resize(end);

        // Both sides are added into the same buffer.
        float* sides[] = {&signal.samples[start], &signal.samples[start]};
        fluid_synth_process(_synth.get(), static_cast<int>(end - start), 0, nullptr, 2, sides);
    }

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
    int _font;
};

}  // namespace

std::array<Signal, 2> Perform(const Score& score) {
    Synthesiser synthesiser;
    Signal left;
    Signal right;
    Signal centre;
    for (const Part& part : score.parts) {
        const Signal played = synthesiser.Play(part, score.lengthSec + kReleaseSec).Trimmed();
        const float gain = LevellingGain(played, part.levelDb, INFINITY);
        left.Add(played, gain * std::sqrt(1 - part.pan));
        right.Add(played, gain * std::sqrt(1 + part.pan));
        centre.Add(played, gain);
    }
    left.Add(centre.Echoes(score.roomSec), kWetness);
    right.Add(centre.Echoes(score.roomSec, kRightRoomSize), kWetness);
    return {std::move(left), std::move(right)};
}

}  // namespace art::audio
