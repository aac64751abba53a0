#pragma once

#include "core/types.h"

// Binding a button adds a handler to those it has: `callBack`, then the OK sound unless `isSE` is false.
// A missing button is logged and gives an empty handle.
namespace Com {

Handle<ui::Button> Btn(ObjectHandle m, Action callBack, bool isSE = true);
Handle<ui::Button> Btn(std::string_view btnPath, Action callBack, bool isSE = true);

/// Makes a button labelled `btnName` at (x, y) under `parent`, and binds it.
Handle<ui::Button> AddBtn(ObjectHandle parent, std::string_view btnName, Action callBack, float x, float y,
                          bool isSE = true);

/// The colour of a button that is not being pressed.
void SetBtnColor(Handle<ui::Button> btn, Color color);

}  // namespace Com
