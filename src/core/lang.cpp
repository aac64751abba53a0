/*
 * Switches the language and rewrites the labels already on screen. LoadStoredLanguage sets
 * Com::_isEn and the interface language from the save store, and StoreLanguage writes the choice
 * first. UpdateLang then rebuilds the quest and data catalogues and relabels the settings panel,
 * followed by the panels of whichever scene is running. Labels are found by object name, and those
 * that do not exist are skipped.
 */
#include "core/lang.h"

#include <fmt/core.h>

#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "core/device.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/save.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/hud.h"
#include "home/edit_manager.h"
#include "npc/npc_manager.h"
#include "online/upload.h"
#include "platform/device.h"
#include "platform/save_store.h"

namespace Lang {
namespace {

// Pairs an object's name with its text in both languages. Get picks the language at the time of
// writing, so these tables can be constants.
struct Label {
    std::string_view name;
    Localized text;
};

constexpr Label kSettingLabels[] = {
    {"BtnHelpText", {"Usag", "あそび方"}},
    {"BtnReportText", {"BugReport", "バグ報告"}},
    {"BtnRateText", {" AppRate\n★★★★★", "アプリを評価\n ★★★★★"}},
    {"BtnStaffRollText", {"<size=22>〇</size> Credit Title", "<size=22>〇</size> スタッフロール"}},
    {"BtnHotenText", {"<size=22>〇</size> Compensation", "<size=22>〇</size> 補填"}},
    {"BtnNameSettingText", {"NameSetting", "名前の変更"}},
};

constexpr Label kPlayButtonLabels[] = {
    {"BtnThrowTxt", {"Throw", "投げる"}},
    {"BtnFormationTxt", {"Form\nation", "ならび方"}},
    {"BtnVirusTxt", {"<size=16>Berserk</size>", "<size=18>バーサク</size>"}},
};

constexpr Label kNamePanelLabels[] = {
    {"NameSettingTitle", {"Name", "名前"}},
    {"NameSettingTitle2", {"You can change it later", "あとで変更できます"}},
};

// Paths below GameManager::_GameBtn. They go to ShowLanguageChild, so no text is written for them
// here.
constexpr std::string_view kPlayButtonPairs[] = {
    "BtnAction/BtnActionText",
    "BtnGattai/Img_RELEASE/BtnFusionText_RELEASE",
    "BtnGattai/Img_UNITE/BtnFusionText_FUSION",
    "BtnAttack/BtnAttackText",
    "BtnJump/BtnJumpText",
};

// The same kind of path, below EditManager::_Btns in the home scene.
constexpr std::string_view kHomeButtonPairs[] = {
    "BtnRate/BtnRateText", "BtnShop/BtnShopText",     "BtnQuest/BtnQuestText",
    "BtnMode/BtnModeText", "BtnReward/BtnRewardText",
};

/// Reaches labels at any depth of a panel, whether that is open or not.
void Write(ObjectHandle panel, std::string_view name, std::string_view text) {
    // An empty panel or an unknown name is no error. Callers can pass panels that are already
    // gone, such as the opening banner after its OK.
    const ObjectHandle label = panel ? panel->FindDescendant(name) : nullptr;
    if (label) label->GetComponentInChildren<ui::Text>(true)->SetText(text);
}

void Write(ObjectHandle panel, std::span<const Label> labels) {
    for (const Label& label : labels) Write(panel, label.name, label.text.Get());
}

// Yellow marks the chosen setting and white the others. The settings lines list all their options
// and rely on this colour alone.
std::string Option(std::string_view text, bool isChosen) { return isChosen ? Yellow(text) : White(text); }

void RelabelSettings() {
    Write(Com::_Setting, "VersionTxt", "Quorvel Ver" + Com::GetAppVersion());
    Write(Com::_Setting, kSettingLabels);
    // "English" stays untranslated in both languages, so a player stuck in the wrong one can still
    // find it.
    Write(Com::_Setting, "BtnLangText",
          fmt::format("<size=22>〇</size> {} {}/{}", Tr("Lang", "言語"), Option(Tr("Japanese", "日本語"), !Com::_isEn),
                      Option("English", Com::_isEn)));
    UpdateNotice();
    UpdateQuality();
}

void RelabelOpeningBanner() {
    const ObjectHandle banner = engine::Find("OpBanner");
    const int day = Com::LoadLocalInt("inGameDate");
    Write(banner, "BtnOpOkTxt", "OK!");
    Write(banner, "OpBannerText", Tr(fmt::format("<size=20>{} days</size>", day), fmt::format("登校 {}日目", day)));
    // Up to the first day, the banner keeps the info text that it came with.
    if (day <= 1) return;
    Write(banner, "OpBannerInfoText",
          "\n" + Tr("Treasure chests sometimes appear when walking\n"
                    "If you don't know what to do, see a record or clear the quest!",
                    "<size=24>※歩くと時々宝箱が出現します\nやることわからない時は成績みたり、クエストをクリアしよう！</"
                    "size>"));
}

// Touches objects of the game scene only. UpdateLang chooses between this and RelabelHome by
// Main::_isGame.
void RelabelGame() {
    NPCManager::ResetAllSerifu();
    RelabelOpeningBanner();
    Write(GameManager::_Warp, "WarpTitle", Tr("WARP", "ワープ"));
    for (const std::string_view pair : kPlayButtonPairs) Com::ShowLanguageChild(GameManager::_GameBtn, pair);
    Write(GameManager::_GameBtn, kPlayButtonLabels);
}

void RelabelHome() {
    Com::UpdateVerTxt();
    for (const std::string_view pair : kHomeButtonPairs) Com::ShowLanguageChild(EditManager::_Btns, pair);
    Write(EditManager::_Btns, "TxtDevFollow",
          Tr("<size=14>Latest information</size>", "<size=15>ゲームの最新情報</size>"));
    Write(EditManager::_NameSetting, kNamePanelLabels);
    EditManager::UpdateEditHeaderTxt(false);
}

}  // namespace

// Anything other than "en" counts as Japanese, including a store without the key. The store says
// "jp" while the interface expects "ja", so the two codes must not be mixed up.
void LoadStoredLanguage() {
    Com::_isEn = Com::LoadLocal("lang", "jp") == "en";
    ui::SetLanguage(Com::_isEn ? "en" : "ja");
}

// Loading straight after saving keeps Com::_isEn and the interface in step with the store. Labels
// already on screen stay as they are until UpdateLang.
void StoreLanguage(bool isEn) {
    Com::SaveLocal("lang", isEn ? "en" : "jp");
    LoadStoredLanguage();
}

// Does not choose a language itself. It works with whatever LoadStoredLanguage or StoreLanguage
// set last.
void UpdateLang() {
    Quest::UpdateQuestData();
    Data::UpdateData();
    RelabelSettings();
    Main::_isGame ? RelabelGame() : RelabelHome();
}

// Highlights 1, 2 or 3, the same range that FirstBoot::DefaultQuality returns. With any other
// stored value, all three options stay white.
void UpdateQuality() {
    const int quality = Com::LoadLocalInt("quality");
    Write(Com::_Setting, "BtnQualityText",
          fmt::format("<size=22>〇</size> {} {} / {} / {}", Tr("Quality", "画質"),
                      Option(Tr("Low", "低(高速)"), quality == 1), Option(Tr("Middle", "中"), quality == 2),
                      Option(Tr("High", "高(低速)"), quality == 3)));
}

void UpdateNotice() {
    const bool isOff = platform::Store().GetBool("isNoticeOff");
    // The store keeps the negative, so ON is highlighted while the flag is false.
    Write(Com::_Setting, "BtnNoticeText", Tr("Notice　", "通知　") + Option("ON", !isOff) + "/" + Option("OFF", isOff));
}

bool IsJpDevice() { return platform::SystemLanguage() == "Japanese"; }

}  // namespace Lang
