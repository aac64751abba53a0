#pragma once

#include <array>

#include "core/text.h"

namespace Lang {

struct MotionName {
    std::string_view key;
    Localized label;
};

/// The entries of the motion panel. The panel and the touch menu address them by position: keep the order.
extern const std::array<MotionName, 147> _motionBtnNames;

}  // namespace Lang
