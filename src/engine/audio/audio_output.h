#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace engine {

/// The sound device. Short clips are decoded when first played and kept; long ones are decoded as they play, one at a
/// time, the newest winning.
class AudioOutput {
public:
    /// Throws std::runtime_error when there is no device.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loops, float volume);
    void Adjust(VoiceId voice, float volume, bool isPaused);
    void Stop(VoiceId voice);
    void SetMasterVolume(float volume);

    /// Of the short sounds that are kept decoded.
    std::size_t DecodedBytes() const;

private:
    static constexpr int kChannelCount = 48;

    struct Decoded;
    struct Stream;

    void StartOnChannel(const std::shared_ptr<const AudioClip>& clip, int repeats, float volume);
    void StartStream(const std::shared_ptr<const AudioClip>& clip, int repeats, float volume);
    void ApplyStreamVolume() const;

    /// Keeps the decoded sounds within bounds. The newest is always kept, as is any that is playing.
    void ForgetLeastUsed(const Decoded& newest);
    static std::size_t BytesOf(const Decoded& decoded);
    bool IsPlaying(const Mix_Chunk* chunk) const;

    /// -1 when the voice has none.
    int ChannelOf(VoiceId voice) const;

    VoiceId _lastVoice = kNoVoice;
    float _masterVolume = 1;
    std::array<VoiceId, kChannelCount> _channelVoices{};
    std::map<std::shared_ptr<const AudioClip>, std::unique_ptr<Decoded>> _decoded;
    std::unique_ptr<Stream> _stream;
};

}  // namespace engine
