/*
 * Publishes the scene's service object as Com::_this, sets the frame rate and creates the scene's
 * bundle loader. Afterwards it turns the home avatar and passes application pauses on to OnSuspend
 * and OnResume.
 */
#include "core/hub.h"

#include "core/lang.h"
#include "core/load_asset_bundle.h"
#include "core/main.h"
#include "core/suspend.h"
#include "core/touch.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace Com {
namespace {

constexpr int kFramesPerSec = 30;
constexpr float kPreviewDegreesPerStep = 0.3f;

}  // namespace

void Hub::OnCreate() {
    Lang::LoadStoredLanguage();
    _this = this;
    engine::Time().SetTargetFrameRate(kFramesPerSec);
    LoadAssetBundle::Create();
}

void Hub::FixedUpdate() {
    // A finger held still stops the turning, as does the open colour panel.
    if (Main::_isGame || !_chara || _isColorSetting || GetTouch() == TouchPhase::Stationary) return;
    _chara->Rotate({0, kPreviewDegreesPerStep, 0});
}

void Hub::OnApplicationPause(bool paused) {
    engine::LogInfo("OnApplicationPause {}", paused);
    paused ? OnSuspend() : OnResume();
}

}  // namespace Com
