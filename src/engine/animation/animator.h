#pragma once

#include <span>

#include "engine/animation/animation_clip.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace engine {

class ClipBinding;
class Rig;

/// Plays clips, by the names of states, on the skinned model at or below its object. It runs on game time.
///
/// Asking for a state that it lacks changes nothing. Clips never write a bone's scale or move the model's root.
/// Disabled, it leaves the bones to others, such as a rag-doll.
class Animator final : public Component {
public:
    /// Makes `clip` that of `state`, even while it plays. A null clip is ignored. Nothing plays until asked for.
    void AddClip(std::string_view state, ClipPtr clip);

    bool HasState(std::string_view state) const { return _states.contains(state); }

    /// Null and 0 for a missing state.
    ClipPtr GetClip(std::string_view state) const;
    float LengthSec(std::string_view state) const;

    /// Overrides what the state's present clip says. A state that does not loop holds its last frame.
    void SetLoops(std::string_view state, bool loops);

    /// Both start `state` from its beginning, unless it is the current one already.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float fadeSec);

    /// The state last asked for; empty before the first.
    const std::string& CurrentState() const;

    /// How far the current state has played, which may be past the end of its clip.
    void SetTimeSec(float timeSec);
    void Rewind() { SetTimeSec(0); }

    /// Rewinds only when `state` is the current one; any other starts from its beginning anyway.
    void Rewind(std::string_view state);

    void SetSpeed(float speed) { _speed = speed; }

    /// Sets the bones as the present state has them, now rather than at the next frame.
    void PoseNow() { PoseIfNeeded(); }

    /// Takes `clips` (a map from state to clip path), `play` (a state) and `speed`.
    void Load(const Properties& settings) override;

private:
    friend class AnimationSystem;

    struct State {
        std::string name;
        ClipPtr clip;
        bool loops = false;
        const ClipBinding* binding = nullptr;  ///< Looked up when first played.
    };

    /// A playing state, laid over those before it with a weight that grows to 1.
    struct Layer {
        State* state;
        float timeSec;
        float weight;
        float weightPerSec;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float deltaSec);
    void PoseIfNeeded();
    bool FindRig();
    void Sample(const Layer& layer, std::vector<Pose>& poses);
    void WriteBones(std::span<const Pose> poses);

    StringMap<State> _states;
    std::vector<Layer> _layers;
    Handle<Rig> _rig;
    std::vector<bool> _drivenNow;     ///< For each node, whether a layer moves it.
    std::vector<bool> _awayFromRest;  ///< For each node, whether it was left out of its rest pose.
    float _speed = 1;
    bool _poseIsStale = false;
    bool _poseIsOfOtherState = false;
};

}  // namespace engine
