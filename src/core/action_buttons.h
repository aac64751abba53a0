#pragma once

#include "core/types.h"

// The temporary buttons that offer what the player can do right now.
namespace Com {

inline ObjectHandle _addBtn;                                 ///< The single button.
inline ObjectHandle _addBtn1, _addBtn2, _addBtn3, _addBtn4;  ///< The row.

/// Grows with every DeleteAddBtn, so a caller can tell whether the buttons it offered are still the present ones.
inline int _DeleteAddBtnCount = 0;

/// Offers one button, which goes away once tapped.
ObjectHandle AddBtn(std::string_view name, Action callBack, float scale = 1, bool isFirstDelBtn = true);

/// Offers a row of up to four in place of all others. `callBack` gets the index of the one tapped.
void AddBtn(const std::vector<std::string>& names, std::function<void(int)> callBack, bool isDelBtn = true);

void DeleteAddBtn();

}  // namespace Com
