#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

namespace engine::physics {

/// One Bullet body, and the link between it and the scene. Its anchor is a RigidBody, or a collider that stands alone.
///
/// An actor never changes its shape, kind or layer. When the scene does, the world builds a new one in its place, which
/// loses nothing, since pose and motion live in the scene.
class Actor {
public:
    enum class Kind {
        Fixed,    ///< Follows its transform.
        Trigger,  ///< Follows its transform and stops nothing.
        Loose,    ///< Moved by the simulation.
        Pusher,   ///< A controller's box: has mass, meets loose things only, and is put back after each step.
    };

    /// A collider, as it was when the actor was built.
    struct Part {
        Handle<Collider> collider;
        Shape shape;
        btTransform inBody;
        btTransform inObject;
        Vec3 scale;
        std::uint32_t seenRevision;
    };

    enum class Change { None, Moved, Reshaped };

    /// The anchor of the actor that `collider` belongs in.
    static Handle<Component> AnchorOf(Collider& collider);

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

    explicit Actor(Component& anchor);

    Kind GetKind() const { return _kind; }
    int Layer() const { return _layer; }
    SceneObject& Object() const { return *_object; }
    ObjectHandle Thing() const { return _thing; }
    bool HasRigidBody() const { return _thingHasBody; }

    /// The controller on or above the object.
    Handle<CharacterController> Controller() const { return _controller; }

    const std::vector<Part>& Parts() const { return _parts; }

    /// The part that a contact point's child index stands for.
    const Part& PartAt(int index) const;

    btRigidBody& Bullet() { return *_bullet; }
    const btRigidBody& Bullet() const { return *_bullet; }

    /// From the body's frame, which lies at its centre of mass, to the object's.
    const btTransform& BodyInObject() const { return _bodyInObject; }

    /// Takes over what the scene has changed, or finds that it cannot.
    Change FollowScene();

    /// Hands velocities and forces to Bullet, and takes the results back. For loose actors and pushers.
    void BeginStep();
    void EndStep();

    /// After the step: moves the body by `offset`, and takes away its speed along `wayIn`, a unit vector.
    void HoldBack(Vec3 offset, Vec3 wayIn);

    /// The step's result becomes the object's transform. Objects above it must have been written first.
    void WritePose();

    /// Where the body stood before the step.
    const btTransform& StepStart() const { return _stepStart; }

    /// The object's local pose part way through the last step, if that moved it. The actor may be out of date.
    std::optional<std::pair<SceneObject*, Pose>> PoseDuringStep(float fraction) const;

private:
    Kind FindKind() const;
    void AddPart(Collider& collider);
    btCollisionShape& Assemble();
    void ApplySettings();
    void Place();
    bool HasKeptItsShape(Part& part) const;

    SceneObject* _object;
    RigidBody* _body;
    std::uint32_t _seenRevision = 0;
    int _layer;
    Kind _kind;
    std::vector<Part> _parts;

    ObjectHandle _objectHandle;
    ObjectHandle _thing;
    bool _thingHasBody = false;
    Handle<CharacterController> _controller;

    /// The world pose that Bullet knows of. Merely rewriting a transform, as drawing does, is no move.
    Vec3 _position{0};
    Quat _rotation = kNoRotation;

    bool _movedInStep = false;
    Pose _localBeforeStep;
    Pose _localAfterStep;
    btTransform _stepStart;

    btTransform _bodyInObject = btTransform::getIdentity();
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _bullet;
};

}  // namespace engine::physics
