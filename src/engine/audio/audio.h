#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioOutput;

/// One playing of a clip on the device. It is never reused, so a stale one is harmless.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// What all audio sources share. It is silent until the host opens the device.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    /// With no sound device it stays silent.
    void OpenDevice();

    /// Null while silent.
    AudioOutput* Output() const { return _output.get(); }

    float MasterVolume() const { return _masterVolume; }

    /// Heard at once, even while no frames run.
    void SetMasterVolume(float volume);

    void NoteStarted(std::string clipName);

    /// The names of the latest clips started since the previous call, oldest first.
    std::vector<std::string> TakeStarted();

private:
    std::unique_ptr<AudioOutput> _output;
    float _masterVolume = 1;
    std::deque<std::string> _started;
};

AudioSystem& Audio();

}  // namespace engine
