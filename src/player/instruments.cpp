/*
 * Lets the avatar sit down at a drum set or a piano and play it. Offering an instrument only adds
 * a button; pressing that glides the avatar to the seat, changes the music and saves a quest. No
 * event ends the sitting, so timers poll: one clears the pose once the avatar has moved off, and
 * another waits for the piano piece to end and makes the chair solid again. The pose label belongs
 * to the player, so it is cleared only while it still says "sitdown".
 */
#include "player/instruments.h"

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/game_manager.h"
#include "player/player.h"

namespace Instruments {
namespace {

constexpr std::string_view kPianoMusic = "BGM_piano_music";
constexpr float kSeatingSec = 0.3f;
constexpr float kSeatRadius = 0.6f;
constexpr float kDrumSoloSec = 6;

// The piece may have to be downloaded before it starts.
constexpr float kPianoStartSec = 2;
constexpr float kPianoCheckSec = 0.5f;

bool IsAt(Vec3 seat) { return glm::distance(Player::_m->Position(), seat) < kSeatRadius; }

void StandUp() {
    if (Player::_this->_anime_force_label == "sitdown") Player::_this->_anime_force_label.clear();
}

// Or the avatar would sit down on thin air wherever it stopped.
void StandUpOnLeaving(Vec3 seat) {
    // Looks again every 0.3 s; the chain ends at the first look that finds the avatar 0.6 or more
    // from the seat.
    GameManager::After(kSeatingSec, [seat] { IsAt(seat) ? StandUpOnLeaving(seat) : StandUp(); });
}

void TakeSeat(const engine::SceneObject& instrument, float offsetZ) {
    Player& player = *Player::_this;
    player._anime_force_label = "sitdown";
    const Vec3 seat(instrument.Position().x, player._t->Position().y, instrument.Position().z + offsetZ);
    // The watch starts only on arrival, since an avatar still gliding may be out of range and
    // would be stood up at once.
    player.GlideTo(seat, kSeatingSec).OnComplete([seat] { StandUpOnLeaving(seat); });
    engine::TweenLocalRotation(player._t, {0, 162, 0}, kSeatingSec);
    engine::TweenLocalRotation(player._fbx_t, Vec3(0), kSeatingSec);
}

void SetChairSolid(ObjectHandle chair, bool isSolid) {
    if (const auto box = chair ? chair->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(isSolid);
}

void PlayDrums(ObjectHandle drums) {
    if (!drums) return;
    TakeSeat(*drums, 0.2f);
    Sound::SndSE("SE_drum_roll");
    Sound::StopBGM();
    GameManager::After(kDrumSoloSec, [] { Sound::SndBGM("BGM_game"); });
    Quest::SaveQuestData("playDrum");
}

void EndPianoWhenOver(ObjectHandle chair) {
    // Other music taking over ends the wait, just as the end of the piece does.
    if (Sound::_nowBGM == kPianoMusic && Sound::_BGM_AudioSource->IsPlaying()) {
        GameManager::After(kPianoCheckSec, [chair] { EndPianoWhenOver(chair); });
        return;
    }
    SetChairSolid(chair, true);
    if (chair && IsAt(chair->Position())) StandUp();
}

void PlayPiano(ObjectHandle chair) {
    if (!chair) return;
    TakeSeat(*chair, -0.4f);
    Sound::SndBGM(kPianoMusic);
    SetChairSolid(chair, false);
    Quest::SaveQuestData("playPiano");
    GameManager::After(kPianoStartSec, [chair] { EndPianoWhenOver(chair); });
}

}  // namespace

void OfferDrums(ObjectHandle drums) {
    Sound::SndSE("SE_pon");
    Com::AddBtn(Tr("Play", "たたく"), [drums] { PlayDrums(drums); });
}

bool OfferPiano(ObjectHandle chair) {
    if (Sound::_nowBGM == kPianoMusic) return false;
    Sound::SndSE("SE_piano");
    Com::AddBtn(Tr("Flip", "弾く"), [chair] { PlayPiano(chair); });
    return true;
}

}  // namespace Instruments
