#pragma once

#include <string_view>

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
    LinkUnset
};

/// A line at the top of the screen for some seconds, with `figure` in its blank if it has one, and `detail` beneath it.
void ShowNotice(Notice notice, std::string_view detail = {}, std::string_view figure = {});

}  // namespace platform
