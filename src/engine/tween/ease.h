#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

/// Maps 0..1 onto the curve, which starts at 0 and ends at 1 but may overshoot in between.
float Eased(Ease ease, float fraction);

}  // namespace engine
