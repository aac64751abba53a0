#pragma once

#include "core/types.h"

/// The game's one scrolling list: the quest list, whose few cells are recycled, or a shop grid with a cell for each
/// row.
namespace Scroll {

using RowCallback = std::function<void(int row, ObjectHandle cell)>;

struct Options {
    float interval = 110;  ///< A grid's rows are 5 further apart than this.
    std::string type0;     ///< "GameQuest" and "EditQuest" are wider.
    int baseY = 0;
    int baseX = 0;
};

/// The open list.
inline ObjectHandle _prebScroll;

/// Closes any open list and opens one of `len` rows. "ScrollQuest" is the list form, any other name a grid.
/// `tUpdate` fills a cell with a row, now and whenever the cell is reused.
ObjectHandle Add(std::string_view name, int len, RowCallback tUpdate, RowCallback tTap, const Options& options = {});

/// Fills and places every cell again.
void ForceUpdate();

void DestroyAll();

}  // namespace Scroll

namespace Com {

/// Makes cell `i` of a list or, counting from 1, of a grid.
ObjectHandle AddScrollBtn(int i, std::string_view title, ObjectHandle parent, float y0 = 45,
                          std::string_view btnPrefabName = "BtnShop", float interval = 110, bool isGrid = false);

}  // namespace Com
