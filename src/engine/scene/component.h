#pragma once

#include "engine/scene/fwd.h"

namespace engine {

/// A piece of behaviour or data on a scene object.
///
/// The hooks come in this order: Load (from a template only), OnCreate, OnEnable, Start, the per-frame ones,
/// OnDisable, OnDestroy. A constructor cannot see the object yet, and a destructor must not touch the scene.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    /// At the end of the frame, or at once. Both are safe inside the component's own hooks.
    void Destroy();
    void DestroyNow();

    /// Reads the settings a template gives. All objects of the template exist by now, but not all their components.
    virtual void Load(const Properties& /*settings*/) {}

    // Raised by the physics step on every running component of the two objects.
    virtual void OnContactStart(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(const Contact& /*contact*/) {}
    virtual void OnTriggerExit(const Contact& /*contact*/) {}

protected:
    /// Once attached, active or not. In a template or scene, all other components are attached and loaded too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// The object, or one above it, has moved to another parent.
    virtual void OnParentChanged() {}

    /// The handles to this component and its object still work here.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Create();
    void RefreshRunning();

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _dying = false;
};

/// A component that the frame loop calls while it is running.
class Script : public Component {
protected:
    /// Once, after whoever added the script has returned and before any of the hooks below.
    virtual void Start() {}

    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}

    /// After tweens and animation have posed the frame.
    virtual void LateUpdate() {}

    /// The app has gone into the background, or come back.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Scene;

    bool _started = false;
};

}  // namespace engine
