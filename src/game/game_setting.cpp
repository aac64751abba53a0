/*
 * Toggles the settings panel, copies its state into _isUI, and on opening hides the header and
 * shows a long footer banner.
 */
#include "game/game_setting.h"

#include "core/hub.h"
#include "core/objects.h"
#include "core/widgets.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "online/banner_manager.h"

void GameSetting::OnOff() {
    Com::OnOffUI(Com::_Setting, {});
    GameManager::_isUI = Com::_Setting->IsActive();
    if (!GameManager::_isUI) return;

    GameManager::HideGameUIBtn();
    Com::Hide(GameManager::_UI_Param);
    Com::ShowFooterLongBanner();
}
