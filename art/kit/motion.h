#pragma once

#include <functional>

#include "kit/model.h"

namespace art {

/// One moment of a clip, as changes from the rest pose. Changes use the model's axes, whichever way a bone's own lie,
/// and ride on those of the bones above. The skeleton must outlive it.
class Posture {
public:
    explicit Posture(const Model& skeleton);

    /// Each call adds to the earlier ones.
    void Turn(int bone, Vec3 degrees) { Turn(bone, Euler(degrees)); }
    void Turn(int bone, Quat rotation);
    void Move(int bone, Vec3 offset);

    const Pose& Local(int bone) const { return _poses[bone]; }
    /// From the bone's space to the model's, as posed so far.
    Mat4 Matrix(int bone) const;
    Vec3 Position(int bone) const { return Matrix(bone)[3]; }

    /// Bends the limb `upper`, `lower`, `end` so that `end` gets as near to `target` as it can, with the middle joint
    /// towards `bendDirection`. `end` is left lying as it does at rest, which keeps a foot flat.
    void Reach(int upper, int lower, int end, Vec3 target, Vec3 bendDirection);

private:
    Quat Rotation(int bone) const;
    void SetRotation(int bone, Quat inModel);
    void Point(int bone, int child, Vec3 target);

    const Model& _skeleton;
    std::vector<Pose> _poses;
};

/// Calls `pose` with a fresh posture for each phase from 0 to 1. Bones that never leave their rest get no track.
Clip SampleClip(const Model& skeleton, std::string name, float lengthSec, bool loops,
                const std::function<void(Posture&, float phase)>& pose, float samplesPerSec = 30);

template <typename Value>
struct Key {
    float phase;
    Value value;
};

/// The value at `phase` among keys in rising order, easing out of one and into the next.
float Eased(float phase, const std::vector<Key<float>>& keys);

/// A sine with a period of 1.
float Wave(float phase);
/// Rises smoothly from 0 at `from` to 1 halfway, and is back at 0 from `to` on.
float Pulse(float phase, float from, float to);

}  // namespace art
