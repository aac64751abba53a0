/*
 * Drives the small in-game panel with its tabs for motions, camera and faces, and its give-up
 * button. InitMiniPanel binds the buttons once, after which taps do the rest: Open and Close swap
 * the panel with the play buttons, and the tab handlers choose the visible page. The buttons are
 * looked up below `_MiniBtns`, so the HUD handles must be filled in before InitMiniPanel runs.
 */
#include "game/mini_panel.h"

#include "core/action_buttons.h"
#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/objects.h"
#include "core/text.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/add_chara_panel.h"
#include "game/faces.h"
#include "game/game_manager.h"
#include "game/game_over.h"
#include "game/hud.h"
#include "game/motions.h"
#include "game/sharing.h"
#include "platform/save_store.h"
#include "player/player.h"

using namespace GameManager;

namespace Btn {
namespace {

// Distance per tap; ten taps in one direction move the camera by 1.
constexpr float kCameraStep = 0.1f;

// clang-format off
constexpr std::pair<const char*, Localized> kTabLabels[] = {
    {"BtnTabMotion/Text", {"Motion", "<size=14>モーション</size>"}},
    {"BtnTabCamera/Text", {"Camera", "<size=16>カメラ</size>"}},
    {"BtnTabFace/Text",   {"Face", "<size=16>表情</size>"}},
    {"BtnTabAdd/Text",    {"Add", "<size=16>追加</size>"}},
};

// Directions are offsets of the camera's local position, one axis per button, scaled by
// kCameraStep.
constexpr std::pair<const char*, Vec3> kCameraMoves[] = {
    {"BtnMiniZoomIn",      {0, 0, 1}},
    {"BtnMiniZoomOut",     {0, 0, -1}},
    {"BtnMiniCameraUp",    {0, 1, 0}},
    {"BtnMiniCameraDown",  {0, -1, 0}},
    {"BtnMiniCameraLeft",  {-1, 0, 0}},
    {"BtnMiniCameraRight", {1, 0, 0}},
};
// clang-format on

ObjectHandle Part(std::string_view name) { return _MiniBtns->FindDescendant(name); }

Handle<ui::Text> FaceLabel() { return Part("FaceNoTxt")->GetComponent<ui::Text>(); }

// The names are compared by content, and a name outside the list hides all three pages. The Add
// tab has no page here, as it opens a panel of its own.
void ShowOnlyTab(std::string_view shown) {
    for (const char* tab : {"TabMotion", "TabCamera", "TabFace"}) Com::SetActive(Part(tab), tab == shown);
}

void ShowMotionTab() {
    ShowOnlyTab("TabMotion");
    for (const auto& [path, label] : kTabLabels) Com::SetTxt(path, label.Get(), _MiniBtns);
    ResetMotionBtn();
}

void ShowCameraTab() {
    _isUI = false;
    Com::_isCameraMode = false;
    ShowOnlyTab("TabCamera");
}

void ShowFaceTab() {
    _isUI = false;
    ShowOnlyTab("TabFace");
    // Refreshed on every visit, because the face can change elsewhere: doMotion puts it back to
    // "Default".
    FaceLabel()->SetText(FaceLabelText());
}

void Open() {
    Com::SetActive(_MiniBtns, !_MiniBtns->IsActive());
    Com::Hide(_GameBtn);
    ShowMotionTab();
    Com::DeleteAddBtn();
}

// Undoes Open and drops the motion buttons, which ShowMotionTab sets up again through
// ResetMotionBtn at the next opening.
void Close() {
    destroyMotionBtns();
    _isUI = false;
    Com::Hide(_MiniBtns);
    Com::Show(_GameBtn);
    ShowOnlyTab("TabMotion");
}

// Steps forward for 1 and back for -1. For a character that is not human, the face stays as it is
// and a message says why.
void StepFace(int add) {
    if (Player::_this->_isHuman) return ChangeFace(FaceLabel(), add);
    Com::AddAnimeTxt(White(
        Tr("The facial expression can\nonly be changed by\nhuman characters.", "表情は人物キャラ\nのみ変更できます")));
}

void MoveCamera(Vec3 direction) {
    engine::SceneObject& camera = Com::_camera->Owner();
    // Works on the position relative to the camera's parent, so the camera's own rotation does not
    // turn the direction.
    camera.SetLocalPosition(camera.LocalPosition() + direction * kCameraStep);
}

/// The first tap ever only explains.
void GiveUp() {
    if (!platform::Store().GetBool("isNotFirstBtnDead")) {
        Com::ShowDialog(Tr("This button is force GAME OVER button.\nYou will goto GAME OVER immediately from the next.",
                           "このボタンを押すと昇天します。\n次から本当に即昇天します。"));
        // Stored and flushed at once, so that the explanation is not repeated after a restart.
        platform::Store().SetBool("isNotFirstBtnDead", true);
        platform::Store().Flush();
        return;
    }
    // Both death marks are set before the game-over screen opens. The once-a-second tick checks
    // them and stops its work.
    Player::_hp = 0;
    Player::_isDead = true;
    _damagePanel->SetEnabled(true);
    _damagePanel->SetColor(engine::kWhite);
    ShowGameOver({});
}

}  // namespace

void InitMiniPanel() {
    // clang-format off
    const std::pair<const char*, Action> buttons[] = {
        {"BtnTabMotion", ShowMotionTab},
        {"BtnTabCamera", ShowCameraTab},
        {"BtnTabFace",   ShowFaceTab},
        {"BtnTabAdd",    ShowAddCharaPanel},
        {"BtnTabClose",  Close},
        {"BtnShareMini", ShareScreenshot},
        {"BtnNextFace",  [] { StepFace(1); }},
        {"BtnPrebFace",  [] { StepFace(-1); }},
        {"BtnDead",      GiveUp},
    };
    // clang-format on
    for (const auto& [name, action] : buttons) Com::Btn(Part(name), action);
    // Capturing `move` by reference is fine because kCameraMoves has static storage. With a local
    // table the reference would dangle once this function returned.
    for (const auto& move : kCameraMoves) Com::Btn(Part(move.first), [&move] { MoveCamera(move.second); });
    Com::Btn(_BtnAction, Open);
    // Picks the page without building the motion buttons; that waits until Open.
    ShowOnlyTab("TabMotion");
}

}  // namespace Btn
