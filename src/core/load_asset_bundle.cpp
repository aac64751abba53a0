/*
 * Downloads motion and music bundles and registers their clips by name in maps that the rest of
 * the game reads. Start asks for all motions, which arrive one after another, each arrival
 * starting the next download. Each download is a sequence on the loader that polls once a frame.
 * Whether the motions are complete and how many loaders are busy is shared by all loaders, so a
 * new scene's loader does not repeat finished work.
 */
#include "core/load_asset_bundle.h"

#include "characters/motion.h"
#include "core/clips.h"
#include "core/device.h"
#include "core/main.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "online/server_client.h"
#include "platform/bundle_cache.h"
#include "player/player.h"

namespace {

struct MotionBundle {
    std::string_view name;
    int version;
};

// clang-format off
constexpr MotionBundle kMotionBundles[] = {
    {"motionkumitaisoupiramid", 1},
    {"motionuchiwa", 1},
    {"motionkaraoke", 1},
    {"motionranranru", 1},
    {"motionhandsup", 1},
    {"motiondogeza", 1},
    {"motionbow", 2},
    {"motionforwardroll", 1},
    {"motionkyonsea", 1},
};
// clang-format on

constexpr float kRepeatWindowSec = 10;

// Any platform other than iOS uses the Android folder.
std::string InPlatformFolder(std::string_view name) { return (Com::IsIOS() ? "iOS/" : "Android/") + std::string(name); }

// The maps serve avatars made later. An avatar already in the game has its own clip list, so it
// gets the clip here too, unless it knows that name already.
void RegisterMotion(const ClipRef& clip) {
    Com::_animationClipMap[clip->name] = clip;
    Com::_clipMap[clip->name] = clip;

    const Handle<engine::Animator> avatar = Main::_isGame && Player::_this ? Player::_this->_anime : nullptr;
    if (avatar && !Com::isExistAnime(avatar, clip->name)) avatar->AddClip(clip->name, clip);
}

}  // namespace

Handle<LoadAssetBundle> LoadAssetBundle::Create() {
    return engine::CreateObject("LoadAssetBundle")->AddComponent<LoadAssetBundle>();
}

void LoadAssetBundle::LoadAllMotion(Action callBack0) {
    // The count covers the loaders of all scenes, not just this one. When this returns early,
    // callBack0 is dropped without being called.
    if (_isLoadMotion || _loadingCount > 0) return;
    SetLoading(true);
    LoadMotionsFrom(0, std::move(callBack0));
}

// Calls itself with the next index from each bundle's callback. A failed download never calls
// back, so the chain stops there and _isLoadMotion stays false, which lets a later loader start
// over.
void LoadAssetBundle::LoadMotionsFrom(std::size_t index, Action callBack0) {
    if (index < std::size(kMotionBundles)) {
        const Action next = [=, this] { LoadMotionsFrom(index + 1, callBack0); };
        return LoadMotion(kMotionBundles[index].name, next, kMotionBundles[index].version);
    }
    engine::LogInfo("L57 全モーションロード完了！");
    _isLoadMotion = true;
    SetLoading(false);
    if (callBack0) callBack0();
}

void LoadAssetBundle::LoadMotion(std::string_view path, Action callBack, int assetVer) {
    const auto onArrival = [callBack = std::move(callBack)](const platform::Bundle& bundle) {
        for (const ClipRef& clip : bundle.clips) RegisterMotion(clip);
        if (callBack) callBack();
    };
    Load(InPlatformFolder(path), onArrival, {}, assetVer);
}

void LoadAssetBundle::LoadBGM(std::string_view path, Action callBack, int assetVer) {
    SetLoading(true);
    const auto onArrival = [this, callBack = std::move(callBack)](const platform::Bundle& bundle) {
        // Cleared before the callback, so that this download no longer counts if the callback asks
        // for the motions.
        SetLoading(false);
        // Filed under each piece's own name, not under the bundle's path.
        for (const auto& piece : bundle.sounds) Sound::_BGM_Map[piece->Name()] = piece;
        if (callBack) callBack();
    };
    Load(InPlatformFolder(path), onArrival, {}, assetVer);
}

void LoadAssetBundle::Load(std::string path, std::function<void(const platform::Bundle&)> callBack,
                           Action callBackError, int assetVer) {
    engine::StartSequence(this, Download(std::move(path), std::move(callBack), std::move(callBackError), assetVer));
}

// Takes its arguments by value, because the sequence goes on after the caller's own strings are
// gone.
engine::Sequence LoadAssetBundle::Download(std::string path, std::function<void(const platform::Bundle&)> callBack,
                                           Action callBackError, int assetVer) {
    engine::LogInfo("L135 path={}", path);
    const auto last = _keyTimeMap.find(path);
    if (last != _keyTimeMap.end() && Com::GameTime() - last->second < kRepeatWindowSec) co_await engine::NextFrame();
    _keyTimeMap[path] = Com::GameTime();

    platform::BundleDownload download = platform::Bundles().Fetch(Com::ServerUrl("dl/" + path), assetVer);
    // Waits at least one frame even when the bundle is ready at once, so callbacks never run
    // inside the call to Load.
    do {
        co_await engine::NextFrame();
    } while (!download.IsDone());

    if (download.Error().empty()) {
        engine::LogInfo("Bundle {}: {} bytes", path, download.Content().sizeBytes);
        callBack(download.Content());
    } else {
        engine::LogWarning("The bundle {} did not arrive: {}", path, download.Error());
        // Ends the busy state for motions and music alike, since their success callbacks will not
        // run.
        SetLoading(false);
        if (callBackError) callBackError();
    }
}

void LoadAssetBundle::SetLoading(bool isLoading) {
    // Adds 1 on going busy, subtracts 1 on going idle and adds 0 when nothing changes. A loader
    // thus counts at most once, and the extra call in OnDestroy does no harm.
    _loadingCount += static_cast<int>(isLoading) - static_cast<int>(_isNowLoading);
    _isNowLoading = isLoading;
}
