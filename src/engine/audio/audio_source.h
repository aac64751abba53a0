#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, without position, and stops with its object.
///
/// Whether it is playing follows from the real clock alone, so the game behaves the same with no sound device. What a
/// frame sets is heard from the end of that frame, in whatever order it was set.
class AudioSource final : public Script {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    /// Stops what was playing, unless it is the same clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool IsLooping() const { return _isLooping; }

    /// Switched off while playing, it lets the present pass finish.
    void SetLooping(bool isLooping);

    float Volume() const { return _volume; }

    /// Clamped to 0..1.
    void SetVolume(float volume);

    /// From the beginning. Does nothing without a clip.
    void Play();
    void Stop();
    void SetPaused(bool isPaused);

    /// False while paused.
    bool IsPlaying() const { return !_isPaused && IsUnderWay(); }

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    bool IsUnderWay() const;
    double PlayedSec() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    bool _isLooping = false;
    bool _isStarted = false;
    bool _isPaused = false;
    double _playedSec = 0;  ///< As of `_notedAtSec`.
    double _notedAtSec = 0;

    VoiceId _voice = kNoVoice;
    bool _voiceLoops = false;
};

}  // namespace engine
