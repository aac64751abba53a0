/*
 * Handles the panel where the player picks who appears in the game and whether very hard mode is
 * on. A press writes to the store first, and ShowChoices then repaints from the store, so the
 * highlights show what is saved. The same panel doubles as the waiting view before a game:
 * ShowWaitingView strips it of its buttons and changes its texts.
 */
#include "home/mode_panel.h"

#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/quick_save.h"
#include "core/save.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/edit_manager.h"
#include "platform/save_store.h"

namespace EditManager {
namespace {

constexpr std::string_view kFilterKey = "showAnimalHuman";
constexpr std::string_view kVeryHardKey = "isGekimuzu";
constexpr int kFirstVeryHardDay = 3;
constexpr Color kChosenTint{1, 1, 0, 1};

// `value` is what is saved under `kFilterKey`. A filter with `canBeChosen` false gets no action,
// yet it is still highlighted if its value is the stored one.
struct Filter {
    std::string_view button;
    std::string_view value;
    bool canBeChosen = true;
};

constexpr Filter kFilters[] = {
    {"BtnAnimalOnly", "Animal"},
    {"BtnHumanOnly", "Human"},
    {"BtnBoth", "Both"},
    {"BtnNoChara", "NoChara", false},
};

void Highlight(std::string_view button, bool isChosen) {
    const ObjectHandle base = _CanvasDifficulty->FindChild(button)->FindChild("ImageBase");
    base->GetComponent<ui::Image>()->SetColor(isChosen ? kChosenTint : engine::kWhite);
}

void ShowChoices() {
    const std::string stored = Com::LoadLocal(kFilterKey);
    // Nothing stored counts as "Both". With "Human" stored, `BtnHumanOnly` turns yellow and the
    // other three white.
    for (const Filter& filter : kFilters) Highlight(filter.button, filter.value == (stored.empty() ? "Both" : stored));

    const bool isVeryHard = platform::Store().GetBool(kVeryHardKey);
    Highlight("BtnGekimuzu", isVeryHard);
    Com::SetTxt("BtnGekimuzu/BtnGkimuzuTxt", Tr("VeryHard\n", "激ムズ\n") + (isVeryHard ? "ON" : "OFF"),
                _CanvasDifficulty);
}

void ToggleVeryHard() {
    // On day 2 the press only explains the rule and changes nothing; from day 3 on it toggles.
    if (const int day = Com::LoadLocalInt("inGameDate"); day < kFirstVeryHardDay) {
        Com::ShowDialog(Tr("Very difficult mode can be selected from the 3th school attendance onward.\n\nNow ",
                           "激ムズモードは登校3回目以降から選択できます。\n\n現在登校 ") +
                        std::to_string(day) + Tr(" times", " 回目"));
        return;
    }
    platform::SaveStore& store = platform::Store();
    const bool isOn = !store.GetBool(kVeryHardKey);
    store.SetBool(kVeryHardKey, isOn);
    store.Flush();
    // Repaints after the flag is stored, since ShowChoices reads it from there. The warning dialog
    // follows only when the mode was turned on.
    ShowChoices();
    if (isOn) {
        Com::ShowDialog(Tr("Very difficult mode was turned on. All characters always attack you!",
                           "激ムズモードをONにしました。すべてのキャラが常にあなたを襲います！"));
    }
}

void RemoveQuickSave() {
    Com::RemoveTemp();
    Com::ShowDialog(Tr("Temporary save removed!\n\nLocation and boss HP have been initialized.",
                       "一次セーブを削除しました！\n\n場所やボスHPが初期化されました"));
}

}  // namespace

void InitModePanel() {
    for (const Filter& filter : kFilters) {
        if (!filter.canBeChosen) continue;
        // Capturing by reference is sound because `filter` is an element of `kFilters`, which
        // lives as long as the program. A copy made in the loop would be gone by the time of the
        // press.
        Com::Btn(_CanvasDifficulty->FindChild(filter.button), [&filter] {
            Com::SaveLocal(kFilterKey, filter.value);
            ShowChoices();
        });
    }
    Com::Btn(_CanvasDifficulty->FindChild("BtnGekimuzu"), ToggleVeryHard);
    Com::Btn(_CanvasDifficulty->FindChild("BtnRemoveSave"), RemoveQuickSave);
    // Choices are saved as they are made, so this button has nothing to store and just closes the
    // panel.
    Com::Btn(_CanvasDifficulty->FindChild("BtnStart2"), [] { Com::Hide(_CanvasDifficulty); });
    Com::Btn(_Btns->FindChild("BtnMode"), ShowMode);
}

// The highlights are repainted at each opening, so they match the store even if it changed while
// the panel was closed.
void ShowMode() {
    ShowDifficulty();
    ShowChoices();
}

void ShowDifficulty() { Com::Show(_CanvasDifficulty); }

void ShowWaitingView() {
    ShowDifficulty();
    // Hides the owners of the buttons, not just their pictures. Nothing in this panel's code shows
    // them again, so it stays stripped until the scene is built anew. The "NEXT" button is added
    // later and is not affected.
    for (const Handle<ui::Button>& button : _CanvasDifficulty->GetComponentsInChildren<ui::Button>()) {
        button->Owner().SetActive(false);
    }
    Com::Show(_CanvasDifficulty->FindChild("Parade"));
    Com::SetTxt("TitleDifficulty", "Loading", _CanvasDifficulty);
    Com::SetTxt("InfoDifficulty", "Please wait...", _CanvasDifficulty);
}

}  // namespace EditManager
