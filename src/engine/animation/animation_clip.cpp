/*
 * Finds a track's turn or shift at a given time by blending the keys on either side. Before the
 * first key and after the last, the nearest value holds.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

template <class Value, class Blend>
Value Sample(const Keys<Value>& keys, float timeSec, Value rest, Blend blend) {
    if (keys.values.empty()) return rest;
    const std::size_t next = std::ranges::upper_bound(keys.timesSec, timeSec) - keys.timesSec.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.values.size()) return keys.values.back();
    const float startSec = keys.timesSec[next - 1];
    // With keys at 1 s and 3 s, time 2 gives 0.5. The next key is later than `timeSec`, so the
    // divisor is above zero.
    return blend(keys.values[next - 1], keys.values[next], (timeSec - startSec) / (keys.timesSec[next] - startSec));
}

}  // namespace

Quat AnimationClip::Track::TurnAt(float timeSec) const { return Sample(turns, timeSec, kNoRotation, Nlerp); }

Vec3 AnimationClip::Track::ShiftAt(float timeSec) const {
    return Sample(shifts, timeSec, Vec3(0),
                  [](Vec3 from, Vec3 to, float fraction) { return glm::mix(from, to, fraction); });
}

}  // namespace engine
