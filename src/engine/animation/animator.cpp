/*
 * Turns the states asked for into a stack of layers, oldest first, and writes their blend to the
 * rig's bones. CrossFade adds layers, Advance moves their times and weights and drops the covered
 * ones, and PoseIfNeeded samples what is left. Two flags join these steps: one says that the pose
 * is out of date, the other that it must be written even out of view. Layers point into `_states`,
 * so its entries are replaced in place and never erased.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/animation/rig.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Animator::AddClip(std::string_view state, ClipPtr clip) {
    if (!clip) return;
    const bool loops = clip->loops;
    // Replacing the whole entry also clears its binding, so the next Sample binds the new clip,
    // and it drops an earlier SetLoops override.
    _states[std::string(state)] = {std::string(state), std::move(clip), loops};
}

ClipPtr Animator::GetClip(std::string_view state) const {
    const auto found = _states.find(state);
    return found == _states.end() ? nullptr : found->second.clip;
}

float Animator::LengthSec(std::string_view state) const {
    const ClipPtr clip = GetClip(state);
    return clip ? clip->lengthSec : 0;
}

void Animator::SetLoops(std::string_view state, bool loops) {
    if (const auto found = _states.find(state); found != _states.end()) found->second.loops = loops;
}

void Animator::CrossFade(std::string_view state, float fadeSec) {
    const auto found = _states.find(state);
    if (found == _states.end() || state == CurrentState()) return;

    // Beyond this the oldest hardly shows, and while time stands still the list would only grow.
    constexpr std::size_t kMaxLayers = 4;
    if (_layers.size() == kMaxLayers) _layers.erase(_layers.begin());

    // The first state has nothing to fade from, so it starts at full weight. A fade of 0.25 s
    // gains a weight of 4 per second.
    if (fadeSec > 0 && !_layers.empty()) {
        _layers.push_back({&found->second, 0, 0, 1 / fadeSec});
    } else {
        _layers = {{&found->second, 0, 1, 0}};
        _poseIsOfOtherState = true;
    }
    _poseIsStale = true;
}

const std::string& Animator::CurrentState() const {
    static const std::string kNone;
    return _layers.empty() ? kNone : _layers.back().state->name;
}

void Animator::SetTimeSec(float timeSec) {
    if (!_layers.empty()) _layers.back().timeSec = timeSec;
}

void Animator::Rewind(std::string_view state) {
    if (state == CurrentState()) Rewind();
}

void Animator::Load(const Properties& settings) {
    for (const Properties& path : settings["clips"].Items()) {
        AddClip(path.Key(), Assets().Load<AnimationClip>(path.As<std::string>()));
    }
    _speed = settings.Get("speed", _speed);
    Play(settings.Get("play", ""));
}

void Animator::OnEnable() {
    Animations().animators.Add(*this);

    // Others may have moved any bone meanwhile; finding the rig anew puts them all back.
    _rig = {};
    _poseIsOfOtherState = true;
}

void Animator::OnDisable() { Animations().animators.Remove(*this); }

void Animator::Advance(float deltaSec) {
    if (_layers.empty()) return;
    for (Layer& layer : _layers) {
        // Speed scales the clip's time but not the fade, so a fade of 0.5 s takes that long at
        // double speed too.
        layer.timeSec += deltaSec * _speed;
        layer.weight = std::min(layer.weight + layer.weightPerSec * deltaSec, 1.0f);
    }
    // A layer at full weight hides those below it. Weights of 1, 1 and 0.4 lose the first layer
    // and keep the other two. The exact comparison works because the weight was clamped to 1
    // above.
    while (_layers.size() > 1 && std::ranges::count(_layers.begin() + 1, _layers.end(), 1.0f, &Layer::weight) > 0) {
        _layers.erase(_layers.begin());
        _poseIsOfOtherState = true;
    }
    _poseIsStale = true;
}

void Animator::PoseIfNeeded() {
    if (!_poseIsStale || !FindRig()) return;

    // Out of view, one pose for each state keeps the bones, and the bounds that follow from them, about right.
    if (!_poseIsOfOtherState && _rig->IsOutOfView()) return;
    // Cleared only here, so a pose skipped out of view stays due and is made by a later call once
    // the model shows.
    _poseIsStale = _poseIsOfOtherState = false;

    static std::vector<Pose> blended, next;
    _drivenNow.assign(_awayFromRest.size(), false);
    Sample(_layers.front(), blended);
    for (const Layer& layer : std::span(_layers).subspan(1)) {
        Sample(layer, next);
        // Eases both ends of the fade: a weight of 0.25 counts as about 0.16.
        const float weight = glm::smoothstep(0.0f, 1.0f, layer.weight);
        for (std::size_t i = 0; i < blended.size(); ++i) {
            blended[i].position = glm::mix(blended[i].position, next[i].position, weight);
            blended[i].rotation = Nlerp(blended[i].rotation, next[i].rotation, weight);
        }
    }
    WriteBones(blended);
}

bool Animator::FindRig() {
    if (_rig) return true;
    _rig = Owner().GetComponentInChildren<Rig>();
    if (!_rig) return false;

    // Bindings and node flags fit one skeleton only, so a new rig starts afresh. Marking every
    // bone as away from rest makes the next WriteBones reset even those that no clip drives.
    for (auto& [name, state] : _states) state.binding = nullptr;
    _awayFromRest.clear();
    for (const Skeleton::Node& node : _rig->GetSkeleton()->nodes) _awayFromRest.push_back(node.isBone);
    return true;
}

void Animator::Sample(const Layer& layer, std::vector<Pose>& poses) {
    poses.clear();
    // The binding writes only the nodes it drives; the others must already hold their rest pose.
    for (const Skeleton::Node& node : _rig->GetSkeleton()->nodes) poses.push_back(node.rest);

    State& state = *layer.state;
    if (!state.binding) state.binding = &Animations().Bind(state.clip, _rig->GetSkeleton());
    const float lengthSec = state.clip->lengthSec;
    // A looping clip of 2 s is sampled at 1 s when the layer stands at 5 s. The length test
    // prevents a modulo by zero.
    state.binding->Sample(state.loops && lengthSec > 0 ? glm::mod(layer.timeSec, lengthSec) : layer.timeSec, poses);
    for (const std::size_t node : state.binding->DrivenNodes()) _drivenNow[node] = true;
}

void Animator::WriteBones(std::span<const Pose> poses) {
    for (std::size_t i = 1; i < poses.size(); ++i) {
        // A node is written while driven and once more after that, which returns it to rest. From
        // then on it is left alone, so changes made by others last.
        SceneObject* bone = _drivenNow[i] || _awayFromRest[i] ? _rig->Node(i) : nullptr;
        if (bone) bone->SetLocalPose({poses[i].position, poses[i].rotation, bone->LocalScale()});
    }
    _awayFromRest = _drivenNow;
}

}  // namespace engine
