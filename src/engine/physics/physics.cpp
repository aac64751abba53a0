/*
 * Passes the physics system's calls on to the world it owns, registers the components that scenes
 * can name, and swaps smoothed poses into the objects while a frame is drawn.
 */
#include "engine/physics/physics.h"

#include <ranges>

#include "engine/physics/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : _world(std::make_unique<physics::World>()) {}
// Defined here because the unique_ptr needs the complete World type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::IgnoreLayerPair(int layer, int otherLayer) { _world->IgnoreLayerPair(layer, otherLayer); }
void PhysicsSystem::Step() { _world->Step(); }
void PhysicsSystem::Sync() { _world->Sync(); }
void PhysicsSystem::Invalidate(Component& component) { _world->Invalidate(component); }

void PhysicsSystem::InvalidateBelow(const SceneObject& object) {
    for (const Handle<RigidBody>& body : object.GetComponentsInChildren<RigidBody>()) Invalidate(*body);
    for (const Handle<Collider>& collider : object.GetComponentsInChildren<Collider>()) Invalidate(*collider);
}

// MeshCollider and CharacterJoint are left out; their constructors need a mesh or a body.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<RigidBody>("RigidBody");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<CharacterController>("CharacterController");
}

InterpolatedPoses::InterpolatedPoses() {
    for (const auto& [object, pose] : Physics().World().BeginDrawing(Time().PhysicsStepFraction())) {
        // The true pose must be saved before the next line overwrites it.
        _truePoses.emplace_back(object, object->LocalPose());
        object->SetLocalPose(pose);
    }
}

InterpolatedPoses::~InterpolatedPoses() {
    // Undone in reverse, so that an object listed twice would end with the pose saved first, the
    // true one.
    for (const auto& [object, pose] : std::views::reverse(_truePoses)) object->SetLocalPose(pose);
    Physics().World().EndDrawing();
}

}  // namespace engine
