/*
 * Creates tweens and gives callers a light reference for adjusting them. Settings are written into
 * the TweenState that the Scheduler holds and runs, provided it still exists. Transform tweens are
 * value tweens whose apply blends from a captured start to the target and calls a SceneObject
 * setter.
 */
#include "engine/tween/tween.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/scheduler.h"

namespace engine {
namespace {

Vec3 Blend(Vec3 from, Vec3 to, float fraction) { return glm::mix(from, to, fraction); }
Quat Blend(Quat from, Quat to, float fraction) { return Slerp(from, to, fraction); }

template <class Value>
Tween TweenTransform(ObjectHandle target, std::string_view property, Value (SceneObject::*get)() const,
                     void (SceneObject::*set)(Value), Value to, float durationSec) {
    return TweenValue(target, property, durationSec, [=, from = Value(), hasBegun = false](float fraction) mutable {
        // Read at the first apply rather than at creation, so a delayed tween starts from where
        // the object is by then.
        if (!hasBegun) from = (*target.*get)();
        hasBegun = true;
        (*target.*set)(Blend(from, to, fraction));
    });
}

}  // namespace

void Tween::Kill() const {
    if (_state) _state->Retire();
}

void Tween::Pause() const {
    if (_state) _state->isPaused = true;
}

void Tween::Resume() const {
    if (_state) _state->isPaused = false;
}

Tween Tween::BindTo(Handle<Tracked> owner) const {
    if (_state) _state->owner = owner;
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float delaySec) const {
    // Elapsed time counts up from here to 0 before the first apply; on a running tween this also
    // rewinds it.
    if (_state) _state->elapsedSec = -delaySec;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (_state) {
        // A count below 1 other than kForever plays once.
        _state->loopCount = count;
        _state->loop = loop;
    }
    return *this;
}

Tween Tween::UseRealTime() const {
    if (_state) _state->usesRealTime = true;
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween DelayedCall(float delaySec, Action callback) {
    TweenState& state = Tweens().Add();
    // Stored as the duration, so a SetDelay on top adds to it: 2 s here and 1 s there fire after 3
    // s.
    state.durationSec = delaySec;
    return Tween(state).UseRealTime().OnComplete(std::move(callback));
}

Tween TweenValue(ObjectHandle target, std::string_view property, float durationSec, std::function<void(float)> apply) {
    if (!target) return {};
    TweenState& state = Tweens().Add(target, property);
    state.durationSec = durationSec;
    state.apply = std::move(apply);
    return Tween(state);
}

// Start and end are world points, converted through the parent at each step, so a moving parent
// does not carry the object off its path.
Tween TweenPosition(ObjectHandle target, Vec3 to, float durationSec) {
    return TweenTransform(target, "position", &SceneObject::Position, &SceneObject::SetPosition, to, durationSec);
}

Tween TweenLocalPosition(ObjectHandle target, Vec3 to, float durationSec) {
    return TweenTransform(target, "position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to,
                          durationSec);
}

Tween TweenRotation(ObjectHandle target, Vec3 toDegrees, float durationSec) {
    return TweenTransform(target, "rotation", &SceneObject::Rotation, &SceneObject::SetRotation, FromEuler(toDegrees),
                          durationSec);
}

Tween TweenLocalRotation(ObjectHandle target, Vec3 toDegrees, float durationSec) {
    return TweenTransform(target, "rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                          FromEuler(toDegrees), durationSec);
}

Tween TweenScale(ObjectHandle target, Vec3 to, float durationSec) {
    return TweenTransform(target, "scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, durationSec);
}

// A delayed call tied to the target by BindTo is not in the scheduler's index, so it goes on.
void KillTweens(ObjectHandle target) { Tweens().Kill(target); }

}  // namespace engine
