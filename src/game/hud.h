#pragma once

#include "core/types.h"

// The game scene's screens, and the switches that show and hide them.
namespace GameManager {

inline ObjectHandle _UI;
inline ObjectHandle _UI_Param;  ///< The header.
inline ObjectHandle _HeaderBasePanel;
inline ObjectHandle _CanvasController;
inline ObjectHandle _GameBtn;
inline ObjectHandle _MiniBtns;
inline ObjectHandle _AddCharaPanel;
inline ObjectHandle _GameOver;
inline ObjectHandle _GameOverLoading;
inline ObjectHandle _Seiseki;
inline ObjectHandle _Quest;
inline ObjectHandle _Warp;
inline ObjectHandle _CameraBase;
inline ObjectHandle _BtnGattai, _BtnAction, _BtnJump, _BtnAttack, _BtnVirus, _BtnDash, _BtnFormation;
inline Handle<ui::Image> _damagePanel;
inline Handle<ui::Joystick> movementJoystick;
inline Handle<ui::DragArea> rotationTouchArea;
inline Handle<ui::DragArea> rotationTouchArea2;  ///< On the game-over panel.

/// Finds all of the above and hides what starts hidden.
void FindHud();

/// The joystick and the play buttons; hiding also closes the mini panel.
void HideAllUI(bool isHide = true);
inline void ShowAllUI() { HideAllUI(false); }

/// The header's buttons, except the one called `notHide`.
void HideGameUIBtn(std::string_view notHide = {});
void ShowGameUIBtn();

/// Makes way for a full panel, or returns from one: all of the HUD but the coins, and `_isUI`.
void CoverHud(bool isCovered);

void ShowReleaseBtnIcon(bool isShow = true);
void UpdateCoinTxt();

/// Lets the game go on after a picture, and keeps the camera where the player has put it.
void EndCameraMode();

}  // namespace GameManager
