#pragma once

#include "core/types.h"

/// The home scene: the avatar on its stage, the shop, and the way into a game. Its handles are found anew at every
/// visit and are empty in any other scene.
namespace EditManager {

inline ObjectHandle _Header;  ///< Coins, name and the shop's tabs.
inline ObjectHandle _Btns;    ///< The home buttons, which make way for every list and panel.
inline ObjectHandle _UIStart;
inline ObjectHandle _Edit;  ///< What lies behind a list or the name entry.
inline ObjectHandle _Quest;
inline ObjectHandle _Seiseki;
inline ObjectHandle _NameSetting;
inline ObjectHandle _CanvasDifficulty;  ///< The mode panel, which is also the view that waits for the video.
inline Handle<ui::Text> _TxtCoin;
inline Handle<ui::Text> _TxtName;

/// Builds the scene. Main calls it once a visit.
void Init();

/// Shows the stored coins and name. It does nothing outside the home scene.
void UpdateEditHeaderTxt(bool isHideName = false);

/// Closes any list and brings the home buttons back.
void ShowHome();
void ShowEdit();

/// The settings panel, in either scene.
void ShowSetting();

/// Removes the avatar and the scene's screens.
void Destroy();

}  // namespace EditManager
