#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// Solid boxes inside walls and floors. Whatever lies wholly behind them is not drawn.
class Occluder final : public Component {
public:
    /// In the object's space.
    const std::vector<Bounds>& Boxes() const { return _boxes; }

    /// Around all the boxes.
    const Bounds& LocalBounds() const { return _bounds; }

    /// When not zero, the boxes hide things only from an eye that lies this way of them: a front whose windows are
    /// clear from within.
    Vec3 Facing() const { return _facing; }

    /// False while the wall it stands for, the renderer on its object, is hidden.
    bool IsSolid() const;

    void Load(const Properties& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Bounds> _boxes;
    Bounds _bounds = Bounds::Empty();
    Vec3 _facing{0};
    Handle<Renderer> _wall;
};

}  // namespace engine
