#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fwd.h"

// What the platform shows over the game. The templates are in assets/Platform.
namespace platform {

/// A copy of "Platform/<name>" that belongs to no scene.
engine::ObjectHandle MakeOverlay(std::string_view name);

enum class Notice {
    Shared,
    ShareFailed,
    SaveFailing,
    SaveLocked,
    SaveDiskFull,
    SaveNotAllowed,
    SaveResumed,
    SaveSetAside,
    SaveValuesReset,
    SavePartlyLost,
    SaveMended,
    KeptDamaged,
    KeptOutdated,
    KeptUnmatched,
    KeptForeign,
    KeptUnreadable,
    LinkUnset
};

/// A line at the top of the screen for some seconds, with `figure` in its blank if it has one, and `detail` beneath it.
void ShowNotice(Notice notice, std::string_view detail = {}, std::string_view figure = {});

struct NoticeLine {
    Notice notice;
    std::string detail;
    std::string figure;
};

/// Each of `lines` as ShowNotice shows it, once the one before it has gone.
void ShowNoticesInTurn(std::vector<NoticeLine> lines);

}  // namespace platform
