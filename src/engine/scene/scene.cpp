/*
 * Runs the life of scene objects from creation through the frame steps to the release of their
 * memory. The name index owns the living objects, while the roots and the lists of children hold
 * plain pointers to them. Destroying an object moves it from the index to a list of the dead,
 * which EndFrame empties after it has carried out the postponed destructions. Scripts are called
 * through handles, so one that a hook has destroyed is passed over.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_library.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace engine {

ObjectHandle Scene::CreateObject(std::string name, ObjectHandle parent) {
    // The index needs its key before `name` is moved into the object.
    auto& namesakes = _objectsByName[name];
    SceneObject& object = *namesakes.emplace_back(new SceneObject(std::move(name)));
    object._parent = parent.Get();
    object._activeInHierarchy = !parent || parent->_activeInHierarchy;
    object.Siblings().push_back(&object);
    return object;
}

ObjectHandle Scene::Instantiate(const Template& source, ObjectHandle parent) {
    Made made;
    InstantiateAll({&source, 1}, parent, made);
    return made.front().first;
}

// Works in three passes: all objects, then all components with their settings, then Create on
// each. A Load can therefore look up any object of the template, and an OnCreate any component.
void Scene::InstantiateAll(std::span<const Template> sources, ObjectHandle parent, Made& made) {
    for (const Template& source : sources) MakeObjects(source, parent, made);

    std::vector<Component*> components;
    for (const auto& [object, source] : made) {
        for (const ComponentTemplate& wanted : source->components) {
            std::unique_ptr<Component> fresh = wanted.make ? wanted.make() : Components().Make(wanted.type);
            if (!fresh) continue;
            Component& component = object->Attach(std::move(fresh));
            components.push_back(&component);
            try {
                // Read before Load, so that a Load that throws does not lose the switch. After an
                // error the component stays attached with what it had read so far, and is still
                // created below.
                component._enabled = wanted.settings.Get("enabled", true);
                component.Load(wanted.settings);
            } catch (const std::exception& error) {
                LogError("The {} of {} has bad settings: {}", wanted.type, object->Path(), error.what());
            }
        }
    }
    for (Component* component : components) component->Create();
}

void Scene::MakeObjects(const Template& source, ObjectHandle parent, Made& made) {
    SceneObject& object = *CreateObject(source.name, parent);
    // Written without invalidating anything, because the world matrix of a new object starts out
    // stale and no child exists yet.
    object._local = source.pose;
    object._tag = source.tag;
    object._static = source.isStatic;
    object.SetLayer(source.layer);
    // Set before the children are made, since CreateObject works out a child's state in the
    // hierarchy from its parent.
    object.SetActive(source.active);
    made.emplace_back(&object, &source);
    for (const Template& child : source.children) MakeObjects(child, object, made);
}

// For an object "Arm", the path "Arm/Hand" leaves "/Hand" and the search goes on below it, while
// "Armor" leaves "or" and leads nowhere.
ObjectHandle Scene::Follow(SceneObject& first, std::string_view path) {
    if (!path.starts_with(first._name)) return {};
    const std::string_view rest = path.substr(first._name.size());
    if (rest.empty() || rest == "/") return first;
    return rest.front() == '/' ? first.FindChild(rest.substr(1)) : ObjectHandle();
}

ObjectHandle Scene::Find(std::string_view path, bool includeInactive) const {
    const auto followFrom = [&](const auto& candidates) -> ObjectHandle {
        for (const auto& first : candidates) {
            if (!includeInactive && !first->_activeInHierarchy) continue;
            if (const ObjectHandle found = Follow(*first, path)) return found;
        }
        return {};
    };

    if (path.starts_with('/')) {
        path.remove_prefix(1);
        return followFrom(_roots);
    }

    // A name may hold "/" itself, so the first name can end at any of them.
    for (std::size_t end = path.find('/');; end = path.find('/', end + 1)) {
        // "A/B/C" is looked up as "A", then "A/B", then "A/B/C", and the first name from which the
        // rest can be followed wins.
        if (const auto namesakes = _objectsByName.find(path.substr(0, end)); namesakes != _objectsByName.end()) {
            if (const ObjectHandle found = followFrom(namesakes->second)) return found;
        }
        if (end == std::string_view::npos) return {};
    }
}

void Scene::KeepAcrossScenes(ObjectHandle root) {
    // Handles of destroyed roots are dropped here. A root listed twice does no harm, as the list
    // is only asked whether it holds a root at all.
    std::erase_if(_keptRoots, [](const ObjectHandle& kept) { return !kept; });
    _keptRoots.push_back(root);
}

void Scene::Replace(std::string name, const Template& content) {
    // The old objects go before the name changes, so their last hooks still see the old scene's
    // name and the hooks of the new content see the new one.
    DestroyUnkeptRoots();
    _name = std::move(name);
    Made made;
    InstantiateAll(content.children, {}, made);
}

void Scene::Clear() {
    // Without this the kept roots would outlive the clearing.
    _keptRoots.clear();
    DestroyUnkeptRoots();
}

void Scene::DestroyUnkeptRoots() {
    const auto isUnkept = [this](SceneObject* root) { return std::ranges::count(_keptRoots, ObjectHandle(root)) == 0; };
    while (true) {
        // Searched afresh each time, since the hooks of a dying root may add or remove others.
        // Roots go newest first, until only kept ones are left.
        const auto newest = std::find_if(_roots.rbegin(), _roots.rend(), isUnkept);
        if (newest == _roots.rend()) break;
        (*newest)->DestroyNow();
    }
    EndFrame();
}

void Scene::StartScripts() {
    // By index, here and below: the scripts that a hook adds join the end of the list.
    for (std::size_t i = 0; i < _scripts.size(); ++i) {
        Script* script = _scripts[i].Get();
        // The flag is set before the call, so Start cannot be entered twice. A script that is not
        // running keeps its flag clear and starts in the first later pass that finds it running.
        if (script && script->IsRunning() && !std::exchange(script->_started, true)) {
            RunGuarded([script] { script->Start(); });
        }
    }
}

void Scene::CallScripts(void (Script::*hook)()) {
    for (std::size_t i = 0; i < _scripts.size(); ++i) {
        Script* script = _scripts[i].Get();
        // A script added during this pass has not started yet, so it waits for the next
        // StartScripts.
        if (script && script->_started && script->IsRunning()) RunGuarded([=] { (script->*hook)(); });
    }
}

void Scene::NotifyPause(bool paused) {
    // Walks a copy, because a hook that adds a script may make the list reallocate.
    for (const Handle<Script>& script : std::vector(_scripts)) {
        if (script && script->IsRunning()) RunGuarded([&] { script->OnApplicationPause(paused); });
    }
}

void Scene::EndFrame() {
    // Hooks may doom more while these are destroyed. The exchange gives them an empty list to
    // join, and the loop runs until both stay empty. Something doomed twice has an empty handle
    // the second time.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (const ObjectHandle& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    std::erase_if(_scripts, [](const Handle<Script>& script) { return !script; });
    // Memory goes only now, when the destructions above have finished, and components go before
    // objects.
    _deadComponents.clear();
    _deadObjects.clear();
}

void Scene::Enlist(Component& component) {
    if (auto* script = dynamic_cast<Script*>(&component)) _scripts.emplace_back(script);
}

void Scene::Rename(SceneObject& object, std::string name) {
    // Must come before the name changes, as the object is looked up under its old one. It then
    // joins the end of its new namesakes, so Find tries it after them.
    std::unique_ptr<SceneObject> owned = Unindex(object);
    object._name = name;
    _objectsByName[std::move(name)].push_back(std::move(owned));
}

// The object must be in the index under its current name. The caller receives ownership, and
// dropping the result deletes the object.
std::unique_ptr<SceneObject> Scene::Unindex(SceneObject& object) {
    const auto entry = _objectsByName.find(object._name);
    auto& namesakes = entry->second;
    const auto place = std::ranges::find(namesakes, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> owned = std::move(*place);
    namesakes.erase(place);
    if (namesakes.empty()) _objectsByName.erase(entry);
    return owned;
}

ObjectHandle Instantiate(std::string_view assetPath, ObjectHandle parent) {
    const auto source = Assets().Load<Template>(assetPath);
    return source ? Instantiate(*source, parent) : ObjectHandle();
}

}  // namespace engine
