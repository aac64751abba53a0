/*
 * Switches the scene between afternoon, evening and night. Each public setter goes through
 * SetPhase, which takes light, sky and music from one row of kPhases and stores the index in the
 * game manager, where IsNight reads it. The table's keys also tell which panel entries are times
 * of day.
 */
#include "game/motion/time_of_day.h"

#include <algorithm>

#include "catalogues/quest.h"
#include "core/sound.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/motion/state.h"

using engine::Rgb;

namespace GameManager {
namespace {

constexpr engine::Atmosphere kDusk{
    .ambientIntensity = 0.35f,
    .ambientColor = {1.3f, 1.36f, 1.62f, 1},
    .zenithColor = Rgb(0xe0607a),
    .horizonColor = Rgb(0xffb43c),
    .cloudColor = Rgb(0xffd0a0),
    .orbColor = Rgb(0xfff4c0),
    .orbElevationDeg = 13,
};

constexpr engine::Atmosphere kStarlight{
    .ambientIntensity = 0.3f,
    .ambientColor = {0.74f, 0.74f, 1.25f, 1},
    .zenithColor = Rgb(0x191648),
    .horizonColor = Rgb(0x4c3f8c),
    .cloudColor = {0.2f, 0.19f, 0.36f, 0.55f},
    .orbColor = Rgb(0xfff8dc),
    .orbElevationDeg = 17,
    .starCount = 520,
};

struct Phase {
    std::string_view key;
    Color lightColor;
    // Left empty for the afternoon, which therefore uses the engine's default atmosphere.
    engine::Atmosphere atmosphere;
    std::string_view music;
};

// By DayIndex.
// clang-format off
constexpr Phase kPhases[] = {
    {"aftenoon", engine::kWhite,                          {},         "BGM_game"},
    {"evening",  Rgb(0xbf6b52),                           kDusk,      "BGM_evening"},
    {"night",    {0.31640625f, 0.51171875f, 0.78125f, 1}, kStarlight, "BGM_night"},
};
// clang-format on

void SetPhase(DayIndex index) {
    const Phase& phase = kPhases[index];
    engine::Find("Directional Light_Main")->GetComponent<engine::Light>()->color = phase.lightColor;
    engine::CurrentAtmosphere() = phase.atmosphere;
    // Exchange stores the new index and returns the old one. Choosing night at night sets light
    // and sky again but does not restart the tune.
    if (std::exchange(_this->_dayIndex, index) != index) Sound::SndBGM(phase.music);
}

}  // namespace

void ResetNight() {
    SetPhase(kAfternoon);
    // Taken from the table, so the spelling is the one that IsTimeOfDayKey accepts.
    Motions()._lastMotion = kPhases[kAfternoon].key;
}

void SetEvening() {
    // Saved on every call, even if it is evening already.
    Quest::SaveQuestData("Motion_evening");
    SetPhase(kEvening);
}

void SetNight() {
    Quest::SaveQuestData("Motion_night");
    SetPhase(kNight);
}

bool IsNight() { return _this->_dayIndex == kNight; }

bool IsTimeOfDayKey(std::string_view key) { return std::ranges::count(kPhases, key, &Phase::key) > 0; }

}  // namespace GameManager
