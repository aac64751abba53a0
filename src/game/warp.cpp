/*
 * Runs the warp menu and the warp itself. Show rebuilds one button per entry of kDestinations, and
 * a press goes through Choose, which either travels at once or first offers to unlock the place
 * for coins. Every route ends in Travel, which moves the player, closes the menu through Hide and
 * replaces the characters around. Entries are passed about as table indices, but unlocks are saved
 * under their keys.
 */
#include "game/warp.h"

#include <algorithm>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/suspend.h"
#include "core/toasts.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/registry.h"
#include "game/shops/till.h"
#include "game/warp_table.h"
#include "npc/animal_manager.h"
#include "online/banner_manager.h"
#include "player/player.h"

namespace Warp {
namespace {

constexpr int kUnlockPrice = 100;
constexpr int kRandom = 0;
constexpr int kCount = std::ssize(kDestinations);
// This and the other index constants below refer to positions in kDestinations. Inserting or
// moving an entry there means adjusting them too.
constexpr int kLastClassroom = 15;
constexpr float kClassroomYawDeg = 48;

// The menu has two rows of narrow buttons, for the classrooms, above rows of wide ones.
constexpr int kNarrowColumns = 9;
constexpr int kLastNarrow = 13;
constexpr int kFirstOfWideRows = 17;
constexpr int kWideColumns = 7;
constexpr float kNarrowScale = 0.8f;
// One shift for each wide button that still sits in the second narrow row, entries 14 to 16. The
// array needs exactly as many values as there are entries between kLastNarrow and
// kFirstOfWideRows.
constexpr float kShiftsAfterNarrow[] = {12, 36, 59};
constexpr Vec2 kButtonSize{109, 43};

constexpr std::string_view kHighlighted[] = {"RANDOM", "HIGH_SCHOOL_ENTRANCE", "AKIBA", "MY_HOME",
                                             "UNIVERCITY_MAIN_GATE"};
constexpr Color kHighlight{0.5f, 1, 0.5f, 1};

std::vector<ObjectHandle> _btns;

std::string Label(const Destination& place) {
    const int size = Com::_isEn ? place.size.en : place.size.jp;
    return size > 0 ? Sized(size, place.name.Get()) : place.name.Get();
}

std::string SaveKey(int i) { return fmt::format("warpBtn{}", kDestinations[i].key); }

// The random entry is always free. Any other is locked until its saved value is "1", so a place
// never bought counts as locked.
bool IsLocked(int i) { return i != kRandom && Com::LoadLocal(SaveKey(i)) != "1"; }

Vec3 LandingPoint(const Destination& place) {
    const ObjectHandle vehicle = place.vehicle.empty() ? nullptr : engine::Find(place.vehicle);
    return (vehicle ? vehicle->Position() : place.position) + engine::kUp * place.lift;
}

// Asks for no unlock, so a random warp may land in a locked place, which stays locked in the menu.
void Travel(int i, const std::string& label) {
    Quest::SaveQuestData("warp");
    Sound::SndSE("SE_pon");
    Player::_preGetItem = {};
    Com::AddLocal("warpCount");
    ++_nowWarpCount;

    // The draw starts at 1 to leave out the random entry itself. The upper bound has to be
    // exclusive, since kCount is one past the last index.
    const Destination& place = kDestinations[i == kRandom ? RandomInt(1, kCount) : i];
    GameManager::_player->SetEuler(Vec3(0));
    Player::_this->Warp(LandingPoint(place));
    GameManager::_player->SetEuler({0, place.yawDeg.value_or(i <= kLastClassroom ? kClassroomYawDeg : 0), 0});

    Hide();
    GameManager::RemoveAllChara();
    AnimalManager::CheckShowPopChara(true);
    Com::AddAnimeTxt(White(Tr("Warp to " + label + "! ", label + "にワープしました！ ")));
}

/// Unlike the random start, this costs the day's mission.
void TravelByChoice(int i) {
    ++GameManager::_NowGameWarpCount;
    Travel(i, Label(kDestinations[i]));
}

void Unlock(int i) {
    // Coins are taken before the unlock is saved, so a failed charge leaves the place locked and
    // the player where he was.
    if (!Till::Charge(kUnlockPrice)) return Com::ShowCoinError(Com::Shortfall("coin", kUnlockPrice));

    Com::SaveLocal(SaveKey(i), "1");
    const std::string label = Label(kDestinations[i]);
    Com::AddAnimeTxt(Yellow(
        Tr("Unlocked " + label + "'s warp! ", "「" + label + "へのワープ能力」をアンロックしてワープしました！ ")));
    TravelByChoice(i);
}

void Choose(int i) {
    if (!IsLocked(i)) return TravelByChoice(i);

    const std::string label = Label(kDestinations[i]);
    const std::string question =
        Tr(fmt::format("Do you want to unlock the warp ability to {} with {} coins?", label, kUnlockPrice),
           fmt::format("{}へのワープ能力を\n{}コインでアンロックしますか？", label, kUnlockPrice));
    // The game may have ended behind the question, and closed the menu.
    const Action unlock = [i] {
        if (!Player::_isDead) Unlock(i);
    };
    Com::ShowDialog(question, unlock, {.is2Btn = true});
}

Vec2 ButtonPosition(int i) {
    // Rows come from integer division. Entry 25 is n = 8, so column 1 of row 1, at (-230, 35).
    if (i >= kFirstOfWideRows) {
        const int n = i - kFirstOfWideRows;
        return {-345 + 115 * (n % kWideColumns), 80 - 45 * (n / kWideColumns)};
    }
    // Entry 10 is in column 1 of row 1 and sits at (-267, 125) unshifted. Entry 15 would be at x =
    // 173 and moves by 36 to 209, making room for the wider buttons.
    const float shift = i > kLastNarrow ? kShiftsAfterNarrow[i - kLastNarrow - 1] : 0;
    return Vec2(-355 + 88 * (i % kNarrowColumns), 170 - 45 * (i / kNarrowColumns)) + Vec2(shift, 0);
}

ObjectHandle MakeButton(int i, ObjectHandle content) {
    const Destination& place = kDestinations[i];
    const Vec2 at = ButtonPosition(i);
    const Action choose = [i] { Choose(i); };
    const ObjectHandle button = Com::AddBtn(content, Label(place), choose, at.x, at.y, false)->Owner();
    button->SetName(fmt::format("BtnWarp_{}", place.key));
    Com::SetActive(button->FindChild("Lock"), IsLocked(i));

    const auto background = button->GetComponent<ui::Image>();
    background->Layout().SetSize(kButtonSize * Vec2(i <= kLastNarrow ? kNarrowScale : 1, 1));
    if (std::ranges::count(kHighlighted, place.key) > 0) background->SetColor(kHighlight);
    return button;
}

void DestroyButtons() {
    // The list is emptied before the loop, so a second call finds nothing to do. Handles whose
    // button has already gone are skipped.
    for (const ObjectHandle button : std::exchange(_btns, {})) {
        if (button) button->DestroyNow();
    }
}

}  // namespace

void Show(bool isRandomForce, bool isHideWarp) {
    Com::Resume();
    if (isRandomForce) {
        // Travel calls Hide, so the menu has to be opened after it, not before.
        Travel(kRandom, Tr("Randomly place", "ランダムスタート地点"));
        if (isHideWarp) return;
    }

    Com::ShowFooterBanner();
    Com::DeleteAddBtn();
    GameManager::CoverHud(true);
    Com::Show(GameManager::_Warp);

    DestroyButtons();
    const ObjectHandle content = GameManager::_Warp->FindChild("Scroll View/Viewport/Content");
    for (int i = 0; i < kCount; ++i) _btns.push_back(MakeButton(i, content));
}

void Hide() {
    DestroyButtons();
    Com::DeleteAddBtn();
    Com::Hide(GameManager::_Warp);
    Com::Show(GameManager::_UI_Param);
    Com::Hide(GameManager::_MiniBtns);
    GameManager::CoverHud(false);
    Com::HideBanner();
}

}  // namespace Warp
