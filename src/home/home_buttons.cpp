/*
 * Wires the home scene's buttons to their actions and decides which of them the player can see or
 * use yet. InitEditBtn binds by path from the scene root and then applies the two unlock tables to
 * the stored play count. The open and close actions work in pairs on the same header objects and
 * panels, so whatever an opener hides, its closer has to show again. ShowTab is the switch they
 * share for the shop's tabs.
 */
#include "home/home_buttons.h"

#include "catalogues/quest_list.h"
#include "core/buttons.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/settings_panel.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/scene/scene_object.h"
#include "home/avatar_preview.h"
#include "home/edit_manager.h"
#include "home/name_setting.h"
#include "home/shop_lists.h"
#include "online/links.h"
#include "online/pages.h"
#include "online/rewards.h"

namespace {

/// An object that appears, or a lock marker that goes, once the player has started so many games.
struct Unlock {
    // Relative to `Main::_EditRoot`.
    std::string_view path;
    int plays;
};

// clang-format off
constexpr Unlock kRevealed[] = {
    {"Header/BtnSeiseki", 1},
    {"Btns/BtnTwitter", 1},
    {"Btns/BtnYouTube", 1},
    {"Btns/BtnRate", 1},
    {"Btns/TxtDevFollow", 1},
    {"Btns/BtnLineAt", 4},
};

// These are just the markers' looks. Whether a press on the quest, reward or shop button goes
// through is decided by LockedUntil.
constexpr Unlock kLockMarkers[] = {
    {"Btns/BtnShop/LockCharactor", 1},
    {"Btns/BtnQuest/LockQuest", 1},
    {"Btns/BtnReward/LockReward", 1},
    {"Btns/BtnMode/LockMode", 2},
    {"Header/BtnEditCloth/LockCloth", 2},
    {"Header/BtnEditHair/LockHair", 3},
};
// clang-format on

ObjectHandle At(std::string_view path) { return Main::_EditRoot->FindChild(path); }

void Bind(std::string_view path, Action action) { Com::Btn(At(path), std::move(action)); }

// The names are children of `_Header`, unlike the full paths that At takes.
void SetHeaderActive(std::initializer_list<std::string_view> names, bool isActive) {
    for (const std::string_view name : names) Com::SetActive(EditManager::_Header->FindChild(name), isActive);
}

/// `action` once the stored counter is above zero, and until then the lock notice.
Action LockedUntil(std::string_view counterKey, Action action) {
    // The counter is read at each press, not when the button is bound. The key is kept as a view,
    // so it must outlive the button, as a string literal does.
    return [counterKey, action = std::move(action)] {
        if (Com::LoadLocalInt(counterKey) > 0) {
            action();
        } else {
            Com::AddAnimeTxt(White(Sized(28, "数回プレイでアンロック")));
        }
    };
}

void OfferVideo() { Com::ShowRewardBanner(); }

// Quests use the close button but not the shop's tabs, so the header is changed piece by piece
// here instead of through ShowTab.
void OpenQuests() {
    EditManager::ShowEdit();
    Quest::Show();
    Com::Show(EditManager::_Quest);
    SetHeaderActive({"BtnCamera", "BtnSeiseki", "BtnRanking", "HeaderImageBorder"}, false);
    SetHeaderActive({"BtnTabClose"}, true);
}

void OpenShop() {
    EditManager::ShowEdit();
    // The tabs come first, and the character list is the one the shop opens on.
    EditManager::ShowTab(true);
    EditCharactor::Show();
}

// Closes both the quests and the shop. ShowTab(false) restores the ranking, report and camera
// buttons and hides the close button; the border, which only OpenQuests hides, is restored
// separately.
void CloseList() {
    EditManager::ShowTab(false);
    SetHeaderActive({"HeaderImageBorder"}, true);
    EditManager::ShowHome();
}

void CloseReportCard() {
    Com::Hide(EditManager::_Seiseki);
    Com::Show(EditManager::_Btns);
}

void ConfirmName() {
    NameSetting::OnNameSettingOK();
    Sound::SndMenu();
    // OnNameSettingOK closes the panel but leaves `_Btns` hidden, so ShowHome has to bring the
    // buttons back.
    EditManager::ShowHome();
}

}  // namespace

// Needs the scene root, and the actions use the handles in EditManager, so Init calls this after
// FindObjects.
void Btn::InitEditBtn() {
    Bind("Header/BtnCoinAdd", OfferVideo);
    Bind("Header/BtnRanking", Com::ShowRanking);
    Bind("Header/BtnSeiseki", Com::ShowSeiseki);
    Bind("Header/BtnCamera", Com::Share);
    Bind("Header/BtnCharactor", EditCharactor::Show);
    Bind("Header/BtnEditCloth", EditCloth::Show);
    Bind("Header/BtnEditHair", EditHair::Show);
    Bind("Header/BtnEditItem", EditItem::Show);
    Bind("Header/BtnTabClose", CloseList);
    Bind("Btns/BtnSetting", ShowSetting);
    Bind("Btns/BtnQuest", LockedUntil("gamePlayCount", OpenQuests));
    Bind("Btns/BtnReward", LockedUntil("gamePlayCount", OfferVideo));
    Bind("Btns/BtnShop", LockedUntil("inGameDate", OpenShop));
    Bind("Btns/BtnTwitter", onTwitter);
    Bind("Btns/BtnYouTube", onYouTube);
    Bind("Btns/BtnLineAt", onLineAt);
    Bind("Btns/BtnRate", onRate);
    Bind("UI_Seiseki/Seiseki/BtnCloseSeiseki", CloseReportCard);
    Bind("NameSetting/BtnNameOK", ConfirmName);

    const int plays = Com::LoadLocalInt("gamePlayCount");
    for (const Unlock& object : kRevealed) Com::SetActive(At(object.path), plays >= object.plays);
    for (const Unlock& marker : kLockMarkers) Com::SetActive(At(marker.path), plays < marker.plays);
}

void EditManager::ShowTab(bool isOn) {
    SetHeaderActive({"BtnCharactor", "BtnEditItem", "BtnTabClose"}, isOn);
    // Judged by `_nowCharaIndex` at the time of the call, so after a change of character these two
    // tabs follow only when ShowTab runs again.
    SetHeaderActive({"BtnEditCloth", "BtnEditHair"}, isOn && IsHuman(_nowCharaIndex));
    SetHeaderActive({"BtnRanking", "BtnSeiseki", "BtnCamera"}, !isOn);
    Com::SetActive(_Btns->FindChild("BtnShop"), !isOn);
}
