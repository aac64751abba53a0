/*
 * Plays clips through SDL_mixer in two ways, chosen by length: short ones as decoded chunks on one
 * of many channels, long ones as the single music stream. Start gives each playing a new voice,
 * and Adjust and Stop look that voice up in the stream and then among the channels. A voice whose
 * place was taken by a newer one is no longer found, so calls with it do nothing.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRateHz = 44100;
// About 23 ms of sound at this rate.
constexpr int kBufferFrames = 1024;
// A clip of exactly this length is streamed.
constexpr float kMinStreamedSec = 15;

/// Decoded short sounds beyond this are let go, those least lately started first. A few seconds of sound take a
/// megabyte, and most are heard now and then. This holds 23 seconds, some thirty of the usual sounds; one that comes
/// back is decoded again, in about a millisecond for each second of it.
constexpr std::size_t kMaxDecodedBytes = 4 << 20;
constexpr int kRepeatForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// SDL reads the clip's bytes in place, so the clip must outlive whatever reads from here.
SDL_RWops* OpenBytes(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.OggBytes().data(), static_cast<int>(clip.OggBytes().size()));
}

void ReportUnplayable(const AudioClip& clip) {
    LogWarning("Sound {} cannot be played: {}", clip.Name(), Mix_GetError());
}

}  // namespace

// Decodes the whole clip at once. After a failure `chunk` stays null, and the kept entry prevents
// another attempt and another warning at each start.
struct AudioOutput::Decoded {
    explicit Decoded(const AudioClip& clip) : chunk(Mix_LoadWAV_RW(OpenBytes(clip), SDL_TRUE), Mix_FreeChunk) {
        if (!chunk) ReportUnplayable(clip);
    }

    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    VoiceId lastVoice = kNoVoice;
};

struct AudioOutput::Stream {
    VoiceId voice;
    float volume;
    // Must stand before `music`: members are made in this order and destroyed in reverse, so the
    // bytes are there first and go last.
    std::shared_ptr<const AudioClip> clip;  ///< Holds the bytes that `music` reads.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUSType_RW(OpenBytes(*clip), MUS_OGG, SDL_TRUE),
                                                           Mix_FreeMusic};
};

AudioOutput::AudioOutput() {
    if (Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    // As many channels as `_channelVoices` has places, so a channel number from the mixer is a
    // valid index.
    Mix_AllocateChannels(kChannelCount);
}

AudioOutput::~AudioOutput() {
    // Music and chunks are freed while the mixer is still open; left to the members' own
    // destructors, they would go after it had closed.
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a new voice even if the sound could not be started.
VoiceId AudioOutput::Start(const std::shared_ptr<const AudioClip>& clip, bool loops, float volume) {
    ++_lastVoice;
    const int repeats = loops ? kRepeatForever : 0;
    clip->LengthSec() < kMinStreamedSec ? StartOnChannel(clip, repeats, volume) : StartStream(clip, repeats, volume);
    return _lastVoice;
}

void AudioOutput::Adjust(VoiceId voice, float volume, bool isPaused) {
    if (_stream && _stream->voice == voice) {
        _stream->volume = volume;
        ApplyStreamVolume();
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, ToMixerVolume(volume));
        isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void AudioOutput::Stop(VoiceId voice) {
    // Freeing the music also halts it.
    if (_stream && _stream->voice == voice) _stream.reset();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void AudioOutput::SetMasterVolume(float volume) {
    _masterVolume = volume;
    Mix_MasterVolume(ToMixerVolume(volume));
    // The stream's volume has the master volume multiplied in, so it must be worked out anew: 0.5
    // under a master of 0.5 gives 32 of 128.
    if (_stream) ApplyStreamVolume();
}

void AudioOutput::StartOnChannel(const std::shared_ptr<const AudioClip>& clip, int repeats, float volume) {
    std::unique_ptr<Decoded>& decoded = _decoded[clip];
    if (!decoded) {
        decoded = std::make_unique<Decoded>(*clip);
        // The new entry still has kNoVoice, the lowest number, and would look like the oldest.
        // That is why it is passed along to be spared.
        ForgetLeastUsed(*decoded);
    }
    decoded->lastVoice = _lastVoice;

    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the sound is dropped, yet its decoded form is kept and counts as just
    // used.
    if (!decoded->chunk || channel < 0) return;
    // Replaces the voice that last had this channel, which from now on finds nothing.
    _channelVoices[channel] = _lastVoice;
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, decoded->chunk.get(), repeats);
}

void AudioOutput::StartStream(const std::shared_ptr<const AudioClip>& clip, int repeats, float volume) {
    // The new stream is loaded before reset() destroys the old one, which ends the old music.
    _stream.reset(new Stream{_lastVoice, volume, clip});
    ApplyStreamVolume();
    if (!_stream->music || Mix_PlayMusic(_stream->music.get(), repeats) != 0) ReportUnplayable(*clip);
}

std::size_t AudioOutput::BytesOf(const Decoded& decoded) { return decoded.chunk ? decoded.chunk->alen : 0; }

std::size_t AudioOutput::DecodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [clip, decoded] : _decoded) bytes += BytesOf(*decoded);
    return bytes;
}

// Drops the entry with the lowest voice until the total fits. With 1.5 MiB from voice 3, 2 MiB
// from voice 7 and a newest of 1 MiB, the total is 4.5 MiB; voice 3's goes and 3 MiB remain.
void AudioOutput::ForgetLeastUsed(const Decoded& newest) {
    for (std::size_t bytes = DecodedBytes(); bytes > kMaxDecodedBytes;) {
        auto oldest = _decoded.end();
        for (auto entry = _decoded.begin(); entry != _decoded.end(); ++entry) {
            // Freeing a chunk that is playing would cut its sound off.
            if (entry->second.get() == &newest || IsPlaying(entry->second->chunk.get())) continue;
            if (oldest == _decoded.end() || entry->second->lastVoice < oldest->second->lastVoice) oldest = entry;
        }
        // What is left is playing or newest, so the total may stay above the bound until a later
        // call.
        if (oldest == _decoded.end()) return;
        bytes -= BytesOf(*oldest->second);
        _decoded.erase(oldest);
    }
}

bool AudioOutput::IsPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Both tests are needed, as a channel remembers its last chunk after it has finished. A
        // paused channel counts as playing.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

// The mixer's master volume covers its channels only.
void AudioOutput::ApplyStreamVolume() const { Mix_VolumeMusic(ToMixerVolume(_stream->volume * _masterVolume)); }

int AudioOutput::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(_channelVoices, voice);
    // Channels not yet used hold kNoVoice, so a search for it would find one of them.
    return voice == kNoVoice || found == _channelVoices.end() ? -1 : static_cast<int>(found - _channelVoices.begin());
}

}  // namespace engine
