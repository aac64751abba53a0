/*
 * Opens and closes the quest panel, covering the HUD and showing a footer banner while it is up.
 */
#include "game/game_quest.h"

#include "catalogues/quest.h"
#include "catalogues/quest_list.h"
#include "core/action_buttons.h"
#include "core/objects.h"
#include "core/scroll.h"
#include "engine/scene/scene_object.h"
#include "game/hud.h"
#include "online/banner_manager.h"

namespace GameQuest {

void OnOff() { GameManager::_Quest->IsActive() ? EndQuest() : StartQuest(); }

void StartQuest() {
    Com::Show(GameManager::_Quest);
    Com::DeleteAddBtn();
    GameManager::CoverHud(true);
    Quest::Show();
    Com::ShowFooterBanner();
}

// Game over calls this without checking whether the panel is open, so each step must be harmless
// when it is closed.
void EndQuest() {
    Com::Hide(GameManager::_Quest);
    GameManager::CoverHud(false);
    Scroll::DestroyAll();
    Com::HideBanner();
    // The button keeps its tint while rewards are still waiting.
    if (Quest::GetQuestRewardCount() <= 0) Quest::TintQuestButton(false);
}

}  // namespace GameQuest
