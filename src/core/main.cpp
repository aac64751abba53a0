/*
 * Starts each scene and moves between them. Start resets what the last scene left behind, tells
 * home from game by the root objects present and runs the matching setup. In the game scene the
 * world stays hidden behind the opening banner until its OK is tapped, which completes the setup.
 * LoadGame and LoadEdit switch scenes, the former with a progress figure.
 */
#include "core/main.h"

#include <algorithm>

#include <fmt/core.h>

#include "characters/looks.h"
#include "core/buttons.h"
#include "core/first_boot.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/predata.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/warp.h"
#include "home/edit_manager.h"
#include "online/banner_manager.h"
#include "online/rewards.h"
#include "platform/save_store.h"

namespace {

constexpr float kPlayTimeIntervalSec = 10;
// Nothing nearer to the camera than this is drawn, which hides the world without switching off its
// objects.
constexpr float kHiddenWorldNearClip = 9999;
constexpr float kGameNearClip = 0.3f;
constexpr int kDaysBeforeRandomStart = 3;
constexpr float kProgressIntervalSec = 0.02f;

// Runs before all other setup, because FirstBoot::Init fills the save store and loads the language
// that later steps read. The time scale is set back to 1 in case the last scene changed it.
void ResetSceneState() {
    Com::DeleteKey("rewardCoin");
    Com::DeleteKey("rewardGem");
    FirstBoot::Init();
    Com::_isLoadStart = false;
    Com::_isCameraMode = false;
    engine::Time().SetScale(1);
    Com::SaveLocal("dailyMissionStr", "");
    ++Com::_phase;
    ++Main::_nowGameCount;
}

void RegisterAssetHolder() {
    static bool _isInit = false;
    // Once per process, as the material and the clip map outlive the scene. The exchange sets the
    // flag and returns its old value.
    if (std::exchange(_isInit, true)) return;
    const Handle<Predata> holder = Predata::Current();
    Com::_golden_mat = engine::Assets().Load<engine::Material>(holder->_golden_mat);
    Com::_clipMap.merge(Predata::LoadClips(holder->_motionArray));
}

// Any other stored value, including none, leaves all three flags false and so filters nobody.
void ApplyCharacterFilter() {
    const std::string filter = Com::LoadLocal("showAnimalHuman");
    GameManager::_this->_isNoChara = filter == "NoChara";
    GameManager::_this->_isOnlyAnimal = filter == "Animal";
    GameManager::_this->_isOnlyHuman = filter == "Human";
}

void OnOpeningBannerOk() {
    BannerManager::HideBanner();
    engine::Destroy(Com::FindHide("OpBanner"));
    // Its backdrop alone takes 9 MiB, and the game is about to bring everyone in.
    engine::ReleaseUnusedSoon();
    GameManager::Init();
    Com::CheckDailyLoginBonus();
    // Comes after GameManager::Init, so the world is first drawn when it has been set up.
    Com::_camera->nearClip = kGameNearClip;

    // True from day 4 on, and only without a stored position.
    if (Com::LoadLocalInt("inGameDate") > kDaysBeforeRandomStart && !platform::Store().HasKey("savePos")) {
        Warp::Show(true, true);
    }
}

/// The figure on the loading panel keeps creeping up, however little the engine has to report.
float NextProgressPercent(float percent) {
    constexpr float kAlmostDone = 99.9f;
    // Starting from 1, five steps lead to 11 and 59 more to 70. After that each step adds only
    // 0.1.
    percent += percent < 10 ? 2 : percent < 70 ? 1 : 0.1f;
    if (engine::Scenes().IsLoading()) {
        const float loaded = engine::Scenes().Progress();
        // The engine's report can only raise the figure: a progress of 0.5 lifts 30 to 50 but
        // leaves 60 alone.
        percent = loaded >= engine::SceneLoader::kReadyProgress ? kAlmostDone : std::max(percent, loaded * 100);
    }
    // Never shows 100, because the scene is replaced before the player could see it.
    return std::min(percent, kAlmostDone);
}

}  // namespace

void Main::Start() {
    ResetSceneState();
    BannerManager::Init();
    _EditRoot = engine::Find("EditRoot");
    _GameRoot = engine::Find("GameRoot");
    // Set before the scene's own setup, since banners, labels and motion loading all branch on it.
    _isGame = static_cast<bool>(_GameRoot);
    RegisterAssetHolder();
    Sound::InitSound();
    _Main = this;
    Com::Hide(engine::Find("IngameDebugConsole"));

    // The home scene is the one with "EditRoot".
    _EditRoot ? StartHomeScene() : StartGameScene();
    Com::SetInterval(Com::UpdateTotalPyalTime, kPlayTimeIntervalSec);
    engine::LogInfo("L47 Main Init:END");
}

void Main::StartHomeScene() {
    if (const ObjectHandle banner = engine::Find("OpBanner")) banner->DestroyNow();
    EditManager::Init();
    Com::CheckDailyLoginBonus();
}

void Main::StartGameScene() {
    Com::_camera = engine::FindComponent<engine::Camera>("GameRoot/Player/Camera Pivot/Main Camera");
    // Hidden until OnOpeningBannerOk sets the normal distance.
    Com::_camera->nearClip = kHiddenWorldNearClip;
    Com::SetActive(engine::Find("OpBanner/LoadingUsageCapture"), Com::LoadLocalInt("toukouCount") < 1);

    GameManager::PreInit(_GameRoot);
    Sound::SndSE("VO_girl_goodmorning");
    Com::Btn("OpBanner/BtnOpOk", OnOpeningBannerOk);
    // Uses GameManager::_this without a check, so it has to stay behind PreInit.
    ApplyCharacterFilter();
}

void Main::LoadEdit() {
    // Every timer that is bound to the controller ends with it.
    if (GameManager::_this) GameManager::_this->DestroyNow();
    engine::Scenes().LoadAsync("Start");
}

void Main::LoadGame(Handle<ui::Text> txt, std::string msg) {
    engine::LogInfo("L78 LoadGame");
    Com::Hide(_EditRoot);
    engine::StartSequence(this, RunGameLoad(txt, std::move(msg)));
}

engine::Sequence Main::RunGameLoad(Handle<ui::Text> txt, std::string msg) {
    // Lets one frame pass with the edit screen hidden before the load begins.
    co_await engine::NextFrame();

    const std::string notes = Com::LoadLocalInt("inGameDate") > 0 ? "\n\n" + Com::GetUpdateStr() : "";
    // The closure keeps `percent` between ticks, which is why it is mutable.
    Com::SetInterval(
        [=, percent = 1.0f]() mutable {
            percent = NextProgressPercent(percent);
            // The text can be destroyed while the timer is still running.
            if (!txt) return;
            txt->SetText(
                fmt::format("{}　<size=20><color=#FFFF00>Loading...{:.1f} %</color></size>{}", msg, percent, notes));
        },
        kProgressIntervalSec);
    engine::Scenes().LoadAsync("Game");
    engine::LogInfo("L90 END : LoadGame");
}

// Reads the box from the animal's template without creating the animal. The golden markers are
// removed first, so "bear_golden" gets the box of "bear".
std::optional<engine::Bounds> Main::GetAnimalBoxCollider(std::string_view name) {
    const std::string plain = engine::ReplaceAll(engine::ReplaceAll(name, "_golden", ""), "golden_", "");
    const std::string& folder = Predata::Current()->_animalPrefabs;

    // Shortest first, so that "chick" is not taken for "chicken" nor "bear" for "whitebear".
    std::vector<std::string> paths = engine::Assets().List(folder, ".glb");
    std::ranges::stable_sort(paths, {}, &std::string::size);
    for (const std::string& path : paths) {
        // The search starts behind the folder, so that a match in the folder's own name does not
        // count.
        if (path.find(plain, folder.size()) == std::string::npos) continue;
        const auto animal = engine::Assets().Load<engine::Template>(path);
        const engine::ComponentTemplate* box = animal ? animal->FindComponent("BoxCollider") : nullptr;
        // The first matching name decides. If it has no box, the result is empty and longer names
        // are not tried.
        if (!box) break;
        const Vec3 center = box->settings.Get("center", Vec3(0));
        // Center (0, 1, 0) and size (2, 2, 4) give bounds from (-1, 0, -2) to (1, 2, 2). Missing
        // settings mean a unit box around the origin.
        const Vec3 half = box->settings.Get("size", Vec3(1)) * 0.5f;
        return engine::Bounds{center - half, center + half};
    }
    return std::nullopt;
}

void SetFPS::Start() { engine::Time().SetTargetFrameRate(60); }
