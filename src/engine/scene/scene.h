#pragma once

#include <span>

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns the objects of the loaded scene, finds them by name and calls their scripts.
///
/// A destroyed object or component empties its handles at once, but keeps its memory until EndFrame. That is what makes
/// it safe to destroy something from inside its own callback.
class Scene {
public:
    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    ObjectHandle CreateObject(std::string name, ObjectHandle parent = {});

    /// A copy of `source`, whose pose becomes the local one.
    ObjectHandle Instantiate(const Template& source, ObjectHandle parent = {});

    /// "Name" is the oldest active object so called. In "Name/Child" and "/Root/Child" only the first must be active.
    ObjectHandle Find(std::string_view path, bool includeInactive = false) const;

    /// Lets a root, with all below it, live through every Replace.
    void KeepAcrossScenes(ObjectHandle root);

    /// Destroys every other object, then makes the children of `content` the roots of the scene called `name`.
    void Replace(std::string name, const Template& content);
    void Clear();

    // The steps of a frame, in the order the engine takes them.
    void StartScripts();
    void FixedUpdate() { CallScripts(&Script::FixedUpdate); }
    void Update() { CallScripts(&Script::Update); }
    void LateUpdate() { CallScripts(&Script::LateUpdate); }
    void EndFrame();

    void NotifyPause(bool paused);

private:
    friend class Component;
    friend class SceneObject;

    using Made = std::vector<std::pair<SceneObject*, const Template*>>;

    /// Where `path` leads when its first name is that of `first`.
    static ObjectHandle Follow(SceneObject& first, std::string_view path);

    void InstantiateAll(std::span<const Template> sources, ObjectHandle parent, Made& made);
    void MakeObjects(const Template& source, ObjectHandle parent, Made& made);
    void DestroyUnkeptRoots();
    void CallScripts(void (Script::*hook)());
    void Enlist(Component& component);
    void Rename(SceneObject& object, std::string name);
    std::unique_ptr<SceneObject> Unindex(SceneObject& object);
    void DestroyAtFrameEnd(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyAtFrameEnd(Component& component) { _doomedComponents.emplace_back(component); }
    void Bury(SceneObject& object) { _deadObjects.push_back(Unindex(object)); }
    void Bury(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }

    std::string _name;
    StringMap<std::vector<std::unique_ptr<SceneObject>>> _objectsByName;
    std::vector<SceneObject*> _roots;
    std::vector<ObjectHandle> _keptRoots;
    std::vector<Handle<Script>> _scripts;
    std::vector<ObjectHandle> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

Scene& CurrentScene();

inline ObjectHandle Find(std::string_view path) { return CurrentScene().Find(path); }

/// The `T` on the object at `path`; empty when either is missing.
template <class T>
Handle<T> FindComponent(std::string_view path) {
    const ObjectHandle object = Find(path);
    return object ? object->GetComponent<T>() : Handle<T>();
}

inline ObjectHandle CreateObject(std::string name, ObjectHandle parent = {}) {
    return CurrentScene().CreateObject(std::move(name), parent);
}

inline ObjectHandle Instantiate(const Template& source, ObjectHandle parent = {}) {
    return CurrentScene().Instantiate(source, parent);
}

/// A copy of the template at `assetPath`; empty when there is no such template.
ObjectHandle Instantiate(std::string_view assetPath, ObjectHandle parent = {});

/// Destroys an object or component at the end of the frame. An empty handle is left alone.
template <class T>
void Destroy(const Handle<T>& target) {
    if (target) target->Destroy();
}

}  // namespace engine
