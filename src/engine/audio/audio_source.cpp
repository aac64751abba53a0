/*
 * Keeps the playing position as seconds played up to a noted time plus the real time since then,
 * so no sound device is needed to know it. Play records a start without touching the device;
 * LateUpdate then gives the source a voice and passes on its volume and pause state. Stop does not
 * wait for LateUpdate.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/time/clock.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping first clears _isStarted, so IsUnderWay never reads the length of a null clip.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLooping(bool isLooping) {
    // Judged by the old setting, so switching looping on does not revive a clip that has ended.
    _isStarted = IsUnderWay();
    if (_isStarted) {
        // Drops whole passes: 25 seconds into a looping 10-second clip becomes 5, leaving 5 to
        // play.
        _playedSec = std::fmod(PlayedSec(), _clip->LengthSec());
        _notedAtSec = Time().RealSec();
    }
    _isLooping = isLooping;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!_clip || !IsRunning()) return;
    Stop();
    _isStarted = true;
    _playedSec = 0;
    _notedAtSec = Time().RealSec();
    Audio().NoteStarted(_clip->Name());
}

void AudioSource::Stop() {
    _isStarted = false;
    _isPaused = false;
    if (AudioOutput* output = Audio().Output()) output->Stop(std::exchange(_voice, kNoVoice));
}

void AudioSource::SetPaused(bool isPaused) {
    // Must come before the flag changes, because PlayedSec reads it.
    _playedSec = PlayedSec();
    _notedAtSec = Time().RealSec();
    _isPaused = isPaused;
}

void AudioSource::LateUpdate() {
    AudioOutput* output = Audio().Output();
    if (!output || !_isStarted) return;

    if (!IsUnderWay()) {
        // A voice that ends by itself is left to ring out: the device runs a little behind the clock.
        if (_voiceLoops) Stop();
    } else if (_voice == kNoVoice || (_isLooping && !_voiceLoops)) {
        // A one-shot voice is replaced once looping is switched on. The reverse needs no new
        // voice: the looping one is stopped when the clock reaches the clip's end.
        output->Stop(_voice);
        _voice = output->Start(_clip, _isLooping, _volume);
        _voiceLoops = _isLooping;
    }
    output->Adjust(_voice, _volume, _isPaused);
}

bool AudioSource::IsUnderWay() const { return _isStarted && (_isLooping || PlayedSec() < _clip->LengthSec()); }

double AudioSource::PlayedSec() const { return _playedSec + (_isPaused ? 0 : Time().RealSec() - _notedAtSec); }

}  // namespace engine
