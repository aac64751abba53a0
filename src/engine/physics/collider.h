#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
class MeshTree;
struct Shape;
}  // namespace physics

/// A solid shape, or a trigger volume. It is part of the nearest RigidBody on or above its object; without one it is
/// static, though it follows its transform unless the object is marked static too. Sizes are in the object's space and
/// scale with it.
class Collider : public Component {
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    /// A trigger stops nothing. It raises OnTriggerEnter and OnTriggerExit for loose bodies and controllers.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { Change(_trigger, trigger); }

    /// Where two things meet, the lower friction and the higher bounciness count.
    float Friction() const { return _friction; }
    void SetFriction(float friction) { Change(_friction, friction); }
    float Bounciness() const { return _bounciness; }

    /// Whether standing on this static collider counts as touching it. See CharacterController.
    bool IsFeltUnderfoot() const { return _feltUnderfoot; }
    void SetFeltUnderfoot(bool felt) { Change(_feltUnderfoot, felt); }

    /// Empty for a static collider.
    Handle<RigidBody> Body() const;

    /// The object that stands for this collider in a Contact.
    ObjectHandle Thing() const;

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

    /// For the simulation: this collider at the given scale of its object.
    virtual physics::Shape MakeShape(Vec3 scale) const = 0;

    void Load(const Properties& settings) override;

protected:
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        Refresh();
    }

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void Refresh();

    Vec3 _center{0};
    float _friction = 0.6f;
    float _bounciness = 0;
    bool _trigger = false;
    bool _feltUnderfoot = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

    Bounds LocalBounds() const override;
    physics::Shape MakeShape(Vec3 scale) const override;
    void Load(const Properties& settings) override;

private:
    Vec3 _size{1};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    Bounds LocalBounds() const override;
    physics::Shape MakeShape(Vec3 scale) const override;
    void Load(const Properties& settings) override;

private:
    float _radius = 0.5f;
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

    void SetDirection(Axis direction) { Change(_direction, direction); }

    Bounds LocalBounds() const override;
    physics::Shape MakeShape(Vec3 scale) const override;
    void Load(const Properties& settings) override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Axis _direction = Axis::Y;
};

/// Triangles to collide with, solid from both sides. Make one for a model's mesh and share it between all the copies:
/// its search tree is built once, when the first of them is used.
class CollisionMesh {
public:
    /// Three indices a triangle. Throws std::runtime_error when there is none, or an index is out of range.
    CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);
    ~CollisionMesh();

    const Bounds& LocalBounds() const { return _bounds; }
    physics::MeshTree& Tree() const;

private:
    std::vector<Vec3> _positions;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    mutable std::unique_ptr<physics::MeshTree> _tree;
};

/// Scenery of any shape. It follows its transform, but gives a loose body nothing to rest on.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : _mesh(std::move(mesh)) {}

    Bounds LocalBounds() const override;
    physics::Shape MakeShape(Vec3 scale) const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
};

}  // namespace engine
