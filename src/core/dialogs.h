#pragma once

#include <cstdint>
#include <optional>

#include "core/types.h"

/// One numbered choice of a dialog.
struct ActionData {
    Action _callBack;
};

// A dialog blocks the taps beneath it but does not pause the game. A tap closes it before the callback runs.
namespace Com {

struct DialogOptions {
    bool is2Btn = false;  ///< Adds Cancel.
    Action callBack2;     ///< Runs on Cancel.
    bool isMini = false;
    bool isRewardMovieBtn = false;      ///< Adds Cancel and turns OK into "watch a video".
    std::string imgInfo;                ///< A picture among the dialog's children to show.
    std::vector<ActionData> callBacks;  ///< Numbered choices in place of OK.
};

/// The template of the next ShowDialog only, when not empty.
inline std::string _dialogPrefabPath;

/// `callBack` runs on OK. Destroying the returned object closes the dialog without any callback.
ObjectHandle ShowDialog(std::string_view msg, Action callBack = {}, const DialogOptions& options = {});

/// One to four named buttons in a row, with one callback each or one that takes the button's index.
void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames, std::vector<Action> callBacks);
void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames,
                 std::function<void(int)> callBack_Hikisuu);

struct FadeDialogOptions {
    float showSec = 5;
    std::optional<Vec2> size;
    std::optional<Color> color;
};

/// A notice that fades in and out by itself. `callBack` runs once, at its end or at a tap.
void ShowDialogFade(std::string_view msg, Action callBack = {}, const FadeDialogOptions& options = {});

/// Says that `coin` coins are missing and offers a video.
void ShowCoinError(std::int64_t coin);

void ShowDialogUnlock(std::string_view name, int price, Action callBack);
void ShowDialogUnlockComp(std::string_view name);

/// The five pages of the usage guide.
void ShowHelp();

/// Makes a tap on `m` open `url`.
void Link(ObjectHandle m, std::string url);

}  // namespace Com
