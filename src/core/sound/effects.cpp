/*
 * Makes the scene's audio sources, plays effects on a ring of twenty and holds the volume they
 * share. InitSound has to run first: until then FindSound gives null and SndSE an empty handle.
 * The sounds that last have a source each, which the footstep and vehicle code reaches through
 * SourceOf.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/main.h"
#include "core/predata.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/sound/sources.h"
#include "core/timers.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "platform/save_store.h"

using platform::Store;

namespace Sound {
namespace {

std::array<Source, 20> _audioSources;
std::size_t _audioSourcesIndex = 0;
// One slot for each Loop value. Loop::Count gives the size, so it must stay the last enumerator.
std::array<Source, static_cast<std::size_t>(Loop::Count)> loopSources;
std::string soundFolder;

/// An old version had one setting for both, where 0 meant silence.
void ConvertOldVolume() {
    // The old setting goes back to 1 once its zero has been copied, so the next start doesn't
    // silence volumes the player has since raised.
    if (Store().GetFloat("Volume", 1) != 0) return;
    Store().SetFloat("Volume", 1);
    Store().SetFloat("VolumeSE", 0);
    Store().SetFloat("VolumeBGM", 0);
}

/// Plays `stem` + "1" or "2", unless the last one was too recent.
void PlayHit(const std::string& stem, float minGapSec, float& lastTime) {
    // The caller owns `lastTime`, so each kind of hit has its own gap. With 0.2, a hit played at
    // 5.0 seconds drops another at 5.1, and the dropped one doesn't extend the wait.
    if (Com::GameTime() - lastTime <= minGapSec) return;
    lastTime = Com::GameTime();
    SndSE(stem + std::to_string(RandomInt(1, 3)));
}

}  // namespace

Source& SourceOf(Loop loop) { return loopSources[static_cast<std::size_t>(loop)]; }

float StoredVolume(std::string_view key, float fallback) {
    const float stored = Store().GetFloat(key, fallback);
    // NaN is caught first because std::clamp would let it through. Otherwise -0.5 becomes 0 and 3
    // becomes 1.
    return std::isnan(stored) ? fallback : std::clamp(stored, 0.0f, 1.0f);
}

std::shared_ptr<const engine::AudioClip> FindSound(std::string_view clipName) {
    return soundFolder.empty() ? nullptr
                               : engine::Assets().Load<engine::AudioClip>(soundFolder + std::string(clipName));
}

void InitSound() {
    // Must come before the volumes are read below, or an old silent setting would be missed in
    // this scene.
    ConvertOldVolume();
    soundFolder = Predata::Current()->_audioClips;

    const ObjectHandle root = Main::_isGame ? Main::_GameRoot : Main::_EditRoot;
    _BGM_AudioSource = engine::CreateObject("BGM", root)->AddComponent<engine::AudioSource>();
    const ObjectHandle pool = engine::CreateObject("SE", root);
    for (Source& source : _audioSources) source = pool->AddComponent<engine::AudioSource>();
    const ObjectHandle loops = engine::CreateObject("Obj_SEs");
    for (Source& source : loopSources) source = loops->AddComponent<engine::AudioSource>();

    // The volumes come last because they are applied to sources that must already exist.
    SetVolumeSE(StoredVolume("VolumeSE"));
    SetVolumeBMG(StoredVolume("VolumeBGM", _BGM_volume_defo));
}

Source SndSE(std::string_view clipName, bool isLoop) {
    const Source source = _audioSources[_audioSourcesIndex];
    if (!source) return {};
    // The turn passes on even when the clip is missing. The 21st call comes back to the first
    // source and replaces whatever it still plays.
    _audioSourcesIndex = (_audioSourcesIndex + 1) % _audioSources.size();

    if (auto clip = FindSound(clipName)) {
        source->SetClip(std::move(clip));
        source->SetLooping(isLoop);
        source->Play();
    }
    return source;
}

Source SE_ok() { return SndSE("SE_on_youtube"); }

void SndMenu() { SndSE("SE_menu_on"); }

void SndSE_door() {
    constexpr std::string_view kDoors[] = {"SE_door_auto", "SE_door_sinkansen", "SE_door_monoreru", "SE_door_hikido",
                                           "SE_door_rouya"};
    SndSE(RandomOf(kDoors));
}

void SndSE_Hit() {
    static float _SndSE_Hit_time = 0;
    PlayHit("SE_hit", 0.2f, _SndSE_Hit_time);
}

void SndSE_carHit() {
    static float _SndSE_carHit_time = 0;
    PlayHit("SE_car_hit", 0.16f, _SndSE_carHit_time);
}

void SetVolumeSE(float volume) {
    // Kept for the loops too, which multiply their own gain by it when they start.
    _SE_volume = volume;
    const auto apply = [volume](const Source& source) {
        if (source) source->SetVolume(volume);
    };
    std::ranges::for_each(_audioSources, apply);
    std::ranges::for_each(loopSources, apply);
}

}  // namespace Sound
