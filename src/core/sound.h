#pragma once

#include <map>

#include "core/types.h"

/// Music, effects, voices, footsteps and engines. A scene change silences everything. A missing clip plays nothing.
namespace Sound {

inline constexpr float _BGM_volume_defo = 0.65f;

/// The piece most recently chosen, playing or not.
inline std::string _nowBGM;
inline Handle<engine::AudioSource> _BGM_AudioSource;
inline std::shared_ptr<const engine::AudioClip> _BGM_AudioClip;
inline float _SE_volume = 0.8f;

/// Makes this scene's sources.
void InitSound();

/// The setting "VolumeBGM" or "VolumeSE", kept within 0..1.
float StoredVolume(std::string_view key, float fallback = 1);

/// An effect or voice by name. Null when there is none, or no scene holds the sounds.
std::shared_ptr<const engine::AudioClip> FindSound(std::string_view clipName);

// Music

/// The pieces that came in bundles.
inline std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _BGM_Map;

/// In the game scene the evening, the night and the boss replace any request with their own piece. Returns the music
/// source, or an empty handle when the piece has to be downloaded first.
Handle<engine::AudioSource> SndBGM(std::string_view clipName);
void StopBGM();
void SetVolumeBMG(float volume);

/// Plays the battle music until `time` seconds of game time have passed without another call.
void StartBattleBGM(int time = 15);

// Effects and voices. All play at the effect volume, on twenty sources that take turns.

Handle<engine::AudioSource> SndSE(std::string_view clipName, bool isLoop = false);
Handle<engine::AudioSource> SndSE(std::string_view clipName, float volume) = delete;
Handle<engine::AudioSource> SndSE(std::string_view clipName, int volume) = delete;
Handle<engine::AudioSource> SE_ok();
void SndMenu();
void SndSE_door();

/// Both are dropped when they follow their like too closely.
void SndSE_Hit();
void SndSE_carHit();

void VO_damage(const Chara& chara);
void VO_attack(const Chara& chara);
void VO_greet(const Chara& chara);

/// Applies to what is playing too. Stores nothing.
void SetVolumeSE(float volume);

// The player's footsteps and vehicles

void WalkStart();
void WalkEnd();

void SndSE_bus();
void SndSE_siren();
void SndSE_bike();
void SndSE_tank();
void SndSE_car();
void SndSE_patocar();
void SndSE_heri();
void Stop_SE_bus();
void Stop_SE_siren();
void Stop_SE_bike();
void Stop_SE_tank();
void Stop_SE_car();
void Stop_SE_patocar();
void Stop_SE_heri();

}  // namespace Sound
