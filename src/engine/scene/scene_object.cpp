/*
 * Keeps the hierarchy consistent while objects are moved, switched and destroyed. Parent pointer
 * and sibling list are changed together, and the cached active state is then passed down the tree.
 * Hooks run during these steps and may change the tree again, so the code settles its own state
 * first or searches anew after each hook. Names and ownership are left to the scene, which indexes
 * objects by name.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
    if (IsAlive()) CurrentScene().Rename(*this, std::move(name));
}

std::string SceneObject::Path() const { return (_parent ? _parent->Path() : std::string()) + "/" + _name; }

void SceneObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < kLayerCount);
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void SceneObject::Destroy() { CurrentScene().DestroyAtFrameEnd(*this); }

void SceneObject::DestroyNow() {
    // Marked before any hook runs, so a hook that destroys this object again returns here at once.
    if (_dying) return;
    _dying = true;

    // Hooks may add, move or destroy more, and may have been entered from a destruction further down.
    const auto isSpared = [](const auto& item) { return !item->_dying; };
    // Each pass looks for the newest child first and for a component only when no child is left. A
    // child added by a component's hook is thus destroyed before the next component.
    for (;;) {
        if (const auto child = std::find_if(_children.rbegin(), _children.rend(), isSpared);
            child != _children.rend()) {
            (*child)->DestroyNow();
        } else if (const auto component = std::find_if(_components.rbegin(), _components.rend(), isSpared);
                   component != _components.rend()) {
            (*component)->DestroyNow();
        } else {
            break;
        }
    }

    // Siblings() depends on the parent, so the object leaves the list before the pointer is
    // cleared.
    std::erase(Siblings(), this);
    _parent = nullptr;
    _activeInHierarchy = false;
    // Moves ownership from the name index to the scene's list of the dead, so the object still
    // exists for the call below.
    CurrentScene().Bury(*this);
    Retire();
}

void SceneObject::SetParent(ObjectHandle parent, bool keepWorldPose) {
    if (_dying || parent.Get() == _parent) return;
    // An object counts as within itself, so making it its own parent is refused too. A loop here
    // would make Path and IsWithin recurse without end.
    if (parent && parent->IsWithin(*this)) {
        LogWarning("\"{}\" cannot become a child of \"{}\", which lies below it", _name, parent->_name);
        return;
    }

    // Taken before the move, since the new parent changes what these return.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().push_back(this);
    InvalidateWorld();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, the world scale is what comes from above. A world scale of 2
        // below an inherited 4 becomes a local 0.5. On an axis where the inherited scale is 0, the
        // old world scale is taken instead of the quotient.
        SetLocalScale(Vec3(1));
        const Vec3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, Vec3(0))));
    }

    RefreshActive();
    // Collected as handles, since one hook may destroy components further on. Those still waiting
    // for Create are not told of the move.
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(true)) {
        if (component && component->_created) RunGuarded([&] { component->OnParentChanged(); });
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying) return;
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself, which has just been taken out: in A, B, C,
    // moving A to 2 gives B, C, A. Clamping after the removal keeps the position within the
    // shortened list.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

ObjectHandle SceneObject::FindChild(std::string_view path) const {
    // Names repeat and may hold "/" themselves, so every child whose name begins the path is tried.
    for (SceneObject* child : _children) {
        if (const ObjectHandle found = Scene::Follow(*child, path)) return found;
    }
    return {};
}

ObjectHandle SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        // Depth first: a match deep below the first child is found before a second child of that
        // name.
        if (child->_name == name) return child;
        if (const ObjectHandle found = child->FindDescendant(name)) return found;
    }
    return {};
}

std::vector<SceneObject*>& SceneObject::Siblings() { return _parent ? _parent->_children : CurrentScene()._roots; }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // A destroyed object takes no more components. Create is left to the caller, which lets a
    // template load all its components before the first one is created.
    if (!IsAlive()) detail::ThrowEmptyHandle();
    component->_owner = this;
    return *_components.emplace_back(std::move(component));
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    // The component must belong to this object, as the result of the search is used unchecked.
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> released = std::move(*place);
    _components.erase(place);
    return released;
}

void SceneObject::RefreshActive() {
    // All flags settle before the first hook runs, since a hook may look at, or change, the hierarchy.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = IsAlive() && _active && (!_parent || _parent->_activeInHierarchy);
    // What lies below depends on this object only through this flag, so when it stays the same the
    // whole branch can be skipped.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->PropagateActive(affected);
}

}  // namespace engine
