/*
 * Keeps the master volume and a list of started clips whether or not a device is open, and passes
 * the volume on once there is one.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::size_t kStartedKept = 4096;

}  // namespace

// Defined here because the header knows AudioOutput by name only, and unique_ptr needs the whole
// type to delete it.
AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    try {
        _output = std::make_unique<AudioOutput>();
        // Hands over a volume set before the device was opened.
        _output->SetMasterVolume(_masterVolume);
    } catch (const std::runtime_error& error) {
        LogInfo("Playing without sound: {}", error.what());
    }
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_output) _output->SetMasterVolume(_masterVolume);
}

void AudioSystem::NoteStarted(std::string clipName) {
    // When full, the oldest name makes room.
    if (_started.size() == kStartedKept) _started.pop_front();
    _started.push_back(std::move(clipName));
}

std::vector<std::string> AudioSystem::TakeStarted() {
    std::vector<std::string> taken(_started.begin(), _started.end());
    _started.clear();
    return taken;
}

}  // namespace engine
