/*
 * Shapes a tween's linear progress into an eased curve, one formula per kind.
 */
#include "engine/tween/ease.h"

namespace engine {
namespace {

// At t = 0, back is -1 and the bracket is -1, so the result is 0.
float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent.
    const float back = t - 1;
    return 1 + back * back * ((kOvershoot + 1) * back + kOvershoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: return OutBack(t);
    }
    return t;
}

}  // namespace engine
