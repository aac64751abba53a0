/*
 * Builds one page of the motion panel out of the rows of `Lang::_motionBtnNames`: a page label, up
 * to 18 cells and a row of navigation. AddButton makes each button and records its handle in the
 * scene's Panel, so destroyMotionBtns can take down exactly what was built. An arrow stores
 * another page number and rebuilds through ResetMotionBtn, while a cell performs its row and then,
 * unless it is a pyramid, hands the result to the others.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/buttons.h"
#include "core/motion_names.h"
#include "core/objects.h"
#include "core/widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/hud.h"
#include "game/motion/effects.h"
#include "game/motion/resets.h"
#include "game/motion/state.h"
#include "game/motion/time_of_day.h"
#include "game/motions.h"
#include "game/scene_state.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kRowCount = std::tuple_size_v<decltype(Lang::_motionBtnNames)>;
constexpr int kColumns = 3;
constexpr int kCellsPerPage = 18;
// Rounds up, so that a partly filled last page counts: 19 rows give (19 + 17) / 18 = 2 pages.
constexpr int kPageCount = (kRowCount + kCellsPerPage - 1) / kCellsPerPage;

constexpr Vec2 kPageLabelPlace{0, 95};
constexpr Vec2 kFirstCellPlace{-90, 70};
constexpr Vec2 kCellPitch{90, -37};
constexpr float kNavigationY = -158;
constexpr Vec2 kArrowSize{40, 28};

struct Panel {
    // Counts from 1, as the label shows it.
    int _motionPage = 1;
    std::vector<ObjectHandle> _motionBtns;
};

ObjectHandle AddButton(std::string_view name, std::string_view label, Vec2 place) {
    const ObjectHandle button = Com::AddChild("Prefab/BtnCommon", _MiniBtns->FindDescendant("TabMotion"), name);
    Com::PosXY(button, place.x, place.y);
    Com::SetTxt("Text", label, button);
    return SceneState<Panel>()._motionBtns.emplace_back(button);
}

void AddPageLabel(int page) {
    const ObjectHandle label =
        AddButton("BtnPageTxt", Sized(16, fmt::format("{}/{}", page, kPageCount)), kPageLabelPlace);
    // The label comes from the button prefab, so its picture and its tap are switched off and only
    // the text remains.
    label->GetComponent<ui::Image>()->SetEnabled(false);
    label->GetComponent<ui::Button>()->SetEnabled(false);
    label->GetComponentInChildren<ui::Text>()->SetColor(engine::kWhite);
}

bool IsMonstersNight() {
    const MotionState& state = Motions();
    return IsNight() && state._isEveryOneMotion && state._pump == "randompump" && state._shadow == "shadow";
}

void TapCell(int row) {
    ++Motions()._motionBtnTapCount;
    // Comes before the test below, which has to see the state that this very tap leaves behind.
    doMotion(row);
    if (IsMonstersNight()) Quest::SaveQuestData("hyakiyakou");
    if (!Lang::_motionBtnNames[row].key.starts_with("Piramid_")) SetMotionEveryone();
}

void AddCells(int page) {
    const int firstRow = (page - 1) * kCellsPerPage;
    for (int row = firstRow; row < std::min(firstRow + kCellsPerPage, kRowCount); ++row) {
        const auto& [key, label] = Lang::_motionBtnNames[row];
        // The remainder is the column and the quotient the line: the fifth cell has offset 4, so
        // slot (1, 1), and lands at (-90 + 90, 70 - 37) = (0, 33).
        const Vec2 slot((row - firstRow) % kColumns, (row - firstRow) / kColumns);
        const ObjectHandle cell =
            AddButton("BtnMotion_" + std::string(key), label.Get(), kFirstCellPlace + slot * kCellPitch);
        const Action tap = [row] { TapCell(row); };
        Com::Btn(cell, tap, false);
    }
}

void AddArrow(std::string_view name, std::string_view label, float x, int step) {
    const ObjectHandle arrow = AddButton(name, label, {x, kNavigationY});
    arrow->GetComponent<ui::Rect>()->SetSize(kArrowSize);
    Com::Btn(arrow, [step] {
        int& page = SceneState<Panel>()._motionPage;
        // Shifts to a count from 0 for the wrap and back again. Adding kPageCount keeps the
        // remainder from going negative: page 1 with step -1 gives the last page.
        page = (page - 1 + step + kPageCount) % kPageCount + 1;
        // Has to come last: it reads the page just stored, and it destroys the arrow whose tap is
        // running.
        ResetMotionBtn();
    });
}

/// It names the mode that a tap switches to.
std::string EveryoneLabel() {
    return Motions()._isEveryOneMotion ? Tr("<size=14>Alone</size>", "ひとりで")
                                       : Tr("<size=14>Everyone</size>", "みんなで");
}

void AddEveryoneToggle() {
    const ObjectHandle toggle = AddButton("BtnMotionEveryone", EveryoneLabel(), {48, kNavigationY});
    Com::Btn(toggle, [toggle] {
        // Flipped first, because EveryoneLabel reads it for the new text.
        Motions()._isEveryOneMotion = !Motions()._isEveryOneMotion;
        SetMotionEveryone();
        Com::SetTxt("Text", EveryoneLabel(), toggle);
    });
}

void AddNavigation() {
    AddArrow("BtnMotionPrev", "＜", -118, -1);
    Com::Btn(AddButton("BtnMotionReset", Tr("RESET", "リセット"), {-47, kNavigationY}), ResetMotion);
    if (Player::_this->_isHuman) AddEveryoneToggle();
    AddArrow("BtnMotionNext", "＞", 120, 1);
}

}  // namespace

void ResetMotionBtn() {
    if (!_this) return;
    // Without this, a second call would lay a new set of buttons over the old one.
    destroyMotionBtns();
    const int page = SceneState<Panel>()._motionPage;
    AddPageLabel(page);
    AddCells(page);
    AddNavigation();
}

void destroyMotionBtns() {
    if (!_this) return;
    // The list is emptied before the first button goes, so a repeated call finds nothing left to
    // destroy.
    for (const ObjectHandle button : std::exchange(SceneState<Panel>()._motionBtns, {})) {
        if (button) button->DestroyNow();
    }
}

}  // namespace GameManager
