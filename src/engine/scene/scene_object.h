#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// A named node of the scene: a transform, components and children. The scene owns it; hold it by ObjectHandle.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    /// "/Root/Child/Name".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Scenery that never moves.
    bool IsStatic() const { return _static; }

    /// The object's own switch. It takes part in the scene only while all above it are active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// With all below it, at the end of the frame or at once. Both are safe inside the object's own callbacks.
    void Destroy();
    void DestroyNow();

    // Hierarchy

    ObjectHandle Parent() const { return _parent; }

    /// Makes this the last child of `parent`, or a root when that is empty. A parent below this object is refused.
    void SetParent(ObjectHandle parent, bool keepWorldPose = true);

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Not to be walked while objects are added, moved or destroyed at once.
    const std::vector<SceneObject*>& Children() const { return _children; }

    /// Later siblings are drawn over earlier ones on a canvas. The index is clamped.
    void SetSiblingIndex(int index);

    /// Follows "Child/Grandchild", through inactive objects too. A trailing "/" is ignored.
    ObjectHandle FindChild(std::string_view path) const;

    /// The first object called `name` at any depth below this one, active or not.
    ObjectHandle FindDescendant(std::string_view name) const;

    // Transform

    const Pose& LocalPose() const { return _local; }
    void SetLocalPose(const Pose& pose);
    Vec3 LocalPosition() const { return _local.position; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _local.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_local.rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// Exact unless a rotated object lies below an unevenly scaled one.
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_local.rotation * FromEuler(degrees)); }

    /// Turns +z towards a point of the world. The object's own position changes nothing.
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position(), Rotation())); }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    const Mat4& WorldMatrix() const {
        if (_worldIsStale) RefreshWorld();
        return _world;
    }

    /// Changes whenever this transform or one above it has been written, so that others can cache what follows from it.
    std::uint32_t TransformRevision() const {
        if (_worldIsStale) RefreshWorld();
        return _transformRevision;
    }

    // Components

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle(component.get());
        Attach(std::move(component)).Create();
        return handle;
    }

    template <class T>
    Handle<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Looks on this object, then depth first below it. Inactive children are passed over unless asked for.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        if (const Handle<T> own = GetComponent<T>()) return own;
        for (const SceneObject* child : _children) {
            if (!includeInactive && !child->_active) continue;
            if (const Handle<T> below = child->GetComponentInChildren<T>(includeInactive)) return below;
        }
        return {};
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        CollectComponentsBelow(found, includeInactive);
        return found;
    }

    /// Looks on this object, then upwards.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (const Handle<T> match = object->GetComponent<T>()) return match;
        }
        return {};
    }

private:
    friend class Component;
    friend class Scene;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    std::vector<SceneObject*>& Siblings();
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Release(Component& component);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void InvalidateWorld();
    void RefreshWorld() const;

    template <class T>
    void CollectComponents(std::vector<Handle<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectComponentsBelow(std::vector<Handle<T>>& found, bool includeInactive) const {
        CollectComponents(found);
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_active) child->CollectComponentsBelow(found, includeInactive);
        }
    }

    Pose _local;
    mutable Mat4 _world{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable std::uint32_t _transformRevision = 0;
    mutable bool _worldIsStale = true;  ///< When set, it is set on everything below too.

    bool _active = true;
    bool _activeInHierarchy = true;
    bool _static = false;
    bool _dying = false;
    int _layer = 0;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
