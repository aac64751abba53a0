#include "game/motion/time_of_day.h"

#include <algorithm>
#include <optional>

#include "catalogues/quest.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/sound.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/motion/state.h"

using engine::Rgb;

namespace GameManager {
namespace {

struct Phase {
    std::string_view key;
    Color lightColor;
    float ambientIntensity;
    std::optional<Color> backgroundColor;  ///< In place of the sky.
    std::string_view music;
};

// By DayIndex.
// clang-format off
constexpr Phase kPhases[] = {
    {"aftenoon", engine::kWhite,                          0.85f, {},            "BGM_game"},
    {"evening",  Rgb(0xbf6b52),                           0.35f, Rgb(0xfd8f2e), "BGM_evening"},
    {"night",    {0.31640625f, 0.51171875f, 0.78125f, 1}, 0.3f,  Rgb(0x352b6a), "BGM_night"},
};
// clang-format on

void SetPhase(DayIndex index) {
    const Phase& phase = kPhases[index];
    engine::Find("Directional Light_Main")->GetComponent<engine::Light>()->color = phase.lightColor;
    Com::SetSchoolLight(phase.ambientIntensity);

    engine::Camera& camera = *Com::_camera;
    camera.background = phase.backgroundColor ? engine::Camera::Background::Solid : engine::Camera::Background::Sky;
    camera.backgroundColor = phase.backgroundColor.value_or(camera.backgroundColor);

    if (std::exchange(_this->_dayIndex, index) != index) Sound::SndBGM(phase.music);
}

}  // namespace

void ResetNight() {
    SetPhase(kAfternoon);
    Motions()._lastMotion = kPhases[kAfternoon].key;
}

void SetEvening() {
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
