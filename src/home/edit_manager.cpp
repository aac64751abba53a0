/*
 * Runs the home scene from arrival to departure. Init refreshes the catalogues, finds the scene's
 * objects, builds the avatar, binds the buttons and then shows the prompts. ShowHome, ShowEdit and
 * ShowSetting afterwards switch what is visible through the handles that FindObjects filled. The
 * order inside Init matters, since later steps use those handles and that data.
 */
#include "home/edit_manager.h"

#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "core/hub.h"
#include "core/lang.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/scroll.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/avatar_preview.h"
#include "home/game_start.h"
#include "home/home_buttons.h"
#include "home/home_prompts.h"
#include "home/mode_panel.h"
#include "online/banner_manager.h"
#include "online/upload.h"

namespace EditManager {
namespace {

constexpr float kBannerDelayAfterBootSec = 1;

// Paths are relative to the scene root, so `Main::_EditRoot` must exist by now. The panels are
// looked up first and then hidden together, which leaves the home buttons in view.
void FindObjects() {
    const engine::SceneObject& root = *Main::_EditRoot;
    _Header = root.FindChild("Header");
    _Btns = root.FindChild("Btns");
    _UIStart = root.FindChild("UIStart");
    _Edit = root.FindChild("Edit");
    _Quest = root.FindChild("Quest");
    _Seiseki = root.FindChild("UI_Seiseki/Seiseki");
    _NameSetting = root.FindChild("NameSetting");
    _CanvasDifficulty = root.FindChild("CanvasDifficulty");
    _TxtCoin = _Header->FindChild("BtnCoinAdd/TxtCoin")->GetComponent<ui::Text>();
    _TxtName = _Header->FindChild("TxtName")->GetComponent<ui::Text>();

    Com::_Setting = root.FindChild("Setting/SettingGameObject");
    Com::_BtnQuest = _Btns->FindChild("BtnQuest")->GetComponent<ui::Button>();
    Com::_camera = engine::MainCamera();
    Com::_LoadPanel = Com::FindHide("Loading");
    for (const ObjectHandle panel : {_Edit, _Quest, _Seiseki, _NameSetting, _CanvasDifficulty, Com::_Setting}) {
        Com::Hide(panel);
    }
}

// The stored index may not fit the catalogue. With 30 rows, both -1 and 30 fall back to row 0.
int StoredCharaIndex() {
    const int index = Com::LoadLocalInt("nowCharaIndex");
    return index >= 0 && index < std::ssize(Data::_editCharaDataArray) ? index : 0;
}

void ShowBanner() {
    if (Main::_isFromSplash) {
        // Bound to the scene root, because the player can leave the home scene within that second.
        Com::SetTimeout(Com::ShowFooterBanner, kBannerDelayAfterBootSec).BindTo(Main::_EditRoot);
    } else {
        Com::ShowFooterBanner();
    }
}

}  // namespace

void Init() {
    Com::SaveSaver("EditManager");
    // Releases the latch that LoadGameScene set on the last way out. While it is set, no game can
    // be started.
    Com::_isLoadStart = false;
    ShowBanner();
    // The rows must be current before StoredCharaIndex counts them and InitEditCharactor reads
    // one.
    Data::UpdateData();
    Quest::UpdateQuestData();
    FindObjects();
    Sound::SndBGM("BGM_edit");

    Com::UpdateUiRate();
    InitEditCharactor(StoredCharaIndex());
    Btn::InitEditBtn();
    InitModePanel();
    InitBtn();
    Lang::UpdateLang();
    UpdateEditHeaderTxt();

    ShowPrompts();
    LinkNewVersion();
    // Cleared last, because ShowBanner and ShowPrompts both ask whether the player has just come
    // from the splash.
    Main::_isFromSplash = false;
}

void UpdateEditHeaderTxt(bool isHideName) {
    // `_TxtName` is found together with `_TxtCoin`, so one test covers both.
    if (!_TxtCoin) return;
    _TxtCoin->SetText(Com::AddComma(Com::LoadLocalInt("coin")) + Sized(10, " ") + Tr("", "枚"));
    _TxtName->SetText(isHideName ? "" : Com::LoadLocal("charaName"));
}

// Undoes ShowEdit and also brings back `_Btns`, which ShowEdit leaves alone but the name entry
// hides.
void ShowHome() {
    Scroll::DestroyAll();
    Com::Show(_UIStart);
    Com::Show(_Btns);
    Com::Hide(_Edit);
    Com::Hide(_Quest);
}

void ShowEdit() {
    Com::Hide(_UIStart);
    Com::Show(_Edit);
}

void ShowSetting() {
    Com::Show(Com::_Setting);
    // At home, Init has already seen to the banner.
    if (Main::_isGame) Com::ShowFooterBanner();
}

void Destroy() {
    // LoadGameScene may have destroyed the avatar already, hence the test.
    if (Com::_chara) Com::_chara->DestroyNow();
    engine::Destroy(Main::_EditRoot);
}

}  // namespace EditManager
