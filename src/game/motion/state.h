#pragma once

#include "core/types.h"

namespace GameManager {

/// What the commands of the motion panel leave behind, and RESET forgets. The switches that other characters read are
/// the Controller's.
struct MotionEffects {
    std::string _lastMotion;  ///< The key of the last motion or toggle. One-shot commands clear it.
    bool _isRandomMotion = true;
    int _motionBtnTapCount = 0;

    std::string _shadow;  ///< The key of a silhouette or a coat.
    std::string _pump;    ///< The key of a body shape.
    bool _isGaming = false;
    bool _isKimetu = false;
    std::string _clothImg;
    int _clothImg_x = 0, _clothImg_y = 0;
    std::string _itemRightHand;
    std::string _headItem;
};

struct MotionState : MotionEffects {
    bool _isEveryOneMotion = true;  ///< The others copy the player.
};

/// That of the present game.
MotionState& Motions();

/// A row of the panel that is a motion, or the rainbow.
int GetRandomMotion_i();

/// The animation state that plays the motion `key`.
std::string MotionLabel(std::string_view key);

}  // namespace GameManager
