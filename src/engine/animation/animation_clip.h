#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Values at rising times, with straight lines between them.
template <class Value>
struct Keys {
    std::vector<float> timesSec;
    std::vector<Value> values;
};

/// A motion, stored as changes from the rest pose along the model's axes, so that it fits any rig with the same roles.
struct AnimationClip {
    struct Track {
        std::string role;
        std::optional<std::size_t> parent;  ///< The track of the nearest bone above this one that has any.
        Keys<Quat> turns;
        Keys<Vec3> shifts;

        /// Without keys, no change.
        Quat TurnAt(float timeSec) const;
        Vec3 ShiftAt(float timeSec) const;
    };

    std::string name;
    float lengthSec = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Every animation of a glTF binary, which may come from anywhere. Throws std::exception when it is damaged.
std::vector<ClipPtr> ParseClips(std::string_view glbBytes);

}  // namespace engine
