/*
 * Works out the object-space bounds of the collider shapes, reads their settings, and finds the
 * body and the object a collider counts for. Setters and the enable, disable and parent hooks end
 * in Refresh, which marks the collider to be built again. The Load methods write the fields
 * directly and do not call it.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

Axis ParseAxis(const std::string& name) {
    if (name != "x" && name != "y" && name != "z") throw std::runtime_error("\"" + name + "\" is no axis");
    // Relies on the letters and the enumerators of Axis both being consecutive: "z" gives 'z' -
    // 'x' = 2, which is Axis::Z.
    return static_cast<Axis>(name.front() - 'x');
}

}  // namespace

Handle<RigidBody> Collider::Body() const {
    for (ObjectHandle object = Owner(); object; object = object->Parent()) {
        const Handle<RigidBody> body = object->GetComponent<RigidBody>();
        // A disabled body is passed over, so its colliders join the next enabled body further up,
        // or become static.
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

ObjectHandle Collider::Thing() const {
    const Handle<RigidBody> body = Body();
    // A trigger stands for its own object even when it hangs below a body.
    return body && !_trigger ? body->Owner() : Owner();
}

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(Owner().WorldMatrix()); }

void Collider::Refresh() { Physics().Invalidate(*this); }

void Collider::Load(const Properties& settings) {
    _center = settings.Get("center", _center);
    _trigger = settings.Get("trigger", _trigger);
    _friction = settings.Get("friction", _friction);
    _bounciness = settings.Get("bounciness", _bounciness);
    _feltUnderfoot = settings.Get("feltUnderfoot", _feltUnderfoot);
}

// The absolute value keeps min below max when a size is negative: -2 gives a half size of 1.
Bounds BoxCollider::LocalBounds() const { return Around(Center(), glm::abs(_size) / 2.0f); }

void BoxCollider::Load(const Properties& settings) {
    Collider::Load(settings);
    _size = settings.Get("size", _size);
}

Bounds SphereCollider::LocalBounds() const { return Around(Center(), Vec3(_radius)); }

void SphereCollider::Load(const Properties& settings) {
    Collider::Load(settings);
    _radius = settings.Get("radius", _radius);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 halfSize(_radius);
    // A capsule shorter than its diameter is bounded like a sphere: height 0.6 and radius 0.5 give
    // 0.5 here, not 0.3.
    halfSize[static_cast<int>(_direction)] = std::max(_height / 2, _radius);
    return Around(Center(), halfSize);
}

void CapsuleCollider::Load(const Properties& settings) {
    Collider::Load(settings);
    _radius = settings.Get("radius", _radius);
    _height = settings.Get("height", _height);
    _direction = ParseAxis(settings.Get("axis", "y"));
}

Bounds MeshCollider::LocalBounds() const {
    return {_mesh->LocalBounds().min + Center(), _mesh->LocalBounds().max + Center()};
}

}  // namespace engine
