#include "game/motion/state.h"

#include "core/random.h"
#include "engine/base/strings.h"
#include "game/scene_state.h"

namespace GameManager {

MotionState& Motions() { return SceneState<MotionState>(); }

int GetRandomMotion_i() {
    // One motion stands apart from the others, among the commands.
    constexpr int kFirstCommandRow = 80;
    constexpr int kStrayMotionRow = 86;
    const int row = RandomInt(1, kFirstCommandRow + 1);
    return row == kFirstCommandRow ? kStrayMotionRow : row;
}

std::string MotionLabel(std::string_view key) { return key == "Sleep" ? "liedown" : engine::ToLower(key); }

}  // namespace GameManager
