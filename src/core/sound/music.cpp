/*
 * Chooses and plays the music on a single source. SndBGM first lets the game's state replace the
 * request, then either plays the piece or starts a download that calls SndBGM again on arrival.
 * Battle music and the piano piece go back to the game music through timers, which check the
 * current piece before changing it.
 */
#include "core/load_asset_bundle.h"
#include "core/main.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "game/game_manager.h"

namespace Sound {
namespace {

constexpr std::string_view kBoss = "BGM_boss";
constexpr std::string_view kPiano = "BGM_piano_music";
constexpr float kBattleCheckSec = 1;

// Renewed by each StartBattleBGM call and read by the check, so continued fighting prolongs the
// music.
float _battleBGMStartTime = 0;
Tween battleCheck;

/// The downloaded piece that answers a request in the game scene, or "" when the request stands and is built in.
std::string_view BundledPiece(std::string_view requested) {
    if (!Main::_isGame || !GameManager::_this) return {};
    // The first match wins: at night with a boss about, the answer is still the night piece.
    if (GameManager::_this->_dayIndex == GameManager::kEvening) return "BGM_evening";
    if (GameManager::_this->_dayIndex == GameManager::kNight) return "BGM_night";
    if (GameManager::_isYandereMode) return kBoss;
    return requested == kPiano ? kPiano : std::string_view();
}

void Download(const std::string& piece) {
    // The boss silences the old music at once. For other pieces it plays on during the download.
    if (piece == kBoss) StopBGM();
    // The chase or the night may be over by the time it arrives.
    const Action play = [piece] {
        // The map is checked first because SndBGM would start another download for a piece that
        // failed to arrive.
        if (_BGM_Map.contains(piece) && BundledPiece(piece) == piece) SndBGM(piece);
    };
    LoadAssetBundle::Create()->LoadBGM(engine::ToLower(piece), play, 1);
}

/// The piano piece is played once, and may begin long after it was asked for.
void ReturnToGameMusicAfter(const engine::AudioClip& piano) {
    constexpr float kBreathSec = 0.2f;
    GameManager::After(piano.LengthSec() + kBreathSec, [] {
        // Leaves the music alone if another piece was chosen or the piano was started again. A 60
        // second piece is checked after 60.2.
        if (_nowBGM == kPiano && !_BGM_AudioSource->IsPlaying()) SndBGM("BGM_game");
    });
}

void Play(const std::string& piece) {
    // A piece that is current but has stopped starts again.
    if (piece == _nowBGM && _BGM_AudioSource->IsPlaying()) return;
    // Set before the clip is looked up, so a missing piece still counts as the chosen one.
    _nowBGM = piece;

    const auto downloaded = _BGM_Map.find(piece);
    _BGM_AudioClip =
        downloaded != _BGM_Map.end() ? downloaded->second : engine::Assets().Load<engine::AudioClip>("BGM/" + piece);
    if (!_BGM_AudioClip) return;

    _BGM_AudioSource->SetClip(_BGM_AudioClip);
    _BGM_AudioSource->SetLooping(piece != kPiano);
    _BGM_AudioSource->SetVolume(StoredVolume("VolumeBGM"));
    _BGM_AudioSource->Play();
    if (piece == kPiano) ReturnToGameMusicAfter(*_BGM_AudioClip);
}

void ScheduleBattleCheck(int time) {
    // When the night or boss piece has replaced the battle music, each StartBattleBGM call gets
    // this far, and the old check must go so that only one runs.
    battleCheck.Kill();
    battleCheck = GameManager::After(kBattleCheckSec, [time] {
        // Looks again every second. Battle begun at 10 with a time of 15 still holds at 25 and
        // ends at the next check.
        if (Com::GameTime() - _battleBGMStartTime <= static_cast<float>(time)) return ScheduleBattleCheck(time);
        if (_nowBGM != "BGM_game") SndBGM("BGM_game");
    });
}

}  // namespace

Handle<engine::AudioSource> SndBGM(std::string_view clipName) {
    if (!_BGM_AudioSource) return {};
    const std::string bundled(BundledPiece(clipName));
    if (bundled == kPiano) engine::LogInfo("L351 clipName = {}", clipName);
    if (!bundled.empty() && !_BGM_Map.contains(bundled)) {
        Download(bundled);
        return {};
    }
    Play(bundled.empty() ? std::string(clipName) : bundled);
    return _BGM_AudioSource;
}

void StopBGM() {
    if (_BGM_AudioSource) _BGM_AudioSource->Stop();
}

void SetVolumeBMG(float volume) {
    if (_BGM_AudioSource) _BGM_AudioSource->SetVolume(volume);
}

void StartBattleBGM(int time) {
    _battleBGMStartTime = Com::GameTime();
    if (_nowBGM == "BGM_battle") return;
    SndBGM("BGM_battle");
    ScheduleBattleCheck(time);
}

}  // namespace Sound
