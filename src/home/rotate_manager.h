#pragma once

#include <optional>

#include "core/types.h"
#include "engine/scene/component.h"

/// Turns its object about the vertical while one finger is dragged across the left part of the screen.
class RotateManager : public engine::Script {
protected:
    void Update() override;

private:
    struct Grip {
        int finger;
        float startX;  ///< As a fraction of the screen's width.
        Quat startRotation;
    };

    /// None for a drag that began outside the area, or before this object existed.
    std::optional<Grip> _grip;
};
