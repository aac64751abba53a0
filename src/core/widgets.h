#pragma once

#include "core/types.h"

namespace Com {

/// Writes `txt` into the first label at or below the object at `key`: a child of `parent` or, without one, any active
/// object. A missing object is skipped.
void SetTxt(std::string_view key, std::string_view txt, ObjectHandle parent = {});

/// Shows the picture at `resourceName` in `img0`, or else in the image of `m`, which gets one if it has none.
Handle<ui::Image> SetTexture(ObjectHandle m, std::string_view resourceName, Handle<ui::Image> img0 = {});

/// Of the children `stem` + "_en" and `stem` + "_jp" of `parent`, shows the one in the player's language.
void ShowLanguageChild(ObjectHandle parent, std::string_view stem);

/// Shows the home scene's loading panel.
void ShowLoading();

/// Opens or closes a panel of the game scene. While it is open the controls are hidden, and so are the header buttons
/// other than `showBtnName` when that is given.
void OnOffUI(ObjectHandle m, std::string_view showBtnName);

/// The screen's aspect divided by 16:9, and its inverse.
inline float _screen_rate_diff = 1;
inline float _screen_rate_diff2 = 1;

/// Measures the window and, when it is narrower than 16:9, moves the header's buttons up to its edge. A wider window
/// needs nothing: every canvas shows the whole of its reference size.
void UpdateUiRate();

/// The notes on recent updates, in `forceLang` ("en" or "jp") or else the player's language.
std::string GetUpdateStr(std::string_view forceLang = {}, int size_en = 20, int size_jp = 20);

}  // namespace Com
