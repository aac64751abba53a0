/*
 * Decides what greets the player on arriving home, from counters and flags in the store.
 * ShowPrompts goes through its checks in a fixed order, and each has its own condition, so several
 * may fire in one visit. It reads `Main::_isFromSplash`, which Init clears right afterwards.
 * LinkNewVersion stands apart and only touches the version label.
 */
#include "home/home_prompts.h"

#include "core/buttons.h"
#include "core/device.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "core/save.h"
#include "core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "home/edit_manager.h"
#include "home/name_setting.h"
#include "online/links.h"
#include "online/prompts.h"
#include "online/rewards.h"
#include "online/upload.h"
#include "platform/build_settings.h"
#include "platform/save_store.h"

namespace EditManager {
namespace {

// The review is asked for above this number, so from day 5.
constexpr int kDaysBeforeReview = 4;

// `shownKey` is what remembers that a player has seen the hint; renaming one makes that hint
// appear again.
struct Hint {
    std::string_view shownKey;
    Localized text;
};

// clang-format off
constexpr Hint kHints[] = {
    {"isShowHintQuest", {"You will get coins if you clear the quest!", "クエストをクリアするとコインがもらえるよ！"}},
    {"isShowHintReward", {"You can get a lot of coins by watching the video!", "動画を見ると結構コインがもらえるよ！"}},
    {"isShowHintCampus", {R"(There are "high school","university" and "home" and "Akihabara" etc in this campus!)", "学園には「高校」「大学」「自宅」「秋葉原」などがあるよ！"}},
    {"isShowHintWarp", {"Warp and you can go to various places in an instant!", "ワープすると色んな所に一瞬で行けるよ！"}},
    {"isShowHintAddChara", {"Add characters button, you can increase the number of characters on the spot!", "キャラを増やすボタンで、その場のキャラを増やせるよ！"}},
    {"isShowHintYandere", {"Never fight on Yandere in a mysterious small room!", "謎の小部屋にいるヤンデレちゃんには決して手を出さないでね…！"}},
};
// clang-format on

void ShowNextHint() {
    platform::SaveStore& store = platform::Store();
    for (const Hint& hint : kHints) {
        // Shows the first hint in table order that has not been seen, one at a call. If the first
        // two are marked, the third is shown; once the whole table is marked, nothing is.
        if (store.GetBool(hint.shownKey)) continue;
        Com::ShowDialog(Tr("Hint\n\n", "ヒント\n\n") + hint.text.Get());
        store.SetBool(hint.shownKey, true);
        store.Flush();
        return;
    }
}

}  // namespace

void ShowPrompts() {
    // On arrival from the splash neither dialog is tried. Otherwise a hint appears only when the
    // YouTube dialog did not, so the two never come together.
    if (!Main::_isFromSplash && !Com::ShowYouTubeDialog()) ShowNextHint();
    // Asks for a name on the first boot only, once the game count stands at 1.
    if (Main::_nowGameCount == 1 && Com::LoadLocalInt("bootCount") <= 1) NameSetting::OnNameSetting();
    Com::CheckAndroidRateDialog();
    if (Com::LoadLocalInt("inGameDate") > kDaysBeforeReview) Com::ShowIOSReview(false);
    Com::CheckDailyLoginBonus();
}

void LinkNewVersion() {
    if (!Com::IsNewerVersionOut()) return;
    const ObjectHandle label = _Btns->FindChild("VerTxt");
    // The label is plain text, so it is given a button before Com::Btn binds the press.
    label->AddComponent<ui::Button>();
    Com::Btn(label, [] {
        const platform::BuildSettings& settings = platform::Settings();
        Com::GetURL(Com::IsIOS() ? settings.iosStoreUrl : settings.androidStoreUrl);
    });
}

}  // namespace EditManager
