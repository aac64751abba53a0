/*
 * Shows one scrolling list or grid at a time and fills it through the caller's row callback. Add
 * closes the open list, makes the view and its cells, and binds cells to rows; a list then reuses
 * its few cells as the view moves, while a grid keeps each cell on its row. Taps are turned back
 * into row numbers with the same top row that the binding used. In the home scene, opening hides
 * parts of the header and closing brings them back.
 */
#include "core/scroll.h"

#include "core/buttons.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "home/edit_manager.h"

namespace Scroll {
namespace {

constexpr float _interval = 65;
constexpr float _startY = -40;
constexpr int kListCellCount = 10;
constexpr int kMaxGridCellCount = 32;
constexpr int kColumns = 4;
constexpr float kColumnPitch = 80;
constexpr float kFirstColumnX = -115;

/// Binds the open list's cells to rows. It sits on the list's own object.
class UpdateObj : public engine::Script {
public:
    bool _isGrid = false;
    int _dataLen = 0;
    // The row shown by the first cell. The tap handlers read it too, so it must change together
    // with the binding.
    int _lastTopIndex = 0;
    float gridRowPitch = 0;
    RowCallback tUpdate;
    Handle<ui::ScrollView> view;
    std::vector<ObjectHandle> _itemArray;

    void BindCells() {
        _lastTopIndex = TopIndex();
        int row = _lastTopIndex;
        for (const ObjectHandle cell : _itemArray) Bind(cell, row++);
    }

private:
    // One row is 65 high, so an offset of 130 puts row 2 into the first cell, and 129 still gives
    // row 1. A grid stays at 0 because its cells are not reused.
    int TopIndex() const { return _isGrid ? 0 : static_cast<int>(view->Offset() / _interval); }

    void Update() override {
        // Scrolling within one row moves the content alone, so the row callback runs only when
        // another row reaches the top.
        if (TopIndex() != _lastTopIndex) BindCells();
    }

    void Bind(ObjectHandle cell, int row) const {
        const bool exists = row >= 0 && row < _dataLen;
        // Near the end a list has more cells than rows left: with 12 rows and row 5 on top, the
        // last three of ten cells are hidden. They come back when scrolling up gives them a row
        // again.
        Com::SetActive(cell, exists);
        if (!cell || !exists) return;

        const Vec2 place(row % kColumns, row / kColumns + 1);
        _isGrid ? Com::XY2(cell, kFirstColumnX + place.x * kColumnPitch, _startY + 80 - place.y * gridRowPitch)
                : Com::XY2(cell, 0, _startY - _interval * static_cast<float>(row));
        tUpdate(row, cell);
    }
};

Handle<UpdateObj> _updateObj;

/// Kept by handle: once hidden, they cannot be found by name.
std::vector<ObjectHandle> hiddenHeaderObjects;

void HideHomeHeader() {
    Com::Show(EditManager::_Edit);
    Com::Hide(EditManager::_Btns);
    EditManager::UpdateEditHeaderTxt(true);
    for (const char* name : {"CanvasHeader", "HeaderImageBorder", "TxtName"}) {
        // The handle is stored even when nothing was found; Hide and Show both pass over an empty
        // one.
        Com::Hide(hiddenHeaderObjects.emplace_back(engine::Find(name)));
    }
}

void ShowHomeHeader() {
    EditManager::UpdateEditHeaderTxt(false);
    // The exchange empties the list before the objects are shown, so a second call has nothing
    // left to show.
    for (const ObjectHandle object : std::exchange(hiddenHeaderObjects, {})) Com::Show(object);
}

int CellCount(std::string_view name, int len) {
    // The view is 340 high and a row 65, so at most seven rows are in sight and ten cells cover
    // them at any offset.
    if (name == "ScrollQuest") return kListCellCount;
    return name == "ScrollCloth" || name == "ScrollCharactor" ? len : std::min(len, kMaxGridCellCount);
}

/// In rows of the list form. A grid's rows are taller, which its spare rows make up for.
int ContentHeight(std::string_view name, int len) {
    // The content height follows the number of rows, not of cells, or the view could not scroll to
    // the end: 20 quests give 22 rows, or 1430.
    if (name == "ScrollQuest") return 2 + len;
    if (name == "ScrollCloth") return 9 + len / kColumns;
    return (name == "ScrollCharactor" || len >= 24 ? 6 : 2) + len / kColumns;
}

}  // namespace

ObjectHandle Add(std::string_view name, int len, RowCallback tUpdate, RowCallback tTap, const Options& options) {
    // This has to come before the header is hidden, because in the home scene it shows the header
    // again.
    DestroyAll();
    if (!Main::_isGame) HideHomeHeader();

    const ObjectHandle canvas = engine::Find(Main::_isGame ? "GameRoot/UI/ScrollCanvas" : "EditRoot/ScrollCanvas");
    _prebScroll = Com::AddChild("Prefab/Scroll", canvas, name, {options.baseX + 220, options.baseY + 60, 0});
    if (!_prebScroll) return {};
    engine::LogInfo("L78 _dataLen={}", len);

    const Handle<UpdateObj> list = _updateObj = _prebScroll->AddComponent<UpdateObj>();
    list->_isGrid = name != "ScrollQuest";
    list->_dataLen = len;
    list->gridRowPitch = options.interval + 5;
    list->tUpdate = std::move(tUpdate);
    list->view = _prebScroll->GetComponent<ui::ScrollView>();
    list->view->Layout().SetSize({options.type0 == "GameQuest" || options.type0 == "EditQuest" ? 410 : 370, 340});
    list->view->Content()->SetHeight(_interval * static_cast<float>(ContentHeight(name, len)));

    for (int i = 0; i < CellCount(name, len); ++i) {
        const ObjectHandle cell = Com::AddScrollBtn(i, "", list->view->Content()->Owner(), 0,
                                                    list->_isGrid ? "BtnShop" : "BtnQuest", 0, list->_isGrid);
        // Stopping at the first failure keeps each cell's place in the array equal to its `i`, on
        // which the tap handler relies.
        if (!cell) break;
        list->_itemArray.push_back(cell);
        Com::Btn(
            cell, [=] { tTap(i + list->_lastTopIndex, cell); }, false);
    }
    // The first binding must be made here. At the top the row index equals its initial 0, so
    // Update would see no change and leave the cells unfilled.
    list->BindCells();
    return _prebScroll;
}

void ForceUpdate() {
    // Runs the row callback again for the rows now bound, for when their data has changed. The row
    // count stays the one given to Add.
    if (_updateObj) _updateObj->BindCells();
}

void DestroyAll() {
    // Destroyed at once, not at the end of the frame, so that the old list is gone before Add
    // makes the next one.
    if (_prebScroll) _prebScroll->DestroyNow();
    if (!Main::_isGame) ShowHomeHeader();
}

}  // namespace Scroll

ObjectHandle Com::AddScrollBtn(int i, std::string_view title, ObjectHandle parent, float y0,
                               std::string_view btnPrefabName, float interval, bool isGrid) {
    constexpr float kShopCellScale = 0.48f;
    const std::string listCell = std::string(btnPrefabName) + (btnPrefabName == "BtnQuest" && _isEn ? "_en" : "");
    // A grid takes the same template whatever `btnPrefabName` says; the name then decides only the
    // scale below.
    const ObjectHandle cell = AddChild("Prefab/" + (isGrid ? "BtnGrid" : listCell), parent);
    if (!cell) return {};

    if (btnPrefabName == "BtnShop") SC(cell, kShopCellScale);
    if (isGrid) {
        const Vec2 place((i - 1) % Scroll::kColumns, (i - 1) / Scroll::kColumns + 1);
        XY2(cell, Scroll::kFirstColumnX + place.x * Scroll::kColumnPitch, y0 - place.y * interval);
    } else {
        XY2(cell, 0, y0 - static_cast<float>(i) * interval);
        SetTxt("Text", title, cell);
    }
    return cell;
}
