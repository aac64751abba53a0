#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/fwd.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

/// Refers to a delayed call or a value tween. Once that has ended, or when there never was one, nothing here has any
/// effect. Dropping the reference does not stop it.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> state) : _state(state) {}

    /// True until it has completed or been killed, paused or not.
    bool IsActive() const { return static_cast<bool>(_state); }
    explicit operator bool() const { return IsActive(); }

    /// Ends it where it is, without its completion callback.
    void Kill() const;
    void Pause() const;
    void Resume() const;

    /// Ends it, unfinished, when `owner` is destroyed.
    Tween BindTo(Handle<Tracked> owner) const;

    /// The default is Ease::OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float delaySec) const;

    /// Plays `count` times in all.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;

    /// Keeps a value tween going while the time scale is 0.
    Tween UseRealTime() const;
    Tween OnComplete(Action callback) const;

private:
    Handle<TweenState> _state;
};

/// Runs `callback` once after `delaySec` of real time, and never in the frame's present pass over the timers, even at
/// 0 s. It outlives the scene unless it is bound to something in it.
Tween DelayedCall(float delaySec, Action callback);

/// Calls `apply` every frame with the eased fraction of `durationSec`, in game time, and last with 1. It dies with
/// `target`, and replaces the tween that `target` has under the same `property`, which must be a literal.
Tween TweenValue(ObjectHandle target, std::string_view property, float durationSec, std::function<void(float)> apply);

// Each starts from the value it finds at its first update. Local and world forms count as one property.
Tween TweenPosition(ObjectHandle target, Vec3 to, float durationSec);
Tween TweenLocalPosition(ObjectHandle target, Vec3 to, float durationSec);
Tween TweenRotation(ObjectHandle target, Vec3 toDegrees, float durationSec);
Tween TweenLocalRotation(ObjectHandle target, Vec3 toDegrees, float durationSec);
Tween TweenScale(ObjectHandle target, Vec3 to, float durationSec);

/// Kills the value tweens of `target` itself.
void KillTweens(ObjectHandle target);

}  // namespace engine
