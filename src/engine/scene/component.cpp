/*
 * Takes a component through creation, enabling and destruction, running its hooks guarded.
 * OnEnable and OnDisable follow one combined condition, so whatever changes a part of it must call
 * RefreshRunning.
 */
#include "engine/scene/component.h"

#include "engine/base/callback.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() { CurrentScene().DestroyAtFrameEnd(*this); }

void Component::DestroyNow() {
    if (_dying) return;
    _dying = true;
    // With _dying set, this runs OnDisable on a running component before OnDestroy.
    RefreshRunning();
    if (_created) RunGuarded([this] { OnDestroy(); });
    Retire();
    CurrentScene().Bury(_owner->Release(*this));
}

void Component::Create() {
    if (_created || _dying) return;
    _created = true;
    CurrentScene().Enlist(*this);
    RunGuarded([this] { OnCreate(); });
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _created && !_dying && _enabled && _owner->IsActiveInHierarchy();
    if (running == _running) return;
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
    _running = running;
    RunGuarded([this, running] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
