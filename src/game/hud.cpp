/*
 * Finds the parts of the in-game HUD and switches them between play and open panels. FindHud has
 * to run first, because the other functions work on the handles it fills. CoverHud is the central
 * switch: it hides or restores the header, controls and game buttons together and keeps _isUI in
 * step. Smaller functions handle the coin text, the unite and release icons and the end of camera
 * mode.
 */
#include "game/hud.h"

#include "core/hub.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/suspend.h"
#include "core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "player/player.h"

namespace GameManager {
namespace {

// HideGameUIBtn and ShowGameUIBtn both walk this list, so a header button missing from it would
// stay visible while a panel covers the HUD.
constexpr std::string_view kHeaderButtons[] = {
    "BtnRetire", "BtnSetting", "BtnWarp", "BtnQuest", "BtnSeiseki", "BtnRanking", "BtnShare",
};

ObjectHandle _Img_RELEASE;
ObjectHandle _Img_UNITE;
Handle<ui::Text> _TxtCoin;

// Holds a reference to the handle, so that FindHud can fill the shared variables through a
// constant table.
struct Part {
    ObjectHandle& handle;
    std::string_view path;  ///< Below the game's root.
    bool startsHidden = false;
};

constexpr bool kHidden = true;

// clang-format off
constexpr Part kParts[] = {
    {_UI,               "UI"},
    {_UI_Param,         "UI/UI_Param"},
    {_HeaderBasePanel,  "UI/UI_Param/HeaderBasePanel"},
    {_CanvasController, "UI/CanvasController"},
    {_GameBtn,          "UI/GameBtn"},
    {_BtnAction,        "UI/GameBtn/BtnAction"},
    {_BtnJump,          "UI/GameBtn/BtnJump"},
    {_BtnAttack,        "UI/GameBtn/BtnAttack"},
    {_BtnVirus,         "UI/GameBtn/BtnVirus"},
    {_BtnDash,          "UI/GameBtn/BtnDash",               kHidden},
    {_BtnFormation,     "UI/GameBtn/BtnFormation",          kHidden},
    {_BtnGattai,        "UI/GameBtn/BtnGattai",             kHidden},
    {_Img_UNITE,        "UI/GameBtn/BtnGattai/Img_UNITE"},
    {_Img_RELEASE,      "UI/GameBtn/BtnGattai/Img_RELEASE", kHidden},
    {_MiniBtns,         "UI/MiniBtns",                      kHidden},
    {_AddCharaPanel,    "UI/AddCharaPanel",                 kHidden},
    {_CameraBase,       "UI/CanvasCamera",                  kHidden},
    {_Seiseki,          "UI/UI_Seiseki/Seiseki",            kHidden},
    {_Quest,            "UI/UI_Quest/Quest",                kHidden},
    {_Warp,             "UI/UI_Warp/Warp",                  kHidden},
    {Com::_Setting,     "UI/UI_Setting/Setting",            kHidden},
    {_GameOver,         "GameOverParent/GameOver",          kHidden},
    {_GameOverLoading,  "GameOverLoading",                  kHidden},
};
// clang-format on

}  // namespace

void FindHud() {
    const ObjectHandle root = engine::Find("/GameRoot");
    for (const Part& part : kParts) {
        // Each path starts at the root rather than at an earlier row, so the rows can stand in any
        // order.
        part.handle = root->FindChild(part.path);
        if (part.startsHidden) Com::Hide(part.handle);
    }

    // These lookups start from parts found in the loop above, so they have to follow it. They are
    // dereferenced directly, which makes the named objects and their components required in the
    // scene.
    _TxtCoin = _UI_Param->FindDescendant("TxtCoin")->GetComponent<ui::Text>();
    Com::_BtnQuest = _UI_Param->FindChild("BtnQuest")->GetComponent<ui::Button>();
    movementJoystick = _CanvasController->GetComponentInChildren<ui::Joystick>();
    rotationTouchArea = root->FindChild("UI_Drag/Drag Area")->GetComponent<ui::DragArea>();
    rotationTouchArea2 = _GameOver->FindChild("Drag Area2")->GetComponent<ui::DragArea>();

    _damagePanel = _UI->FindChild("CanvasBlood/Image")->GetComponent<ui::Image>();
    // The image component is turned off while its object is shown, so enabling the component alone
    // is enough to make the damage visible.
    _damagePanel->SetEnabled(false);
    Com::Show(_damagePanel->Owner());
}

void HideAllUI(bool isHide) {
    Com::SetActive(_CanvasController, !isHide);
    Com::SetActive(_GameBtn, !isHide);
    // The mini buttons are hidden along with the rest, but not brought back here, as they start
    // hidden and may not have been open.
    if (isHide) Com::Hide(_MiniBtns);
    // Resets the action button to its closed icon in both directions, whether the HUD is being
    // hidden or shown.
    Com::Hide(_BtnAction->FindChild("IconOtherClose"));
    Com::Show(_BtnAction->FindChild("IconOther"));
}

void HideGameUIBtn(std::string_view notHide) {
    // Shows the button named by notHide and hides the others. With "BtnWarp" just that one
    // remains; an empty name matches none, so all are hidden.
    for (const std::string_view name : kHeaderButtons) Com::SetActive(_UI_Param->FindChild(name), name == notHide);
}

void ShowGameUIBtn() {
    for (const std::string_view name : kHeaderButtons) Com::Show(_UI_Param->FindChild(name));
}

// Panels call this with true on opening and false on closing. It doesn't count nested calls: a
// single false uncovers everything, even if another panel is still open.
void CoverHud(bool isCovered) {
    Com::SetActive(_HeaderBasePanel, !isCovered);
    HideAllUI(isCovered);
    isCovered ? HideGameUIBtn() : ShowGameUIBtn();
    _isUI = isCovered;
}

void ShowReleaseBtnIcon(bool isShow) {
    // The two icons are set to opposite states, so that exactly one of them is active.
    Com::SetActive(_Img_RELEASE, isShow);
    Com::SetActive(_Img_UNITE, !isShow);
}

void UpdateCoinTxt() {
    // Does nothing while there is no coin text, so coins can also change outside the game scene.
    if (_TxtCoin) _TxtCoin->SetText(Com::AddComma(Com::LoadLocalInt("coin")));
}

void EndCameraMode() {
    Com::Hide(_CameraBase);
    Com::_isCameraMode = false;
    Com::Resume();
    // Takes the camera's present local position as the new default, so the view stays where camera
    // mode left it.
    Player::_cameraPos_defo = Com::_camera->Owner().LocalPosition();
    // Characters start moving again last, once the game itself has resumed.
    PauseAllNPC(false);
}

}  // namespace GameManager
