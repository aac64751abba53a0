/*
 * Keeps the local pose as the source and derives the world matrix and rotation from it on demand.
 * Local setters mark the object and its descendants stale, and a later read recomputes through the
 * parents. World setters convert into the parent's frame, then go through the local ones.
 */
#include <glm/matrix.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPose(const Pose& pose) {
    _local = pose;
    InvalidateWorld();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _local.position = position;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _local.rotation = glm::normalize(rotation);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    if (_worldIsStale) RefreshWorld();
    return _worldRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    if (!_parent) return _local.scale;
    const Mat4& world = WorldMatrix();
    const Vec3 lengths(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    // Column lengths carry no sign, so mirroring comes back from the object's own local scale.
    return lengths * glm::sign(_local.scale);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A scale of 0 on some axis cannot be inverted, so the result falls back to the local origin.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (world - Position());
}

void SceneObject::InvalidateWorld() {
    // Stopping here relies on everything below a stale object being stale already.
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (SceneObject* child : _children) child->InvalidateWorld();
}

void SceneObject::RefreshWorld() const {
    _world = ComposeMatrix(_local.position, _local.rotation, _local.scale);
    _worldRotation = _local.rotation;
    if (_parent) {
        // WorldMatrix() comes first because the parent's _worldRotation is then read directly,
        // with no stale check.
        _world = _parent->WorldMatrix() * _world;
        _worldRotation = _parent->_worldRotation * _worldRotation;
    }
    _worldIsStale = false;
    ++_transformRevision;
}

}  // namespace engine
