#pragma once

#include <string>

namespace Com {

/// Counts the opening and shows `url` in the browser. Only web addresses open; of an unset one the player is told.
void GetURL(const std::string& url);

/// Opens the app's store page.
void GetURLRate();

/// Shares a picture of the frame that is drawn next. The caller hides and restores the controls.
void Share();

}  // namespace Com

namespace Btn {

void onTwitter();
void onInsta();
void onYouTube();
void onLineAt();
void onRate();

}  // namespace Btn
