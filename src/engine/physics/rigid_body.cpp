/*
 * Keeps a body's settings and motion until the simulation picks them up. Setters store a value and
 * raise one of two flags, for settings or for motion, while forces gather in _force. Switching the
 * body on or off and giving it a new parent go to the physics world at once.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kMinMass = 0.001f;

// clang-format off
constexpr std::pair<std::string_view, Freeze> kFreezeNames[] = {
    {"none", Freeze::None},
    {"all", Freeze::All},
    {"position", Freeze::Position},
    {"positionX", Freeze::PositionX},
    {"positionY", Freeze::PositionY},
    {"positionZ", Freeze::PositionZ},
    {"rotation", Freeze::Rotation},
    {"rotationX", Freeze::RotationX},
    {"rotationY", Freeze::RotationY},
    {"rotationZ", Freeze::RotationZ},
};
// clang-format on

Freeze ParseFreeze(const Properties& setting) {
    // A list is read item by item and the results are joined, so "positionX" with "rotation" gives
    // 1 | 56 = 57. An empty list freezes nothing.
    if (!setting.IsValue()) {
        Freeze freeze = Freeze::None;
        for (const Properties& item : setting.Items()) freeze = freeze | ParseFreeze(item);
        return freeze;
    }
    const auto wanted = setting.As<std::string>();
    for (const auto& [name, freeze] : kFreezeNames) {
        if (name == wanted) return freeze;
    }
    throw std::runtime_error("\"" + wanted + "\" cannot be frozen");
}

}  // namespace

// Bullet takes a mass of zero for an immovable body, so the mass stays above it.
void RigidBody::SetMass(float mass) { Change(_mass, std::max(mass, kMinMass)); }

void RigidBody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    _motionChanged = true;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    _angularVelocity = velocity;
    _motionChanged = true;
}

void RigidBody::AddForce(Vec3 force) {
    if (Time().Scale() == 0 || !IsRunning() || !IsLoose()) return;
    _force += force;
    _motionChanged = true;
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin, float radius) {
    const Handle<Collider> collider = Owner().GetComponentInChildren<Collider>();
    const Vec3 away = (collider ? collider->WorldBounds().Center() : Owner().Position()) - origin;
    const float distance = glm::length(away);
    if (distance >= radius) return;
    // At distance 1 of radius 4, a strength of 100 gives 75. Exactly at the origin there is no
    // direction to normalise, so the push goes up.
    AddForce((distance > 0 ? away / distance : kUp) * strength * (1 - distance / radius));
}

void RigidBody::Load(const Properties& settings) {
    SetMass(settings.Get("mass", _mass));
    _gravity = settings.Get("gravity", _gravity);
    _drag = settings.Get("drag", _drag);
    _angularDrag = settings.Get("angularDrag", _angularDrag);
    _kinematic = settings.Get("kinematic", _kinematic);
    _freeze = ParseFreeze(settings["freeze"]);
}

void RigidBody::OnEnable() { Physics().InvalidateBelow(Owner()); }

void RigidBody::OnDisable() {
    // Cleared here so that the body starts from rest when it is enabled again.
    _velocity = _angularVelocity = _force = Vec3(0);
    Physics().InvalidateBelow(Owner());
}

// Which bodies pass through each other depends on their ancestors.
void RigidBody::OnParentChanged() { Physics().Invalidate(*this); }

}  // namespace engine
