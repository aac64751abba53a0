/*
 * Starts and stops the player's footsteps and vehicle sounds, each on its own source. Starting a
 * sound that is already playing changes nothing, so callers may repeat the call while the movement
 * lasts. WalkStart picks one kind of footstep from the player's state, and WalkEnd stops every
 * kind, since that state may have changed in between.
 */
#include "core/sound.h"
#include "core/sound/sources.h"
#include "engine/audio/audio_source.h"
#include "npc/npc.h"
#include "player/player.h"

namespace Sound {
namespace {

using Kind = CharaKind;

constexpr Kind::Flag kHoofed[] = {&Kind::_isHorse, &Kind::_isZebra, &Kind::_isCattle, &Kind::_isBuffalo,
                                  &Kind::_isDeer};
constexpr Kind::Flag kHeavy[] = {&Kind::_isBear, &Kind::_isRhino, &Kind::_isElephant, &Kind::_isCamel};

void Start(Loop loop, std::string_view clipName, float gain = 1, bool repeats = true) {
    const Source source = SourceOf(loop);
    // Without the playing test, repeated calls would keep throwing the clip back to its beginning.
    if (!source || source->IsPlaying()) return;
    source->SetClip(FindSound(clipName));
    // The gain evens out clips against each other: 0.8 at an effect volume of 0.5 plays at 0.4.
    source->SetVolume(gain * _SE_volume);
    source->SetLooping(repeats);
    source->Play();
}

void Stop(Loop loop) {
    if (const Source source = SourceOf(loop)) source->Stop();
}

bool WalksLike(std::span<const Kind::Flag> kinds) {
    // A rider sounds like the mount as well as like themselves. Player::_this must exist here,
    // which WalkStart checks.
    return Player::_this->IsAny(kinds) || (Player::_rideNPC && Player::_rideNPC->IsAny(kinds));
}

}  // namespace

void WalkStart() {
    if (!Player::_this || Player::_this->_isBike) return;
    // Water goes before the kind of animal. Its clip repeats by itself, while the others play once
    // and need another WalkStart to go on.
    if (Player::_this->_isWater) {
        Start(Loop::Water, "SE_water_run");
    } else if (WalksLike(kHoofed)) {
        Start(Loop::Hooves, "SE_horse_run", 4, false);
    } else if (WalksLike(kHeavy)) {
        Start(Loop::HeavyWalk, "SE_bear_run", 0.8f, false);
    } else {
        Start(Loop::Walk, "SE_kakeash", 0.8f, false);
    }
}

void WalkEnd() {
    for (const Loop loop : {Loop::Water, Loop::Walk, Loop::Hooves, Loop::HeavyWalk}) Stop(loop);
}

void SndSE_bus() { Start(Loop::Bus, "SE_bus"); }
void SndSE_siren() { Start(Loop::Siren, "SE_siren"); }
void SndSE_bike() { Start(Loop::Bike, "SE_bike"); }
void SndSE_tank() { Start(Loop::Tank, "SE_tank"); }
void SndSE_car() { Start(Loop::NormalCar, "SE_carNormal"); }
void SndSE_heri() { Start(Loop::Heri, "SE_heri", 0.6f); }

// Two sounds at once on two sources, so Stop_SE_patocar has to stop both.
void SndSE_patocar() {
    Start(Loop::PatoCar, "SE_patocar", 0.4f);
    Start(Loop::CarEngine, "SE_car");
}

void Stop_SE_bus() { Stop(Loop::Bus); }
void Stop_SE_siren() { Stop(Loop::Siren); }
void Stop_SE_bike() { Stop(Loop::Bike); }
void Stop_SE_tank() { Stop(Loop::Tank); }
void Stop_SE_car() { Stop(Loop::NormalCar); }
void Stop_SE_heri() { Stop(Loop::Heri); }

void Stop_SE_patocar() {
    Stop(Loop::PatoCar);
    Stop(Loop::CarEngine);
}

}  // namespace Sound
