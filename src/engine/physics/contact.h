#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// What a component is told when its object starts or stops touching another thing.
///
/// A thing is the object of a RigidBody, with all of that body's colliders, or else the object of a static collider or
/// a trigger. Two things have one contact at a time, however many of their colliders meet. Notices are sent after the
/// physics step, to a CharacterController's object before the other one. A contact also ends when either thing is
/// switched off or destroyed, so at the end the handles may be empty.
struct Contact {
    ObjectHandle other;

    /// The other thing's collider that touched first.
    Handle<Collider> collider;
};

}  // namespace engine
