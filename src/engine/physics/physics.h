#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fwd.h"

namespace engine {

class ComponentRegistry;

namespace physics {
class World;
}

/// The simulation of the scene's bodies, colliders and joints.
class PhysicsSystem {
public:
    static constexpr float kGravity = 9.81f;

    PhysicsSystem();
    ~PhysicsSystem();

    /// From now on things on the one layer pass through things on the other, and raise no contacts with them.
    void IgnoreLayerPair(int layer, int otherLayer);

    /// Advances by kPhysicsStepSec, then sends the contact notices.
    void Step();

    /// Takes over what the frame has changed. The engine ends each frame with it, so that drawing has nothing to add.
    void Sync();

    /// For the components: this collider, body or joint, or all on and below this object, must be built again.
    void Invalidate(Component& component);
    void InvalidateBelow(const SceneObject& object);

    physics::World& World() { return *_world; }

private:
    std::unique_ptr<physics::World> _world;
};

PhysicsSystem& Physics();

void RegisterPhysicsComponents(ComponentRegistry& registry);

/// While one exists, bodies and controllers stand where they were between the last two physics steps, so that they are
/// drawn moving smoothly. Afterwards every transform is exactly as it was. Queries in between see the true poses.
class InterpolatedPoses {
public:
    InterpolatedPoses();
    ~InterpolatedPoses();
    InterpolatedPoses(const InterpolatedPoses&) = delete;
    InterpolatedPoses& operator=(const InterpolatedPoses&) = delete;

private:
    std::vector<std::pair<SceneObject*, Pose>> _truePoses;
};

}  // namespace engine
