#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The nodes of a model at rest, depth first. The first is the root, whose own space is the model's.
struct Skeleton {
    struct Node {
        std::string role;  ///< The track of a clip that drives it.
        std::size_t parent = 0;
        std::size_t siblingIndex = 0;
        Pose rest;
        Quat restRotationInModel = kNoRotation;
        Mat4 restToModel{1};
        bool isBone = false;  ///< Whether a skin hangs on it.
    };

    std::vector<Node> nodes;
};

}  // namespace engine
