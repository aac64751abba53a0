#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    const float back = t - 1;
    return 1 + back * back * ((kOvershoot + 1) * back + kOvershoot);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
    constexpr float kFallsInAll = 2.75f;
    float time = t * kFallsInAll;
    float halfSpan = 1;
    while (time > halfSpan && halfSpan > 0.125f) {
        time -= halfSpan * 1.5f;
        halfSpan /= 2;
    }
    return 1 - halfSpan * halfSpan + time * time;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::OutBack: return OutBack(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
