/*
 * Builds a new game in two stages, PreInit and then Init. PreInit attaches the controller, finds
 * the player, clears what the last game left in static state, sets up camera and HUD and counts
 * the school day. Init then adds animals, set pieces and shops and starts the music and the
 * repeating timers. The helpers work through _this, _player and Com::_camera, so PreInit fills
 * these in before it calls anything that reads them.
 */
#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "core/clips.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/lang.h"
#include "core/objects.h"
#include "core/quick_save.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/daily_mission.h"
#include "game/furniture.h"
#include "game/game_buttons.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/layers.h"
#include "game/main_tick.h"
#include "game/quest_notices.h"
#include "game/registry.h"
#include "game/set_pieces.h"
#include "game/shops.h"
#include "npc/animal_manager.h"
#include "npc/npc_human.h"
#include "online/banner_manager.h"
#include "online/unix_time.h"
#include "online/upload.h"
#include "platform/save_store.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kCullingIntervalSec = 2;
// Larger than the 25 up to which the Chara layer is drawn, so characters are dropped outside the
// drawn range. Below 25 they could vanish in plain view.
constexpr int kCullingDistance = 30;
constexpr float kResumeDelaySec = 0.01f;

constexpr float kDefaultDrawDistance = 80;
// Exceptions to the default, looked up by layer number. A layer not listed here keeps 80, while
// small objects already disappear at 10 and far scenery stays up to 200.
constexpr std::pair<int, float> kDrawDistances[] = {
    {Layer::kFarScenery, 200},
    {Layer::kSmallObject, 10},
    {Layer::kMiddleObject, 30},
    {Layer::kChara, 25},
};

// Indexed by tm_wday, which counts from Sunday as 0, so the order is fixed. The names also become
// part of saved quest keys: 3 gives "gotoSchoolWednesday".
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Init calls these in array order. An entry must take no arguments and return nothing.
constexpr void (*kSetPieces[])() = {
    InitColorTurtle,    InitEternalRocker,
    Init_touchGuitar,   InitHelicopter,
    InitPatoCar,        InitAmbulance,
    InitSchoolBus,      InitMagicCircle,
    InitKoucyouKatana,  Init_pinkPenguin,
    Init_bluePenguin,   Init_koucyouPenguin,
    Init_HiyokoZyanbo,  Init_white_rhinoceros,
    Init_Human_yandere, InitDensetuSword,
    Init_OchimusyaGirl, Init_Scooter,
    Init_HalloweenBear, InitCardboardBox,
    InitAICar,          InitBBS,
    Init_PresentMyHome, InitFood,
    InitQuestItem,      checkLoofTopGentuki,
};

// All of this is static and outlives a game. Without the reset the lists would still hold the last
// scene's characters and desks, so it has to run before anything is added to them.
void ForgetPreviousGame() {
    _isUI = false;
    _isYandereMode = false;
    _NowGameWarpCount = 0;
    _allNPCList.clear();
    _allNPCMap.clear();
    _desksList.clear();
    _chairsList.clear();
    NPC::_attackCubeList.clear();
    NPCHuman::InitStatic();
    AnimalManager::InitData();
}

void AnnounceHardMode() {
    _this->_isGekimuzu = platform::Store().GetBool("isGekimuzu");
    if (!_this->_isGekimuzu) return;
    Com::ShowDialog(Tr("Very hard mode selected!\n\nAttention!\n\nAll charactors are attack for you!",
                       "※激ムズモードが選択されています\n\nあらゆるキャラが常に襲ってくるのでご注意ください…！"));
    Quest::SaveQuestData("playGekimuzu");
}

void LoadClips() {
    const auto load = [](const std::string& path) { return engine::Assets().Load<engine::AnimationClip>(path); };
    _this->_anime_punch = load(Data::_HonokaAnimeP + "f01@f01_punch_21");
    _this->_anime_punch2 = load(Data::_AoiAnimeP + "f01@f01_punch_22");
    _this->_anime_kick2 = load(Data::_AoiAnimeP + "f02@f02_kick_24");
    engine::LogInfo("L237 _anime_punch={}/_anime_punch2={}", _this->_anime_punch != nullptr,
                    _this->_anime_punch2 != nullptr);
    Loader::LoadCharaMotionData();
    Loader::LoadAnimalMotionData();
}

void CountSchoolDay() {
    // AddLocal returns the new total, so _life is 1 on the first day ever counted and 0 from the
    // second on.
    _this->_life = Com::AddLocal("inGameDate") == 1 ? 1 : 0;
    const std::tm today = Com::UnixTimeStampToDateTime(static_cast<double>(Com::GetUnixTime()));
    Quest::SaveQuestData(std::string("gotoSchool") + kWeekdays[today.tm_wday]);
    Com::AddLocal("toukouCount");
}

void SetUpCamera() {
    _CameraPivot = _player->FindChild("Camera Pivot");
    Com::_camera = _CameraPivot->GetComponentInChildren<engine::Camera>();
    UpdateCameraFar();
    // The default goes in first, as fill overwrites every layer and would wipe out the exceptions.
    Com::_camera->cullDistances.fill(kDefaultDrawDistance);
    for (const auto& [layer, distance] : kDrawDistances) Com::_camera->cullDistances[layer] = distance;
}

}  // namespace

void PreInit(ObjectHandle gameRoot) {
    engine::LogInfo("L185 PreInit");
    Com::SaveSaver("L159 GameManager PreInit:Start");
    _this = gameRoot->AddComponent<Controller>();
    _Script = engine::Find("Script");
    _player = gameRoot->FindChild("Player");
    ForgetPreviousGame();
    SetUpCamera();
    FindHud();

    Quest::UpdateQuestData();
    AnnounceHardMode();
    UpdateDailyMission();
    Sound::SndSE("SE_cyaimu");
    Com::SetSchoolLight();
    CountSchoolDay();
    // Without a school the day above is still counted, but gamePlayCount is not, and neither
    // clips, player nor buttons are set up.
    if (!engine::Find("School")) return;

    Com::AddLocal("gamePlayCount");
    InitSchoolDeskChair();
    Lang::UpdateLang();
    LoadClips();
    _player->GetComponent<Player>()->Init();
    Btn::InitGameBtn();
    Com::UpdateUiRate();
    InitAkiba();
    engine::LogInfo("L445 PreInit End");
}

void Init() {
    engine::LogInfo("L448 Init Start");
    Com::HideBanner();
    AnimalManager::AddAnimals(true);
    Quest::showQuestRewardTxt();
    for (const auto setUp : kSetPieces) setUp();
    InitTouchQuests();
    StartIntervalQuestNotice();
    Sound::SndBGM("BGM_game");
    InitZihanki();
    InitZihanki2();

    Every(kCullingIntervalSec, [] { RemoveFarChara(kCullingDistance); });
    // Put on a timer instead of called here, so that the rest of Init is done before the saved
    // position is restored.
    if (platform::Store().HasKey("savePos")) After(kResumeDelaySec, Com::ResumeTemp);
    InitInterval();
    checkPlayQuest();
    engine::LogInfo("GameManager Init:END");
}

}  // namespace GameManager
