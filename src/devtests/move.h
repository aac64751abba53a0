#pragma once

#include "core/types.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Slides its object along, a fixed step every frame.
class Move : public engine::Script {
public:
    void Load(const engine::Properties& settings) override;

    Vec3 motion = engine::kForward;

protected:
    void Update() override;
};
