#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine::ui {

/// A rounded rectangle that needs no picture and is crisp at any size. Lengths are canvas units.
struct Shape {
    Color fill = kWhite;
    std::optional<Color> fillBottom;  ///< Makes the fill a gradient.
    float radius = 0;                 ///< Half the shorter side or more makes a pill or a circle.
    float border = 0;
    Color borderColor = kWhite;
    float lip = 0;     ///< A darker band along the bottom of the fill, which makes the shape look thick.
    float shadow = 0;  ///< How far a soft shadow reaches.
};

}  // namespace engine::ui
